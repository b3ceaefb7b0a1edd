#include "StartUp.h"

#include "AboutTexts.h"
#include "Blanks.h"

namespace tikirama {

std::string ProgramFolder(const std::string& applicationDir) {
  std::string folder = TrimBlanks(applicationDir);
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

GameSession StartUpSession(const std::string& appDir) {
  GameSession s;
  s.AppDir = appDir;
  s.VersionText = ProgramVersionText();
  s.AboutText = ProgramAboutText();
  // The product's title, the settings, the empty machine, the reels' place
  // and no music file until the first game names one are the session's own
  // defaults.
  return s;
}

void KeepSavesIn(GameSession& s, const std::string& saveFolder) {
  // The session puts a separator between folder and name.
  std::string folder = saveFolder;
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  s.SaveDir = folder;
  s.AboutText += "\r\n\r\nYour saved games are kept in " + saveFolder + ".";
}

}  // namespace tikirama
