#pragma once

#include <string>

#include "GameSession.h"

namespace tikirama {

// The program's folder as the game addresses its files: without blanks at
// either end and without a closing "/", so the program in the root folder
// gives "" and every file path still has exactly one "/" before the name.
std::string ProgramFolder(const std::string& applicationDir);

// The session as the start-up leaves it before the main window loads: the
// program's folder, the product texts, three coins to a spin, sound on, the
// "Fast" spin speed and an empty, ready machine.
GameSession StartUpSession(const std::string& appDir);

}  // namespace tikirama
