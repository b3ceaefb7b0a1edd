// The play history: what each kind of play records, the last ten kept in
// order across a restart, a damaged or unwritable file, and a play cut short
// by closing the machine during its count-up.
#include <gtest/gtest.h>

#include <set>

#include "HistoryFile.h"
#include "PlayHistoryLayout.h"
#include "TileAddress.h"
#include "history_fakes.h"
#include "rules_test_machine.h"

namespace tikirama {
namespace {

using testing::MemoryFiles;
using testing::SteppingWallClock;
using testing::TestMachine;

// Plays spins on a test machine and follows the plays into the list PlayHistory keeps, the file it
// writes and the rows PlayHistoryModel shows. The constructor makes the history the recorder of
// the rules, so a spin adds its play without a further call. The files live in memory and can be
// made to refuse writes, and the wall clock gives known times. The members files and wallClock
// stand before history because they go into its constructor, and members are built in the order
// they are declared.
struct HistoryMachine : TestMachine {
  explicit HistoryMachine(int theme) : TestMachine(theme) { rules.SetPlayRecorder(&history); }
  const std::vector<PlayRecord>& Plays() { return history.Plays(session, session.CurrentTheme); }
  std::string HistoryBytes() { return files.files[HistoryFilePath(session, session.CurrentTheme)]; }

  MemoryFiles files;
  SteppingWallClock wallClock;
  PlayHistory history{files, wallClock};
  Surface reelBitmap;
};

// A spin to queue: the pay line and the middle strip it lands on.
struct Line {
  std::array<int, ReelCount> codes;
  StripVariant middle = StripVariant::Normal;
};

struct Expected {
  SpinKind kind;
  int freeSpin;
  std::array<int, ReelCount> symbols;
  // -1 when the line reaches no row, as in PaidLoss. A row may also pay no credits: row 7 has
  // multiplier 0 and awards spins instead.
  int row;
  int multiplier;
  Cents won;
  Cents pool;
  // In cents, after the wager and the win: PaidWin starts with 50000, bets 3 × 500 and wins 10 ×
  // 1500, which leaves 63500. A free spin takes no wager, so a losing one leaves the figure as it
  // was.
  Cents creditsAfter;
  const char* wagerText;
  const char* outcomeText;
};

struct PlayCase {
  const char* name;
  int theme;
  int betIndex;  // 0 "$10", 1 "$5", 2 "$1"
  std::vector<Line> lines;
  std::vector<Expected> plays;
};

constexpr auto Bonus = StripVariant::Bonus;

const PlayCase PlayCases[] = {
    {"PaidWin", 0, 1, {{{0, 0, 3}}},
     {{SpinKind::Paid, 0, {0, 0, 3}, 3, 10, 15000, 0, 63500, "3 × $5", "Won 150"}}},
    {"PaidLoss", 0, 2, {{{0, 3, 4}}},
     {{SpinKind::Paid, 0, {0, 3, 4}, -1, 0, 0, 0, 49700, "3 × $1", "No win"}}},
    {"FreeSpins", 0, 2, {{{6, 7, 6}}, {{0, 0, 3}, Bonus}, {{3, 4, 5}, Bonus}, {{6, 6, 6}, Bonus}},
     {{SpinKind::Paid, 0, {6, 7, 6}, 7, 0, 0, 0, 49700, "3 × $1", "Three Free Spins!"},
      {SpinKind::FreeSpin, 1, {0, 0, 3}, 3, 10, 3000, 0, 52700, "Free spin 1 of 3", "Won 30"},
      {SpinKind::FreeSpin, 2, {3, 4, 5}, -1, 0, 0, 0, 52700, "Free spin 2 of 3", "No win"},
      {SpinKind::FreeSpin, 3, {6, 6, 6}, 6, 2, 600, 0, 53300, "Free spin 3 of 3", "Won 6"}}},
    {"SpinTilYouWin", 2, 0, {{{0, 6, 0}}, {{3, 4, 5}, Bonus}, {{7, 0, 7}, Bonus}},
     {{SpinKind::Paid, 0, {0, 6, 0}, 7, 0, 0, 0, 47000, "3 × $10", "Spin 'til You Win!"},
      {SpinKind::UntilWin, 0, {3, 4, 5}, -1, 0, 0, 0, 47000, "Spin 'til You Win!", "No win"},
      {SpinKind::UntilWin, 0, {7, 0, 7}, 6, 1, 3000, 0, 50000, "Spin 'til You Win!", "Won 30"}}},
    // The pool: 50 and a tenth of the three $1 coins.
    {"Jackpot", 1, 2, {{{0, 0, 0}}},
     {{SpinKind::Paid, 0, {0, 0, 0}, 0, 100, 35030, 5030, 84730, "3 × $1", "Jackpot 350.30"}}},
};

class EveryKindOfPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(EveryKindOfPlay, IsRecordedWithItsExactFiguresAndShownSo) {
  const PlayCase& c = GetParam();
  HistoryMachine m(c.theme);
  m.rules.SelectBetAmount(c.betIndex);
  std::vector<std::array<int, ReelCount>> stops;
  for (const Line& line : c.lines) {
    // The stops are queued before the coins go in, because the third coin starts the spin at once
    // and the spins it wins run inside the same InsertCoins call.
    stops.push_back(m.StopsShowing(line.codes, line.middle));
    m.system.random.QueueSpin(stops.back());
  }
  m.InsertCoins(3);

  const auto& plays = m.Plays();
  ASSERT_EQ(plays.size(), c.plays.size());
  const PlayHistoryModel model(m.history, m.session, m.reelBitmap);
  for (std::size_t k = 0; k < plays.size(); ++k) {
    const Expected& e = c.plays[k];
    const SpinResult& spin = plays[k].Spin;
    SCOPED_TRACE(k);
    EXPECT_EQ(plays[k].Theme, c.theme);
    EXPECT_EQ(plays[k].CoinValue, m.session.CoinValue);
    // The clock moves on one second for each play: 14:05:09 for the first, 14:05:11 for the third.
    EXPECT_EQ(plays[k].SecondsOfDay, 14 * 3600 + 5 * 60 + 9 + static_cast<int>(k));
    EXPECT_EQ(spin.Kind, e.kind);
    EXPECT_EQ(spin.FreeSpinNumber, e.freeSpin);
    // Free spins carry the wager of the paid spin that won them, since their win is a multiple of
    // it, although no credits are taken for it.
    EXPECT_EQ(spin.Wager, 3 * m.session.CoinValue);
    EXPECT_EQ(spin.Symbols, e.symbols);
    EXPECT_EQ(spin.Stops, stops[k]);
    EXPECT_EQ(spin.PayRow, e.row);
    EXPECT_EQ(spin.Multiplier, e.multiplier);
    EXPECT_EQ(spin.Won, e.won);
    EXPECT_EQ(spin.Jackpot, e.pool > 0);
    EXPECT_EQ(spin.PoolPaid, e.pool);
    EXPECT_EQ(spin.CreditsAfter, e.creditsAfter);
    // The dialog lists the newest first.
    const HistoryRow& row = model.Rows()[plays.size() - 1 - k];
    EXPECT_EQ(row.Wager, e.wagerText);
    EXPECT_EQ(row.Outcome, e.outcomeText);
    EXPECT_EQ(row.Credits, CreditsText(e.creditsAfter));
  }
  EXPECT_EQ(m.session.Credits, c.plays.back().creditsAfter);
  // Every play rewrote the file, and the file holds them all.
  EXPECT_EQ(m.files.writes, static_cast<int>(c.plays.size()));
  // Reading returns a variant, and std::get throws if it does not hold plays, which fails the
  // test. The comparison covers the order too, oldest first.
  EXPECT_EQ(std::get<std::vector<PlayRecord>>(ReadHistoryFile(m.HistoryBytes(), c.theme)), plays);
}

// GoogleTest wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(History, EveryKindOfPlay, ::testing::ValuesIn(PlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryFile, HoldsAPlayInItsFixedTextLayoutUnderACheck) {
  PlayRecord play{1, 9 * 3600 + 7, 5, {}};
  play.Spin = {SpinKind::Paid, 0, 15, {0, 0, 0}, {2, 13, 27}, 0, 100, 153456, true, 3456, 1234567};
  EXPECT_EQ(HistoryFileBytes({play}),
            "TIKIRAMA PLAY HISTORY 1\r\n"
            "1 09:00:07 P 0  5     15 000  2 13 27  0 100             1534.56 J               34.56"
            "            12345.67\r\n"
            "CHECK C3B4FD4A\r\n");
  GameSession s;
  s.SaveDir = "/saves";
  EXPECT_EQ(HistoryFilePath(s, 2), "/saves/SAFARI.HIS");
}

TEST(PlayHistory, ElevenPlaysKeepTheLastTenInOrderAcrossARestart) {
  HistoryMachine m(0);
  // StartSpin then bets three coins with none inserted, so a play costs 3 credits.
  m.session.LastWager = 3;
  for (int play = 0; play < 11; ++play) {
    m.QueuePayLine(0, 3, 4);
    m.rules.StartSpin();
  }
  // The copy stands for the disk after a restart: the second PlayHistory has to learn the plays
  // from the file.
  MemoryFiles restarted = m.files;
  SteppingWallClock clock;
  PlayHistory again(restarted, clock);
  const auto& plays = again.Plays(m.session, 0);
  ASSERT_EQ(plays.size(), 10u);
  for (std::size_t k = 0; k < plays.size(); ++k) {
    EXPECT_EQ(plays[k].SecondsOfDay, 14 * 3600 + 5 * 60 + 10 + static_cast<int>(k));
    // The first play, at 14:05:09, has dropped out with its 497 credits. The oldest one kept left
    // 494 and the newest 467.
    EXPECT_EQ(plays[k].Spin.CreditsAfter, FromCredits(497 - 3 * static_cast<int>(k + 1)));
  }
  EXPECT_TRUE(again.Note(m.session, 0).empty());
  // The other themes have no plays and no file.
  EXPECT_TRUE(again.Plays(m.session, 1).empty());
  EXPECT_TRUE(again.Note(m.session, 1).empty());

  const PlayHistoryModel model(again, m.session, m.reelBitmap);
  ASSERT_EQ(model.Rows().size(), 10u);
  EXPECT_EQ(model.Rows().front().Time, "14:05:19");
  EXPECT_EQ(model.Rows().back().Time, "14:05:10");
}

// A damaged, foreign, newer or oversized file: an empty list, one note
// saying why, and the next play starts the file afresh.
TEST(PlayHistory, AFileThatCannotBeReadGivesAnEmptyHistoryAndANote) {
  PlayRecord play;
  const std::string good = HistoryFileBytes({play, play});
  std::string flipped = good;
  // Byte 40 lies within the first play's line, so the heading still reads correctly and the damage
  // has to be found after it.
  flipped[40] ^= 1;
  std::string newer = good;
  // Byte 22 is the version digit that ends the heading.
  newer[22] = '2';
  // The third case repeats the first play's line, bytes 25 to 132, after the check line, so extra
  // data counts as damage. The last is one byte over the limit, the smallest file refused for its
  // size.
  const struct {
    std::string bytes;
    std::string reason;
  } cases[] = {
      {flipped, "it is damaged"},
      {good.substr(0, good.size() - 1), "it is damaged"},
      {good + good.substr(25, 108), "it is damaged"},
      {"Game Slot #1", "it is not a play history of this game"},
      {newer, "it was written by another version of the game"},
      {std::string(MaxHistoryFileBytes + 1, ' '), TooLargeReason(MaxHistoryFileBytes + 1, MaxHistoryFileBytes)},
  };
  for (const auto& c : cases) {
    HistoryMachine m(0);
    m.session.SaveDir = "/saves";
    const std::string path = "/saves/TROPICAL.HIS";
    // The file can be put in place after the history is built, since it is read when the plays are
    // first asked for.
    m.files.files[path] = c.bytes;
    const PlayHistoryModel model(m.history, m.session, m.reelBitmap);
    EXPECT_TRUE(model.Rows().empty()) << c.reason;
    EXPECT_EQ(model.Note(), "The play history \"" + path + "\" could not be read: " + c.reason +
                                ". The list starts afresh with the next play.");
    const DialogLayout layout = PlayHistoryLayout(model);
    using Ids = PlayHistoryControls;
    std::set<int> ids;
    for (const auto& control : layout.controls) ids.insert(control.id);
    // The whole set is compared, so a control left over from a play row fails here just as a
    // missing note does.
    EXPECT_EQ(ids, (std::set<int>{Ids::Ok, Ids::Heading, Ids::TimeTitle, Ids::WagerTitle, Ids::ReelsTitle,
                                  Ids::OutcomeTitle, Ids::CreditsTitle, Ids::Empty, Ids::Note}));
    EXPECT_EQ(layout.At(Ids::Note).caption, model.Note());

    m.QueuePayLine(0, 3, 4);
    m.InsertCoins(3);
    EXPECT_EQ(m.Plays().size(), 1u);
    EXPECT_TRUE(m.history.Note(m.session, 0).empty());
    EXPECT_EQ(std::get<std::vector<PlayRecord>>(ReadHistoryFile(m.files.files[path], 0)).size(), 1u);
  }
}

TEST(PlayHistory, AFullDiskKeepsThePlaysListedWithANoteAndTheGameGoesOn) {
  HistoryMachine m(0);
  m.session.AppDir = "/game";
  m.files.full = true;
  m.QueuePayLine(0, 0, 3);
  m.InsertCoins(3);
  // 500 less the 3 wagered plus the 10 × 3 won: the failed write does not disturb the payout.
  EXPECT_EQ(m.session.Credits, FromCredits(527));
  EXPECT_TRUE(m.system.messages.shown.empty());
  EXPECT_EQ(m.Plays().size(), 1u);
  EXPECT_EQ(m.history.Note(m.session, 0),
            "The latest plays could not be kept in \"/game/TROPICAL.HIS\": No space left on device. "
            "They are listed until the game ends.");
  m.files.full = false;
  m.QueuePayLine(0, 3, 4);
  m.InsertCoins(3);
  EXPECT_TRUE(m.history.Note(m.session, 0).empty());
  // A write covers the whole list, so the play that could not be kept earlier reaches the file
  // along with this one.
  EXPECT_EQ(std::get<std::vector<PlayRecord>>(ReadHistoryFile(m.HistoryBytes(), 0)), m.Plays());
}

// Closing the machine during the count-up abandons the play at its first
// event point; the file already holds the whole result.
TEST(PlayHistory, AClosedCountUpLeavesThePlayInTheFile) {
  HistoryMachine m(0);
  m.rules.SelectBetAmount(0);
  m.system.clock.onEvents = [] { throw MachineClosed(); };
  m.QueuePayLine(0, 0, 3);
  EXPECT_THROW(m.InsertCoins(3), MachineClosed);
  // The wager of 30 left 470 and the win is 300, so a finished count-up would show 770.
  EXPECT_LT(m.session.Credits, FromCredits(470 + 300));
  const auto plays = std::get<std::vector<PlayRecord>>(ReadHistoryFile(m.HistoryBytes(), 0));
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].Spin.Won, FromCredits(300));
  // The play is recorded before the count-up ends, hence the full 770 here while the session is
  // still short of it.
  EXPECT_EQ(plays[0].Spin.CreditsAfter, FromCredits(770));
}

TEST(PlayHistoryModel, CutsTheSymbolsFromTheReelBitmapAtHalfSize) {
  Surface sheet(3 * ReelTile, 3 * ReelTile, White);
  for (int code = 0; code < 8; ++code) {
    const TileRect tile = TileAddress(code, ReelTile);
    for (int y = 0; y < ReelTile; ++y) {
      for (int x = 0; x < ReelTile; ++x) {
        // Stripes of two colours, one pixel wide: the half-size picture is their mean.
        const auto level = static_cast<std::uint8_t>(10 * code + (x % 2 == 0 ? 0 : 100));
        sheet.Pixels().Set(tile.x + x, tile.y + y, Colour{level, 0, 0});
      }
    }
  }
  HistoryMachine m(0);
  m.session.LastWager = 3;
  m.QueuePayLine(6, 7, 6);
  m.rules.StartSpin();
  const PlayHistoryModel model(m.history, m.session, sheet);
  ASSERT_FALSE(model.Rows().empty());
  const auto& symbols = model.Rows().back().Symbols;
  for (std::size_t r = 0; r < ReelCount; ++r) {
    const int code = std::array{6, 7, 6}[r];
    EXPECT_EQ(symbols[r].Width(), HistorySymbolSize);
    // The mean for code 6 is (60 + 160) / 2 = 110. Picking every second pixel would give 60 or 160
    // and fail.
    EXPECT_EQ(symbols[r].At(5, 9), (Colour{static_cast<std::uint8_t>(10 * code + 50), 0, 0}.Pixel()));
  }
  // A bitmap without the tile gives a blank picture.
  const PlayHistoryModel blank(m.history, m.session, Surface(64, 64, Black));
  EXPECT_EQ(blank.Rows().back().Symbols[1], PixelBuffer(HistorySymbolSize, HistorySymbolSize, White));
}

// The amounts are in cents: 1500 shows as 15 without decimals, while 100000005 needs the zero in
// .05.
TEST(PlayHistoryModel, CreditsAreGroupedAndShowCentsOnlyWhenThereAreAny) {
  EXPECT_EQ(CreditsText(0), "0");
  EXPECT_EQ(CreditsText(1500), "15");
  EXPECT_EQ(CreditsText(123456), "1,234.56");
  EXPECT_EQ(CreditsText(100000005), "1,000,000.05");
}

}  // namespace
}  // namespace tikirama
