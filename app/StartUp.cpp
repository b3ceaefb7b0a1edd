/*
 * Tidies the program's folder path and builds the starting session around it.
 */
#include "StartUp.h"

#include "AboutTexts.h"
#include "Blanks.h"

namespace tikirama {

std::string ProgramFolder(const std::string& applicationDir) {
  std::string folder = TrimBlanks(applicationDir);
  // Trimming came first, so blanks can't hide the slash; only one goes: "/a//" gives "/a/".
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

GameSession StartUpSession(const std::string& appDir) {
  GameSession s;
  // Stored as given, so callers pass it through ProgramFolder first.
  s.AppDir = appDir;
  s.ProductTitle = "Tikirama Slots";
  s.VersionText = "v1.3";
  s.AboutText = ProgramAboutText();
  s.MaxWager = 3;
  s.SoundOn = 1;
  s.FrameDelay = 25;
  s.Wager = 0;
  s.LastWager = 0;
  s.Ready = 1;
  return s;
}

}  // namespace tikirama
