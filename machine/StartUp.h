#pragma once

#include <string>

#include "GameSession.h"

namespace tikirama {

// The program's folder as the game addresses its files: without blanks at
// either end and without a closing "/" or "\", so the program in the root
// folder gives "" and every file path still has exactly one separator before
// the name.
std::string ProgramFolder(const std::string& applicationDir);

// The session as the machine's load finds it: the program's folder and the
// product texts over the session's defaults, which hold the start settings
// (StartSettings.h: three $1 coins to a spin with the caption colour of
// green digits, sound on, the "Fast" spin speed), the reels' place on the
// machine and an empty, ready machine. The menu table's start-up check
// marks show the same settings.
GameSession StartUpSession(const std::string& appDir);

// Keeps the saved games and banner texts in a folder of their own (a
// player's data folder) and adds to the About text where they are, so that
// a player can find, copy or back them up.
void KeepSavesIn(GameSession& s, const std::string& saveFolder);

}  // namespace tikirama
