#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "GameSession.h"
#include "PixelBuffer.h"
#include "PlayHistory.h"
#include "Surface.h"

namespace tikirama {

// The size of the symbol pictures of the list: the reel tiles at half size.
inline constexpr int HistorySymbolSize = 32;

// One play as the dialog lists it.
struct HistoryRow {
  std::string Time;     // "14:05:09"
  std::string Wager;    // "3 × $5", "Free spin 2 of 3", "Spin 'til You Win!"
  std::array<PixelBuffer, ReelCount> Symbols;  // the pay line, HistorySymbolSize square
  std::string Outcome;  // "No win", "Won 15", "Jackpot 1,234.56", or the bonus the spin awarded
  std::string Credits;  // the credits after the play, "1,234.56"
};

// Help > Play History: the current theme's last plays, newest first, with
// the note of its history when there is one. OK or Escape closes it.
class PlayHistoryModel {
 public:
  static constexpr std::string_view Caption = "Play History";
  static constexpr std::string_view OkCaption = "&OK";
  static constexpr std::string_view TimeTitle = "Time";
  static constexpr std::string_view WagerTitle = "Wager";
  static constexpr std::string_view ReelsTitle = "Reels";
  static constexpr std::string_view OutcomeTitle = "Outcome";
  static constexpr std::string_view CreditsTitle = "Credits";
  static constexpr std::string_view NoPlays = "No play of this game has been kept yet.";

  // `reelBitmap` is the current theme's reel-symbol bitmap; a symbol it does
  // not hold is shown blank.
  PlayHistoryModel(PlayHistory& history, const GameSession& s, const Surface& reelBitmap);

  const std::string& Heading() const { return heading_; }
  const std::vector<HistoryRow>& Rows() const { return rows_; }
  const std::string& Note() const { return note_; }

 private:
  std::string heading_;
  std::vector<HistoryRow> rows_;
  std::string note_;
};

// Credits for the player, from cents: thousands grouped, and the cents only
// when there are any ("1,234.56", "15").
std::string CreditsText(Cents cents);

}  // namespace tikirama
