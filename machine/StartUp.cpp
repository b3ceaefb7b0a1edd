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
  s.ProductTitle = "Tikirama Slots";
  s.VersionText = ProgramVersionText();
  s.AboutText = ProgramAboutText();
  s.MaxWager = 3;
  s.SoundOn = true;
  s.FrameDelay = 25;
  s.Wager = 0;
  s.LastWager = 0;
  s.Ready = true;
  // The $1 coin and the captions that go with green digits.
  s.CoinValue = 1;
  s.CoinLabel = "$1";
  s.CoinLabelColor = 14;
  s.LabelColor = 12;
  s.ReelOriginX = 55;
  s.ReelOriginY = 83;
  // No music file until the first game names one.
  s.MidiBaseName.clear();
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
