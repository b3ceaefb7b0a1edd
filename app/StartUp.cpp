#include "StartUp.h"

#include "AboutTexts.h"

namespace tikirama {

std::string ProgramFolder(const std::string& applicationDir) {
  const auto first = applicationDir.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = applicationDir.find_last_not_of(' ');
  std::string folder = applicationDir.substr(first, last - first + 1);
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

GameSession StartUpSession(const std::string& appDir) {
  GameSession s;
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
