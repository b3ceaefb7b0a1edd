#pragma once

#include <array>

namespace tikirama {

// The settings of the Options menu that the session keeps, each with the
// choice the game starts with. The session's defaults, the menu table's
// start marks and the commands that change a setting all read them here.

// Bet Amount: the coin's value in dollars, its caption and the caption's
// palette colour, for "$10", "$5" and "$1". Three coins make a full wager.
struct BetAmount {
  int coinValue;
  const char* label;
  int labelColor;
};
inline constexpr std::array<BetAmount, 3> BetAmounts = {{{10, "$10", 9}, {5, "$5", 12}, {1, "$1", 14}}};
inline constexpr int StartBetAmount = 2;  // "$1"
inline constexpr int CoinsPerFullWager = 3;

// Spin Speed: milliseconds per animation step for "Very Fast", "Fast",
// "Medium" and "Slow".
inline constexpr std::array<int, 4> FrameDelays = {10, 25, 40, 60};
inline constexpr int StartSpinSpeed = 1;  // "Fast"

// Digit Colors: the palette colour of the captions that goes with each digit
// colour (blue, cyan, green, purple, red, white, yellow), so the captions
// stay readable beside digits of every colour.
inline constexpr std::array<int, 7> DigitLabelColors = {12, 14, 12, 15, 10, 14, 12};
inline constexpr int StartDigitColour = 2;  // green

// Sound: the sound switch starts "On", with each of the six sounds on and
// the music off.
inline constexpr bool StartSoundOn = true;
inline constexpr bool StartEachSoundOn = true;
inline constexpr bool StartMusicOn = false;

inline constexpr const BetAmount& StartBet = BetAmounts[StartBetAmount];

}  // namespace tikirama
