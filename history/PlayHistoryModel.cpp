/*
 * Prepares what the Play History dialog shows for the current theme: texts and small pictures,
 * with no layout. The constructor asks the history for its note and plays, which may read the
 * file, then walks the plays backwards, since they are stored oldest first. The finished rows hold
 * their own texts and pictures.
 */
#include "PlayHistoryModel.h"

#include "Blanks.h"
#include "HistoryFile.h"
#include "TileAddress.h"

namespace tikirama {

namespace {

constexpr std::string_view FreeSpinsAward = "Three Free Spins!";
constexpr std::string_view UntilWinAward = "Spin 'til You Win!";
constexpr int BonusRow = 7;

std::string TwoDigits(int value) { return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)}; }

std::string WagerText(const PlayRecord& play) {
  const SpinResult& spin = play.Spin;
  switch (spin.Kind) {
    case SpinKind::FreeSpin: return "Free spin " + std::to_string(spin.FreeSpinNumber) + " of 3";
    case SpinKind::UntilWin: return std::string(UntilWinAward);
    case SpinKind::Paid: break;
  }
  // A wager restored from a saved game need not be whole coins.
  if (play.CoinValue <= 0 || spin.Wager % play.CoinValue != 0) return std::to_string(spin.Wager) + " credits";
  return std::to_string(spin.Wager / play.CoinValue) + " × $" + std::to_string(play.CoinValue);
}

std::string OutcomeText(const PlayRecord& play) {
  const SpinResult& spin = play.Spin;
  // The order matters: a jackpot is named before a plain win, and any credits won come before a
  // bonus award. The bonus row without credits is an award in themes 0 and 2 only; in another
  // theme it reads "No win".
  if (spin.Jackpot) return "Jackpot " + CreditsText(spin.Won);
  if (spin.Won > 0) return "Won " + CreditsText(spin.Won);
  if (spin.PayRow == BonusRow && play.Theme == 0) return std::string(FreeSpinsAward);
  if (spin.PayRow == BonusRow && play.Theme == 2) return std::string(UntilWinAward);
  return "No win";
}

// The reel tile of a symbol at half size, each pixel the mean of four.
PixelBuffer SymbolPicture(const Surface& reelBitmap, int code) {
  PixelBuffer picture(HistorySymbolSize, HistorySymbolSize, White);
  const TileRect tile = TileAddress(code, ReelTile);
  const PixelBuffer& sheet = reelBitmap.Pixels();
  // A sheet too small to hold the tile gives a plain white picture instead of a read outside its
  // pixels.
  if (sheet.Width() < tile.x + tile.size || sheet.Height() < tile.y + tile.size) return picture;
  for (int y = 0; y < HistorySymbolSize; ++y) {
    for (int x = 0; x < HistorySymbolSize; ++x) {
      unsigned sum[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const std::uint32_t pixel = sheet.At(tile.x + 2 * x + dx, tile.y + 2 * y + dy);
          for (int k = 0; k < 3; ++k) sum[k] += (pixel >> (8 * k)) & 0xFFu;
        }
      }
      std::uint32_t mean = 0xFF000000u;
      // Adding 2 rounds the mean to the nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11.
      // Each colour is averaged apart, and the top byte stays at full.
      for (int k = 0; k < 3; ++k) mean |= ((sum[k] + 2) / 4) << (8 * k);
      picture.Row(y)[x] = mean;
    }
  }
  return picture;
}

}  // namespace

std::string CreditsText(Cents cents) {
  const bool negative = cents < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  const std::string whole = std::to_string(magnitude / 100);
  std::string text = negative ? "-" : "";
  for (std::size_t k = 0; k < whole.size(); ++k) {
    // A comma goes where the digits left are a multiple of three: 1234567 has six left at index 1
    // and three at index 4, giving "1,234,567".
    if (k > 0 && (whole.size() - k) % 3 == 0) text += ',';
    text += whole[k];
  }
  // Whole credits are shown without decimals: 123400 cents give "1,234", but 123456 give
  // "1,234.56".
  if (magnitude % 100 != 0) {
    text += '.';
    text += TwoDigits(static_cast<int>(magnitude % 100));
  }
  return text;
}

PlayHistoryModel::PlayHistoryModel(PlayHistory& history, const GameSession& s, const Surface& reelBitmap)
    : heading_(TrimBlanks(s.ThemeInfo.Name) + ": the last plays, newest first"),
      note_(history.Note(s, s.CurrentTheme)) {
  const auto& plays = history.Plays(s, s.CurrentTheme);
  for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
    HistoryRow row{TimeOfDayText(play->SecondsOfDay), WagerText(*play), {}, OutcomeText(*play),
                   CreditsText(play->Spin.CreditsAfter)};
    for (std::size_t r = 0; r < ReelCount; ++r) row.Symbols[r] = SymbolPicture(reelBitmap, play->Spin.Symbols[r]);
    rows_.push_back(std::move(row));
  }
}

}  // namespace tikirama
