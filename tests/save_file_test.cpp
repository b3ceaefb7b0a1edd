// The saved-game files: the record layout byte for byte, the field numbers,
// and loading and saving through a disk that fails.

#include <gtest/gtest.h>

#include <iterator>

#include "Blanks.h"
#include "SaveFileImage.h"
#include "SaveNumbers.h"
#include "SavedGame.h"
#include "SavedGames.h"
#include "saved_games_fakes.h"

namespace tikirama {
namespace {

using testing::GameState;
using testing::MemoryFileStore;
using testing::RecordingMenus;
using testing::RecordingMessages;
using testing::SessionInTheme;
using testing::Filler;
using testing::NewSlot0;
using testing::NewSlot9;
using testing::SlotBytes;

// ---------------------------------------------------------------- layout

TEST(SaveRecordLayout, FieldsLieWhereTheOriginalFilesHaveThem) {
  struct Case {
    SaveField field;
    int offset;
    int width;
  };
  // The fields follow one another without gaps except after offset 103: the table names nothing
  // from 104 to 107, four bytes that still belong to the record. The last entry ends at 115 + 400
  // = 515, the record's length without its line end. A shifted offset would make existing files
  // read wrongly.
  const Case cases[] = {
      {SaveField::Name, 0, 40},        {SaveField::Credits, 40, 10},     {SaveField::BankTotal, 50, 10},
      {SaveField::TotalWagered, 60, 12}, {SaveField::TotalWon, 72, 12}, {SaveField::Jackpot, 84, 10},
      {SaveField::SpinCount, 94, 6},   {SaveField::LastWager, 100, 3},   {SaveField::Reserved8, 103, 1},
      {SaveField::Reserved13, 108, 1}, {SaveField::BetIndex, 109, 2},    {SaveField::Reserved15, 111, 1},
      {SaveField::Reserved16, 112, 1}, {SaveField::DigitsIndex, 113, 1}, {SaveField::SpeedIndex, 114, 1},
      {SaveField::Filler, 115, 400},
  };
  for (const auto& c : cases) {
    const auto span = SpanOf(c.field);
    EXPECT_EQ(span.offset, c.offset) << static_cast<int>(c.field);
    EXPECT_EQ(span.width, c.width) << static_cast<int>(c.field);
  }
}

// Ten slots of 515 record bytes and 2 line-end bytes give 10 * 517 = 5170. Slot 9 is compared
// whole as well as slot 0 because "Game Slot #10" is one character longer and must still leave the
// credits at offset 40. Slots count from 0, the names shown from 1.
TEST(SaveRecordLayout, NewFileIsTenSlotsOfNewValuesEachEndedByCrLf) {
  const std::string& bytes = SaveFileImage::New().Bytes();
  ASSERT_EQ(bytes.size(), 5170u);
  EXPECT_EQ(SlotBytes(bytes, 0), NewSlot0);
  EXPECT_EQ(SlotBytes(bytes, 9), NewSlot9);
  for (int slot = 0; slot < SlotCount; ++slot) {
    // This string is 517 bytes long, so FromBytes is given the CR LF behind the 515 record bytes
    // as well.
    const auto record = SaveRecord::FromBytes(SlotBytes(bytes, slot));
    EXPECT_EQ(TrimBlanks(record.Field(SaveField::Name)), "Game Slot #" + std::to_string(slot + 1));
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(517 * slot + 515), 2), "\r\n") << slot;
  }
}

// SetField cuts a long value without reporting it: "12345" in the three bytes of the last wager
// becomes "123". A cut number is a wrong number, so whoever writes a figure must first learn
// whether its text fits, which FormatAmount and FormatWhole tell by returning nothing when it does
// not.
TEST(SaveRecordLayout, SetFieldPadsWithBlanksAndCutsAtTheWidth) {
  SaveRecord record = SaveRecord::NewSlot(0);
  record.SetField(SaveField::LastWager, "7");
  EXPECT_EQ(record.Field(SaveField::LastWager), "7  ");
  record.SetField(SaveField::LastWager, "12345");
  EXPECT_EQ(record.Field(SaveField::LastWager), "123");
  // The neighbours are untouched.
  EXPECT_EQ(record.Field(SaveField::SpinCount), "0     ");
  // The last wager fills bytes 100 to 102, so the spin count and this field are the ones directly
  // before and behind it.
  EXPECT_EQ(record.Field(SaveField::Reserved8), "0");
}

// ---------------------------------------------------------------- numbers

TEST(SaveNumbers, AmountsAreWrittenWithTwoDecimalsOrNotAtAllWhenTooWide) {
  struct Case {
    Cents value;
    int width;
    std::optional<std::string> text;
  };
  // Limits are tried from both sides: 999999999 cents fill ten characters as "9999999.99", and one
  // cent more would need eleven. A minus sign takes a place too, so negative amounts run out at
  // -99999999. The -5 is here because -5 / 100 is 0 in whole numbers and loses the sign that
  // "-0.05" must show.
  const Case cases[] = {
      {50000, 10, "500.00"},
      {0, 10, "0.00"},
      {123450, 10, "1234.50"},
      {5, 10, "0.05"},
      {-5, 10, "-0.05"},
      {999999999, 10, "9999999.99"},    // the largest credits a slot holds
      {1000000000, 10, std::nullopt},   // 10,000,000 credits would lose a digit
      {-99999999, 10, "-999999.99"},
      {-100000000, 10, std::nullopt},
      {99999999999, 12, "999999999.99"},
      {100000000000, 12, std::nullopt},  // 1,000,000,000 in a total
  };
  for (const auto& c : cases) EXPECT_EQ(FormatAmount(c.value, c.width), c.text) << c.value;
}

TEST(SaveNumbers, WholeNumbersAreWrittenPlainOrNotAtAllWhenTooWide) {
  struct Case {
    std::int64_t value;
    int width;
    std::optional<std::string> text;
  };
  // The sign counts as a character here too: -99 fills a width of 3, and -100 does not fit
  // although 100 would.
  const Case cases[] = {
      {45, 3, "45"},      {0, 3, "0"},           {999, 3, "999"},          {1000, 3, std::nullopt},
      {-99, 3, "-99"},    {-100, 3, std::nullopt}, {999999, 6, "999999"}, {1000000, 6, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWhole(c.value, c.width), c.text) << c.value;
}

// Leading blanks are skipped, reading stops at the first character that cannot continue the
// number, and text without a usable number gives 0, so reading an amount has no failure result.
// "1e3" is therefore 1.00, and "1 2" ends at the inner blank. Decimals after the second are
// dropped towards zero: "-12.999" gives -1299, not -1300.
TEST(SaveNumbers, ReadingTakesTheLongestNumericPrefixAndCutsBeyondCents) {
  struct Case {
    std::string field;
    Cents cents;
  };
  const Case cases[] = {
      {"500       ", 50000}, {"1234.50   ", 123450}, {"   12.5", 1250}, {"0.05", 5},
      {"-3.25", -325},       {"+7", 700},            {".5", 50},        {"5.", 500},
      {"12.999", 1299},      {"-12.999", -1299},     {"12abc", 1200},   {"1 2", 100},
      {"1e3", 100},          {"1,5", 100},           {"abc", 0},        {"", 0},
      {"   ", 0},            {"-", 0},               {".", 0},          {"- 5", 0},
      {"999999999999", 99999999999900},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAmount(c.field), c.cents) << '"' << c.field << '"';
}

// The fraction is dropped towards zero, so -12.7 becomes -12 and not -13.
TEST(SaveNumbers, WholeNumbersKeepOnlyTheirIntegerPart) {
  EXPECT_EQ(ReadWhole("12.7  "), 12);
  EXPECT_EQ(ReadWhole("-12.7"), -12);
  EXPECT_EQ(ReadWhole("999999"), 999999);
  EXPECT_EQ(ReadWhole("x"), 0);
}

// A menu index is read more strictly than an amount. Blanks around the digit are accepted, as the
// bet index has two bytes for one digit, but "1x" gives nothing where ReadAmount would have taken
// the 1. Indexes count from 0, so "3 " is already too high for a menu of 3.
TEST(SaveNumbers, MenuIndexMustBeADigitBelowTheMenusSize) {
  struct Case {
    std::string field;
    int choices;
    std::optional<int> index;
  };
  const Case cases[] = {
      {"1 ", 3, 1}, {" 2", 3, 2}, {"0", 4, 0}, {"6", 7, 6}, {"3 ", 3, std::nullopt}, {"7", 7, std::nullopt},
      {"x ", 3, std::nullopt}, {"  ", 3, std::nullopt}, {"-1", 3, std::nullopt}, {"1x", 3, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadMenuIndex(c.field, c.choices), c.index) << '"' << c.field << '"';
}

// ---------------------------------------------------------------- records

SavedGame SomeGame() {
  // In order: credits, bank, wagered, won, jackpot, spins, last wager; then bet amount, digit
  // colour, spin speed. Money is in cents, the last wager in whole credits. 15 is the most that
  // bet index 1 allows, so raising it would make ReadGame refuse this game and break the round
  // trip below.
  return {{123450, 200000, 4500, 1200, 5525, 321, 15}, {1, 4, 3}};
}

TEST(SavedGameRecord, WritesEveryFieldInItsFormat) {
  SaveRecord record = SaveRecord::NewSlot(2);
  // WriteGame returns the value that did not fit, so a result that tests false means success.
  ASSERT_FALSE(WriteGame(record, "Lucky", SomeGame()));
  // The last twelve characters before the filler start at offset 103: zeros up to 108, "1 " for
  // the bet amount, two reserved ones, then 4 for the digit colour and 3 for the speed.
  const std::string expected =
      "Lucky                                   "
      "1234.50   2000.00   45.00       "
      "12.00       55.25     321   15 0000001 1143" +
      Filler;
  EXPECT_EQ(record.Bytes(), expected);
}

TEST(SavedGameRecord, NameIsTrimmedCutToFortyAndKeptInWindows1252) {
  struct Case {
    std::string typed;  // UTF-8
    std::string stored;  // Windows-1252 bytes, blanks included
    std::string caption;
  };
  const std::string fifty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
  // The width counts Windows-1252 bytes, one for each character: the third name is 9 bytes as
  // typed in UTF-8 but takes 6 of the 40. A character the code page lacks becomes a single "?",
  // not one for each of its UTF-8 bytes, and the caption shows that "?" because the typed
  // character is not stored.
  const Case cases[] = {
      {"   My Game   ", "My Game" + std::string(33, ' '), "My Game"},
      {fifty, fifty.substr(0, 40), fifty.substr(0, 40)},
      {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80" + std::string(34, ' '), "Caf\xC3\xA9 \xE2\x82\xAC"},
      {"Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC", "Zo\xEB ??" + std::string(34, ' '), "Zo\xC3\xAB ??"},
      // Cut after 40 characters, the blank at the cut does not show.
      {std::string(39, 'a') + " b", std::string(39, 'a') + " ", std::string(39, 'a')},
  };
  for (const auto& c : cases) {
    SaveRecord record = SaveRecord::NewSlot(0);
    ASSERT_FALSE(WriteGame(record, c.typed, SomeGame()));
    EXPECT_EQ(record.Field(SaveField::Name), c.stored) << c.typed;
    EXPECT_EQ(SlotCaption(record), c.caption) << c.typed;
  }
}

TEST(SavedGameRecord, ReservedFieldsAndUncheckedMenusKeepTheirBytes) {
  SaveRecord record = SaveRecord::NewSlot(0);
  // A new slot holds 0 or 1 in these bytes, so a 7 would vanish if WriteGame put the starting
  // values back.
  for (const auto field : {SaveField::Reserved8, SaveField::Reserved13, SaveField::Reserved15,
                           SaveField::Reserved16}) {
    record.SetField(field, "7");
  }
  record.SetField(SaveField::DigitsIndex, "5");
  record.SetField(SaveField::Filler, "left by another program");
  SavedGame game = SomeGame();
  // NoChoice means that a menu has no check mark. Its field then keeps what the record held: the
  // bet amount stays at the new slot's "1 " and the digit colour at the "5" set above, while the
  // speed becomes 2.
  game.Menus = {NoChoice, NoChoice, 2};
  ASSERT_FALSE(WriteGame(record, "x", game));
  // From offset 103: reserved 7, four zeros no field names, reserved 7, bet "1 ", reserved 7 and
  // 7, digit colour 5, speed 2.
  EXPECT_EQ(record.Bytes().substr(103, 12), "7000071 7752");
  // The filler is not kept like the reserved bytes: WriteGame blanks it.
  EXPECT_EQ(record.Field(SaveField::Filler), Filler);
}

TEST(SavedGameRecord, ValueTooWideForItsFieldLeavesTheRecordAlone) {
  struct Case {
    const char* what;
    GameFigures figures;
    SaveField field;
    std::string text;
  };
  const GameFigures fine = SomeGame().Figures;
  // Gives a game that fits with one figure replaced, so the overflow reported can come from that
  // figure alone.
  auto with = [&](auto member, std::int64_t value) {
    GameFigures f = fine;
    f.*member = value;
    return f;
  };
  const Case cases[] = {
      {"credits", with(&GameFigures::Credits, 1000000000), SaveField::Credits, "10000000.00"},
      {"bank", with(&GameFigures::BankTotal, 1234567800), SaveField::BankTotal, "12345678.00"},
      {"wagered", with(&GameFigures::TotalWagered, 100000000000), SaveField::TotalWagered, "1000000000.00"},
      {"won", with(&GameFigures::TotalWon, 100000000000), SaveField::TotalWon, "1000000000.00"},
      {"jackpot", with(&GameFigures::Jackpot, 1000000000), SaveField::Jackpot, "10000000.00"},
      {"spins", with(&GameFigures::SpinCount, 1000000), SaveField::SpinCount, "1000000"},
      {"last wager", with(&GameFigures::LastWager, 1000), SaveField::LastWager, "1000"},
      {"negative credits", with(&GameFigures::Credits, -100000000), SaveField::Credits, "-1000000.00"},
  };
  for (const auto& c : cases) {
    SaveRecord record = SaveRecord::NewSlot(4);
    // The name and the menus differ from those of a new slot, so the comparison below would fail
    // if WriteGame stored anything before knowing that all figures fit.
    const auto overflow = WriteGame(record, "Too much", {c.figures, {0, 0, 0}});
    ASSERT_TRUE(overflow) << c.what;
    EXPECT_EQ(overflow->Field, c.field) << c.what;
    // The text is reported uncut, "10000000.00" with its eleven characters for a field of ten, so
    // a message can show the real value.
    EXPECT_EQ(overflow->Text, c.text) << c.what;
    EXPECT_EQ(record, SaveRecord::NewSlot(4)) << c.what;
  }
}

TEST(SavedGameRecord, NeverSavedSlotReadsAsTheStartingGame) {
  const auto read = ReadGame(SaveRecord::NewSlot(7));
  ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
  // A new slot holds "500" and "50" without decimals, unlike the text WriteGame produces; read as
  // amounts they are 50000 and 5000 cents.
  const SavedGame expected{{50000, 50000, 0, 0, 5000, 0, 0}, {1, 2, 1}};
  EXPECT_EQ(std::get<SavedGame>(read), expected);
}

TEST(SavedGameRecord, WrittenGameReadsBackUnchanged) {
  SaveRecord record = SaveRecord::NewSlot(0);
  ASSERT_FALSE(WriteGame(record, "Round trip", SomeGame()));
  const auto read = ReadGame(record);
  ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
  EXPECT_EQ(std::get<SavedGame>(read), SomeGame());
}

TEST(SavedGameRecord, MenuFieldThatIsNoItemRefusesTheWholeRecord) {
  struct Case {
    SaveField field;
    std::string bytes;
  };
  // The menus have 3, 7 and 4 items, so "3 ", "7" and "4" are the first indexes past their ends.
  // Blank is refused too: a menu without a check mark leaves a field alone on saving, but is no
  // valid content on loading.
  const Case cases[] = {
      {SaveField::BetIndex, "3 "}, {SaveField::BetIndex, "x "}, {SaveField::BetIndex, "  "},
      {SaveField::DigitsIndex, "7"}, {SaveField::DigitsIndex, "-"}, {SaveField::SpeedIndex, "4"},
      {SaveField::SpeedIndex, " "},
  };
  for (const auto& c : cases) {
    SaveRecord record = SaveRecord::NewSlot(0);
    record.SetField(c.field, c.bytes);
    const auto read = ReadGame(record);
    ASSERT_TRUE(std::holds_alternative<BadMenuIndex>(read)) << c.bytes;
    EXPECT_EQ(std::get<BadMenuIndex>(read).Field, c.field);
    // The field is handed back as it stands in the record, "3 " with its blank, not trimmed.
    EXPECT_EQ(std::get<BadMenuIndex>(read).Text, c.bytes);
  }
}

TEST(SavedGameRecord, LastWagerBeyondThreeCoinsOfItsBetAmountRefusesTheWholeRecord) {
  struct Case {
    std::string bet;  // 0 "$10", 1 "$5", 2 "$1"
    std::string lastWager;
    bool loads;
  };
  // Three coins of $10, $5 or $1 allow 30, 15 or 3, and 0 is the lower limit. The same wager can
  // be fine for one bet amount and too high for another, so the bet index has to be known before
  // the wager can be judged.
  const Case cases[] = {
      {"2", "999", false}, {"2", "4", false}, {"2", "3", true},   {"2", "0", true},
      {"1", "15", true},   {"1", "16", false}, {"0", "30", true}, {"0", "31", false},
      {"0", "-5", false},
  };
  for (const auto& c : cases) {
    SaveRecord record = SaveRecord::NewSlot(0);
    record.SetField(SaveField::BetIndex, c.bet);
    record.SetField(SaveField::LastWager, c.lastWager);
    const auto read = ReadGame(record);
    EXPECT_EQ(std::holds_alternative<SavedGame>(read), c.loads) << c.bet << " " << c.lastWager;
    // For a record that loaded this pointer is null, so the limits are compared for refused ones.
    if (const auto* bad = std::get_if<BadLastWager>(&read)) {
      EXPECT_EQ(bad->LastWager, std::stoi(c.lastWager));
      EXPECT_EQ(bad->MaxWager, c.bet == "2" ? 3 : c.bet == "1" ? 15 : 30);
    }
  }
}

TEST(SavedGameRecord, ControlCharactersInANameAreStoredAndShownAsBlanks) {
  SaveRecord record = SaveRecord::NewSlot(0);
  ASSERT_FALSE(WriteGame(record, "\tTab\there\r\nnext\x01line\x1F\r\n", SomeGame()));
  // Control characters turn into blanks one by one, so CR LF leaves two blanks in the middle, and
  // those at the ends are trimmed away. The 19 characters left and 21 blanks fill the 40 bytes.
  EXPECT_EQ(record.Field(SaveField::Name), "Tab here  next line" + std::string(21, ' '));
  EXPECT_EQ(SlotCaption(record), "Tab here  next line");

  // A hand-edited file shows its control characters as blanks too.
  record.SetField(SaveField::Name, "\r\nEdited\tname\n");
  // SetField stores the bytes as given, so SlotCaption has to clean and trim the name itself and
  // cannot count on WriteGame having done it.
  EXPECT_EQ(SlotCaption(record), "Edited name");
}

// ---------------------------------------------------------------- whole files

TEST(SaveFileImage, ShortFileIsCompletedWithNewFileBytesAndKeepsItsOwn) {
  // 3 * 517 + 20 = 1571 bytes: slots 0 to 2 whole, and half of slot 3's name field.
  std::string damaged = SaveFileImage::New().Bytes().substr(0, 3 * SlotStride + 20);
  damaged[3 * SlotStride] = 'Q';  // slot 3's name starts in the file, then the file ends
  SaveFileImage image(damaged);
  EXPECT_TRUE(image.HasSlot(2));
  // Slot still returns a full record for a slot the file lacks, with the file's own bytes first
  // and a new file's after them. Code that must not take such bytes for a saved game has to ask
  // HasSlot.
  EXPECT_FALSE(image.HasSlot(3));
  EXPECT_EQ(SlotCaption(image.Slot(3)), "Qame Slot #4");
  EXPECT_EQ(SlotCaption(image.Slot(9)), "Game Slot #10");

  SaveRecord record = image.Slot(6);
  record.SetField(SaveField::Name, "Saved late");
  // Slot 6 starts at 6 * 517 = 3102, well past the file's end at 1571, so PutSlot must fill the
  // gap before it as well as the slots behind it.
  image.PutSlot(6, record);
  const std::string& bytes = image.Bytes();
  ASSERT_EQ(bytes.size(), 5170u);
  EXPECT_EQ(bytes.substr(0, damaged.size()), damaged);
  std::string expected = SaveFileImage::New().Bytes();
  // The layers go on in this order: a new file, the damaged file's bytes over it, then the record.
  std::copy(damaged.begin(), damaged.end(), expected.begin());
  std::copy(record.Bytes().begin(), record.Bytes().end(), expected.begin() + 6 * SlotStride);
  EXPECT_EQ(bytes, expected);
}

TEST(SaveFileImage, LongerFileKeepsItsExtraBytesAndItsLineEnds) {
  std::string file = SaveFileImage::New().Bytes() + "notes of another program\r\n";
  // 517 * 4 + 515 is the CR behind slot 4's record. PutSlot writes the 515 record bytes and must
  // not repair the line end.
  file[517 * 4 + 515] = '\n';  // a line end some editor changed
  SaveFileImage image(file);
  SaveRecord record = image.Slot(4);
  record.SetField(SaveField::Credits, "1.00");
  image.PutSlot(4, record);
  std::string expected = file;
  expected.replace(517 * 4 + 40, 10, "1.00      ");
  EXPECT_EQ(image.Bytes(), expected);
}

// ---------------------------------------------------------------- load and save

// A disk that fails while the file is written (full, or removed) leaves the
// file exactly as it was.
TEST(SavedGamesOnFailingDisk, WriteThatFailsLeavesTheOldFileWhole) {
  GameSession session = SessionInTheme(2, "/games");
  RecordingMenus menus(session);
  RecordingMessages messages;
  MemoryFileStore disk;
  // The menus go in twice, once for the commands and once for the check marks; the fake answers
  // both from the same state.
  SavedGames games(session, menus, menus, messages, disk);
  ASSERT_TRUE(games.EnsureSaveFile());
  ASSERT_TRUE(games.SaveGame(1, "Before the disk filled"));
  // This has to be a copy: at() returns the live entry, and comparing that with itself later would
  // prove nothing.
  const auto file = disk.files.at("/games/SAFARI.SAV");
  const auto buffer = games.RecordBuffer();

  disk.writeFailure = "No space left on device";
  // New credits and a new name make the refused record differ from the saved one, so the
  // comparisons below show that neither the file nor RecordBuffer took it over.
  session.Credits = 99;
  EXPECT_FALSE(games.SaveGame(1, "After"));
  EXPECT_EQ(disk.files.at("/games/SAFARI.SAV"), file);
  EXPECT_EQ(games.RecordBuffer(), buffer);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Save Failed");
  EXPECT_EQ(messages.shown[0].text,
            "The game could not be saved in \"/games/SAFARI.SAV\": No space left on device. The file was not "
            "changed.");

  disk.files.clear();
  EXPECT_FALSE(games.EnsureSaveFile());
  EXPECT_TRUE(disk.files.empty());
  EXPECT_EQ(messages.shown.back().title, "Cannot Create Save File");
  EXPECT_NE(messages.shown.back().text.find("No space left on device"), std::string::npos);
}

TEST(SavedGamesOnFailingDisk, ReadThatFailsStopsTheSaveBeforeAnythingIsWritten) {
  GameSession session = SessionInTheme(0, "/games");
  RecordingMenus menus(session);
  RecordingMessages messages;
  MemoryFileStore disk;
  SavedGames games(session, menus, menus, messages, disk);
  ASSERT_TRUE(games.EnsureSaveFile());
  const auto file = disk.files.at("/games/TROPICAL.SAV");
  // Exists still answers true while reads fail. A save needs the old bytes to keep the other nine
  // slots, so a failed read must not be treated like an absent file, or a new file would replace
  // those games.
  disk.readFailure = "Input/output error";
  EXPECT_FALSE(games.SaveGame(0, "Anything"));
  EXPECT_EQ(disk.files.at("/games/TROPICAL.SAV"), file);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Save Failed");
  EXPECT_NE(messages.shown[0].text.find("Input/output error"), std::string::npos);
}

// The saved games of theme 0 on a disk held in memory.
struct SavedGamesInMemory : ::testing::Test {
  // Members are built in the order they are declared, and menus and games are given ones above
  // them, so this order has to stay.
  GameSession session = SessionInTheme(0, "/games");
  RecordingMenus menus{session};
  RecordingMessages messages;
  MemoryFileStore disk;
  SavedGames games{session, menus, menus, messages, disk};
};

TEST_F(SavedGamesInMemory, AHandEditedLastWagerIsRefusedWithAMessageAndNothingChanges) {
  ASSERT_TRUE(games.EnsureSaveFile());
  // A reference this time, because the edits below must reach the file on the disk in memory.
  std::string& file = disk.files.at("/games/TROPICAL.SAV");
  file.replace(3 * SlotStride + 100, 3, "999");  // last wager of game 4
  // A new slot has bet index 1, which allows 15; index 2 lowers the limit to the 3 named in the
  // message.
  file.replace(3 * SlotStride + 109, 2, "2 ");   // on the $1 coin
  const auto before = GameState(session);
  const auto calls = menus.calls;
  EXPECT_FALSE(games.LoadGame(3));
  EXPECT_EQ(GameState(session), before);
  // The refusal has to come before the first menu command, since SelectBetAmount clears both
  // wagers and would already have changed the game.
  EXPECT_EQ(menus.calls, calls);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Load Failed");
  EXPECT_EQ(messages.shown[0].text,
            "Game 4 of the save file \"/games/TROPICAL.SAV\" cannot be loaded: its last wager is 999 credits, "
            "but its bet amount allows from 0 to 3. The game seems damaged; nothing was changed.");
}

TEST_F(SavedGamesInMemory, AFailedSaveSaysTheFileWasNotChangedOnlyWhenThereWasOne) {
  // EnsureSaveFile is left out on purpose of the setup: no file exists, so the message must end
  // without a word about an unchanged file.
  disk.writeFailure = "No space left on device";
  EXPECT_FALSE(games.SaveGame(0, "Nowhere"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The game could not be saved in \"/games/TROPICAL.SAV\": No space left on device.");
}

TEST(SavedGamesOnFailingDisk, SaveFileRemovedWhileTheDialogWasOpenIsMadeAnew) {
  GameSession session = SessionInTheme(0, "/games");
  RecordingMenus menus(session);
  RecordingMessages messages;
  MemoryFileStore disk;
  SavedGames games(session, menus, menus, messages, disk);
  // An absent file counts as a new one here: the save builds all ten slots and puts its record
  // into the last.
  ASSERT_TRUE(games.SaveGame(9, "Fresh"));
  const std::string& file = disk.files.at("/games/TROPICAL.SAV");
  ASSERT_EQ(file.size(), 5170u);
  EXPECT_EQ(SlotBytes(file, 0), NewSlot0);
  EXPECT_EQ(file.substr(9 * SlotStride, 5), "Fresh");
}

}  // namespace
}  // namespace tikirama
