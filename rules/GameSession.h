#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Money.h"
#include "StartSettings.h"
#include "ThemeInfo.h"

namespace tikirama {

constexpr int ReelCount = 3;
constexpr int StopsPerReel = 28;
constexpr int PayRowCount = 8;
constexpr int SpinFrameCount = 131;  // frames 0..129 animate, 130 is the resting frame
constexpr int RestingFrame = 130;
constexpr int StopPitch = 66;        // pixels from one stop to the next on a strip
constexpr int StripTurn = StopsPerReel * StopPitch;  // 1848
constexpr Cents JackpotSeed = FromCredits(50);

// The components of one SpinFrames entry.
enum SpinComponent { FrameX = 0, FrameY = 1, FrameOffset = 2 };

// The one record of all game state. The main window owns it for the life of
// the process; the rules, the windows and the saved-game code read and change
// it directly.
struct GameSession {
  // Money. Credits, the bank total, the per-theme totals and the pools are in
  // cents; wagers, coin values and multipliers are whole credits.
  Cents Credits = 0;
  int Wager = 0;
  int LastWager = 0;
  int CoinValue = StartBet.coinValue;
  std::string CoinLabel = StartBet.label;
  int CoinLabelColor = StartBet.labelColor;
  int MaxWager = CoinsPerFullWager * StartBet.coinValue;
  Cents BankTotal = FromCredits(500);

  // Game.
  int CurrentTheme = 0;
  ThemeDescription ThemeInfo;
  bool KeepBank = false;  // set by Change Game: the next ResetBank keeps the money
  int FreeSpinsLeft = 0;
  int UntilWinCount = 0;
  int LastMultiplier = 0;
  int LastPayRow = 0;
  bool Ready = true;      // false while the machine is busy

  // Per-theme statistics and pools, indexed by theme number.
  std::array<Cents, ThemeCount> TotalWagered{};
  std::array<Cents, ThemeCount> TotalWon{};
  std::array<std::int32_t, ThemeCount> SpinCount{};
  std::array<Cents, ThemeCount> Jackpot{};

  // Reel machinery.
  std::array<int, PayRowCount> PayMultiplier{};
  std::array<std::array<int, StopsPerReel>, ReelCount> ReelStrip{};
  // SpinFrames[frame][component][reel]: x, y and strip offset of each reel window.
  std::array<std::array<std::array<int, ReelCount>, 3>, SpinFrameCount> SpinFrames{};
  std::array<int, ReelCount> StopIndex{};

  // Files and places.
  std::string AppDir;
  std::string SaveDir;  // the saved games and banner files; empty: AppDir
  char FolderSeparator = '/';  // between a folder and a file: the front end's system's, '\\' on Windows
  std::string ReelBitmapPath;
  std::string PayBitmapPath;
  int ReelOriginX = 55;
  int ReelOriginY = 83;

  // Settings owned by the window, sound and banner code.
  int FrameDelay = FrameDelays[StartSpinSpeed];  // milliseconds per spin animation step
  bool SoundOn = StartSoundOn;                    // the Sound menu's "On"
  std::string MidiBaseName;   // "TIKIR" + theme digit + song digit, empty at start-up
  int LabelColor = DigitLabelColors[StartDigitColour];  // palette index of the captions drawn on the machine
  std::string BannerText;     // UTF-8; banner files hold it in Windows-1252
  // The text the player confirmed in the Banner Text dialog, which the
  // command then makes the banner's and writes to the banner file.
  std::string NewBannerText;
  bool BannerReady = false;   // the banner picture is built from BannerText
  int SlotToLoad = -1;        // the slot the Load dialog chose; -1 when it chose none

  // Texts of the About box, set once at start-up.
  std::string ProductTitle = TIKIRAMA_PRODUCT;
  std::string VersionText;
  std::string AboutText;
};

// The path of a file in the program's folder.
std::string AppFile(const GameSession& s, const std::string& name);
// The name of a theme's song file without ".MID": "TIKIR" with the theme's
// and the song's digits, "TIKIR12" for the third song of theme 1.
std::string SongBaseName(int theme, int song);
// The path of a saved-game or banner file: in SaveDir when the program's
// folder is not the place for them.
std::string SaveFile(const GameSession& s, const std::string& name);

}  // namespace tikirama
