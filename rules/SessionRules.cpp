// Session and theme operations: choosing a theme, starting a new game or
// changing to another theme, and the machine's ready/busy state.
#include "Blanks.h"
#include "GameRules.h"

namespace tikirama {

std::string AppFile(const GameSession& s, const std::string& name) {
  return s.AppDir + s.FolderSeparator + name;
}

std::string SongBaseName(int theme, int song) { return "TIKIR" + std::to_string(theme) + std::to_string(song); }

std::string SaveFile(const GameSession& s, const std::string& name) {
  return (s.SaveDir.empty() ? s.AppDir : s.SaveDir) + s.FolderSeparator + name;
}

void GameRules::SetThemeInfo(int t) {
  if (t < 0 || t >= ThemeCount) return;
  s_.ThemeInfo = ThemeTableRow(t);
}

void GameRules::ApplyTheme() {
  sys_.ui.LoadBannerText();
  s_.ReelBitmapPath = AppFile(s_, TrimBlanks(s_.ThemeInfo.ReelStem) + ".BMP");
  s_.PayBitmapPath = AppFile(s_, TrimBlanks(s_.ThemeInfo.PayStem) + ".BMP");
  if (!sys_.pictures.PictureExists(s_.PayBitmapPath)) s_.PayBitmapPath.clear();
  BuildReels();
  ResetBank();
  s_.BannerReady = false;  // the banner picture is rebuilt at the next tick
}

void GameRules::ResetBank() {
  const auto t = static_cast<std::size_t>(s_.CurrentTheme);
  if (!s_.KeepBank) {
    s_.Credits = FromCredits(500);
    s_.BankTotal = s_.Credits;
    s_.SpinCount[t] = 0;
    s_.Jackpot[t] = JackpotSeed;
    s_.TotalWon[t] = 0;
    s_.TotalWagered[t] = 0;
  }
  if (s_.Jackpot[t] == 0) s_.Jackpot[t] = JackpotSeed;
  s_.KeepBank = false;
}

void GameRules::NewGame(int t) {
  // Only the three theme numbers name a game; anything else would index past
  // the per-theme arrays, so it is ignored like a menu item that is not there.
  if (t < 0 || t >= ThemeCount) return;
  sys_.sounds.CloseMusic();
  s_.TotalWagered[static_cast<std::size_t>(t)] = 0;
  s_.TotalWon[static_cast<std::size_t>(t)] = 0;
  EnterTheme(t);
}

void GameRules::ChangeGame(int t) {
  if (t < 0 || t >= ThemeCount) return;
  sys_.sounds.CloseMusic();
  s_.KeepBank = true;  // ResetBank keeps the money, the statistics and the pool
  EnterTheme(t);
}

// The steps New Game and Change Game share, from choosing the theme's
// description to the repaint.
void GameRules::EnterTheme(int t) {
  SetThemeInfo(t);
  sys_.ui.CheckGameItem(t);
  s_.CurrentTheme = t;
  s_.MidiBaseName = SongBaseName(t, 0);
  ApplyTheme();
  sys_.ui.SetCaption(TrimBlanks(s_.ThemeInfo.Name) + " 95");
  sys_.ui.RepaintMachine();
}

void GameRules::SetBusy(MachineState state) {
  if (state == MachineState::Busy) {
    sys_.ui.SetTopMenus(MenuState::Disabled);
    s_.Ready = false;
  } else {
    sys_.ui.SetTopMenus(MenuState::Enabled);
    s_.Ready = true;
  }
}

}  // namespace tikirama
