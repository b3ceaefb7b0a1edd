// The saved-game files: the record layout byte for byte, the field numbers,
// and loading and saving through the disk or through a disk that fails.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "Blanks.h"
#include "DiskFileStore.h"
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

const std::string Filler(400, ' ');

// Slots 0 and 9 of a new file, as the game on its original platform writes them.
const std::string NewSlot0 =
    "Game Slot #1                            "
    "500       500       0           "
    "0           50        0     0  0000001 1121" +
    Filler + "\r\n";
const std::string NewSlot9 =
    "Game Slot #10                           "
    "500       500       0           "
    "0           50        0     0  0000001 1121" +
    Filler + "\r\n";

std::string SlotBytes(const std::string& file, int slot) {
  return file.substr(static_cast<std::size_t>(slot) * SlotStride, SlotStride);
}

// ---------------------------------------------------------------- layout

TEST(SaveRecordLayout, FieldsLieWhereTheOriginalFilesHaveThem) {
  struct Case {
    SaveField field;
    int offset;
    int width;
  };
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

TEST(SaveRecordLayout, NewFileIsTenSlotsOfNewValuesEachEndedByCrLf) {
  const std::string& bytes = SaveFileImage::New().Bytes();
  ASSERT_EQ(bytes.size(), 5170u);
  EXPECT_EQ(SlotBytes(bytes, 0), NewSlot0);
  EXPECT_EQ(SlotBytes(bytes, 9), NewSlot9);
  for (int slot = 0; slot < SlotCount; ++slot) {
    const auto record = SaveRecord::FromBytes(SlotBytes(bytes, slot));
    EXPECT_EQ(TrimBlanks(record.Field(SaveField::Name)), "Game Slot #" + std::to_string(slot + 1));
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(517 * slot + 515), 2), "\r\n") << slot;
  }
}

TEST(SaveRecordLayout, SetFieldPadsWithBlanksAndCutsAtTheWidth) {
  SaveRecord record = SaveRecord::NewSlot(0);
  record.SetField(SaveField::LastWager, "7");
  EXPECT_EQ(record.Field(SaveField::LastWager), "7  ");
  record.SetField(SaveField::LastWager, "12345");
  EXPECT_EQ(record.Field(SaveField::LastWager), "123");
  // The neighbours are untouched.
  EXPECT_EQ(record.Field(SaveField::SpinCount), "0     ");
  EXPECT_EQ(record.Field(SaveField::Reserved8), "0");
}

// ---------------------------------------------------------------- numbers

TEST(SaveNumbers, AmountsAreWrittenWithTwoDecimalsOrNotAtAllWhenTooWide) {
  struct Case {
    Cents value;
    int width;
    std::optional<std::string> text;
  };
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
  const Case cases[] = {
      {45, 3, "45"},      {0, 3, "0"},           {999, 3, "999"},          {1000, 3, std::nullopt},
      {-99, 3, "-99"},    {-100, 3, std::nullopt}, {999999, 6, "999999"}, {1000000, 6, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWhole(c.value, c.width), c.text) << c.value;
}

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

TEST(SaveNumbers, WholeNumbersKeepOnlyTheirIntegerPart) {
  EXPECT_EQ(ReadWhole("12.7  "), 12);
  EXPECT_EQ(ReadWhole("-12.7"), -12);
  EXPECT_EQ(ReadWhole("999999"), 999999);
  EXPECT_EQ(ReadWhole("x"), 0);
}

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
  return {{123450, 200000, 4500, 1200, 5525, 321, 15}, {1, 4, 3}};
}

TEST(SavedGameRecord, WritesEveryFieldInItsFormat) {
  SaveRecord record = SaveRecord::NewSlot(2);
  ASSERT_FALSE(WriteGame(record, "Lucky", SomeGame()));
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
  for (const auto field : {SaveField::Reserved8, SaveField::Reserved13, SaveField::Reserved15,
                           SaveField::Reserved16}) {
    record.SetField(field, "7");
  }
  record.SetField(SaveField::DigitsIndex, "5");
  record.SetField(SaveField::Filler, "left by another program");
  SavedGame game = SomeGame();
  game.Menus = {NoChoice, NoChoice, 2};
  ASSERT_FALSE(WriteGame(record, "x", game));
  EXPECT_EQ(record.Bytes().substr(103, 12), "7000071 7752");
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
    const auto overflow = WriteGame(record, "Too much", {c.figures, {0, 0, 0}});
    ASSERT_TRUE(overflow) << c.what;
    EXPECT_EQ(overflow->Field, c.field) << c.what;
    EXPECT_EQ(overflow->Text, c.text) << c.what;
    EXPECT_EQ(record, SaveRecord::NewSlot(4)) << c.what;
  }
}

TEST(SavedGameRecord, NeverSavedSlotReadsAsTheStartingGame) {
  const auto read = ReadGame(SaveRecord::NewSlot(7));
  ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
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
    EXPECT_EQ(std::get<BadMenuIndex>(read).Text, c.bytes);
  }
}

// ---------------------------------------------------------------- whole files

TEST(SaveFileImage, ShortFileIsCompletedWithNewFileBytesAndKeepsItsOwn) {
  std::string damaged = SaveFileImage::New().Bytes().substr(0, 3 * SlotStride + 20);
  damaged[3 * SlotStride] = 'Q';  // slot 3's name starts in the file, then the file ends
  SaveFileImage image(damaged);
  EXPECT_TRUE(image.HasSlot(2));
  EXPECT_FALSE(image.HasSlot(3));
  EXPECT_EQ(SlotCaption(image.Slot(3)), "Qame Slot #4");
  EXPECT_EQ(SlotCaption(image.Slot(9)), "Game Slot #10");

  SaveRecord record = image.Slot(6);
  record.SetField(SaveField::Name, "Saved late");
  image.PutSlot(6, record);
  const std::string& bytes = image.Bytes();
  ASSERT_EQ(bytes.size(), 5170u);
  EXPECT_EQ(bytes.substr(0, damaged.size()), damaged);
  std::string expected = SaveFileImage::New().Bytes();
  std::copy(damaged.begin(), damaged.end(), expected.begin());
  std::copy(record.Bytes().begin(), record.Bytes().end(), expected.begin() + 6 * SlotStride);
  EXPECT_EQ(bytes, expected);
}

TEST(SaveFileImage, LongerFileKeepsItsExtraBytesAndItsLineEnds) {
  std::string file = SaveFileImage::New().Bytes() + "notes of another program\r\n";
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

class SavedGamesOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string Dir() const { return dir_.path().toStdString(); }
  std::string FilePath(const std::string& name) const { return Dir() + "/" + name; }

  std::string FileBytes(const std::string& name) const {
    QFile file(QString::fromStdString(FilePath(name)));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(FilePath(name), std::ios::binary) << bytes;
  }

  QTemporaryDir dir_;
  GameSession session_ = SessionInTheme(0, dir_.path().toStdString());
  RecordingMenus menus_{session_};
  RecordingMessages messages_;
  DiskFileStore disk_;
  SavedGames games_{session_, menus_, messages_, disk_};
};

TEST_F(SavedGamesOnDisk, FirstUseCreatesTheNewFileAndLaterUseKeepsIt) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), SaveFileImage::New().Bytes());
  const auto names = games_.ReadSlotNames();
  ASSERT_TRUE(names);
  EXPECT_EQ((*names)[0], "Game Slot #1");
  EXPECT_EQ((*names)[9], "Game Slot #10");

  WriteFile("TROPICAL.SAV", "kept as it is");
  ASSERT_TRUE(games_.EnsureSaveFile());
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), "kept as it is");
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SavedGamesOnDisk, EachThemeHasItsOwnFile) {
  const std::pair<int, std::string> themes[] = {{0, "TROPICAL.SAV"}, {1, "CORAL.SAV"}, {2, "SAFARI.SAV"}};
  for (const auto& [theme, name] : themes) {
    session_.CurrentTheme = theme;
    session_.ThemeInfo = ThemeTableRow(theme);
    EXPECT_EQ(games_.SaveFilePath(), FilePath(name));
    ASSERT_TRUE(games_.EnsureSaveFile());
    EXPECT_EQ(FileBytes(name).size(), 5170u);
  }
}

TEST_F(SavedGamesOnDisk, SaveWritesOnlyItsSlotInTheFormatsOfTheFile) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  session_.Credits = 123450;  // 1234.5 credits
  menus_.bet = 0;
  menus_.digits = 6;
  menus_.speed = 3;
  ASSERT_TRUE(games_.SaveGame(3, "  Weekend  "));

  std::string expected = SaveFileImage::New().Bytes();
  const std::string slot3 =
      "Weekend                                 "
      "1234.50   1500.00   10.00       "
      "20.00       60.00     10    3  0000000 1163" +
      Filler;
  expected.replace(3 * SlotStride, RecordSize, slot3);
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), expected);
  EXPECT_EQ(games_.RecordBuffer().Bytes(), slot3);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SavedGamesOnDisk, NeverSavedSlotLoadsTheStartingGameThroughTheMenus) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  session_.Wager = 2;
  ASSERT_TRUE(games_.LoadGame(5));
  EXPECT_EQ(session_.Credits, 50000);
  EXPECT_EQ(session_.BankTotal, 50000);
  EXPECT_EQ(session_.TotalWagered[0], 0);
  EXPECT_EQ(session_.TotalWon[0], 0);
  EXPECT_EQ(session_.Jackpot[0], 5000);
  EXPECT_EQ(session_.SpinCount[0], 0);
  EXPECT_EQ(session_.LastWager, 0);
  EXPECT_EQ(session_.Wager, 0);
  const std::vector<RecordingMenus::Call> expected = {
      {"SelectBetAmount", 1, 3}, {"mnuDigits_Click", 2, 0}, {"mnuSpeed_Click", 1, 0}, {"BuildReels", -1, 0}};
  EXPECT_EQ(menus_.calls, expected);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SavedGamesOnDisk, LoadPutsBackTheLastWagerAfterTheBetAmountClearedIt) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  session_.LastWager = 15;
  menus_.bet = 1;
  ASSERT_TRUE(games_.SaveGame(0, "Five dollar game"));
  session_.LastWager = 0;
  menus_.bet = 2;

  ASSERT_TRUE(games_.LoadGame(0));
  EXPECT_EQ(session_.LastWager, 15);
  ASSERT_EQ(menus_.calls.size(), 4u);
  EXPECT_EQ(menus_.calls[0].command, "SelectBetAmount");
  EXPECT_EQ(menus_.calls[0].index, 1);
  // The reels are rebuilt with the saved wager already back in place.
  EXPECT_EQ(menus_.calls[3], (RecordingMenus::Call{"BuildReels", -1, 15}));
}

TEST_F(SavedGamesOnDisk, LoadChangesOnlyTheCurrentThemesTotals) {
  session_.CurrentTheme = 1;
  session_.ThemeInfo = ThemeTableRow(1);
  ASSERT_TRUE(games_.EnsureSaveFile());
  const GameSession before = session_;
  ASSERT_TRUE(games_.LoadGame(2));
  for (const std::size_t t : {0u, 2u}) {
    EXPECT_EQ(session_.TotalWagered[t], before.TotalWagered[t]);
    EXPECT_EQ(session_.TotalWon[t], before.TotalWon[t]);
    EXPECT_EQ(session_.SpinCount[t], before.SpinCount[t]);
    EXPECT_EQ(session_.Jackpot[t], before.Jackpot[t]);
  }
  EXPECT_EQ(session_.TotalWagered[1], 0);
  EXPECT_EQ(session_.Jackpot[1], 5000);
  EXPECT_EQ(session_.CurrentTheme, 1);
}

TEST_F(SavedGamesOnDisk, FileFromTheOriginalPlatformLoadsWithItsWindows1252Name) {
  std::string file = SaveFileImage::New().Bytes();
  const std::string slot1 =
      "Caf\xE9 \x80 m\xFCnze                            "
      "   42.75  1000.00   10.00       "
      "20.00       60.00     7     5  0000000 1141" +
      Filler;
  ASSERT_EQ(slot1.size(), 515u);
  file.replace(SlotStride, RecordSize, slot1);
  WriteFile("TROPICAL.SAV", file);

  const auto names = games_.ReadSlotNames();
  ASSERT_TRUE(names);
  EXPECT_EQ((*names)[1], "Caf\xC3\xA9 \xE2\x82\xAC m\xC3\xBCnze");
  ASSERT_TRUE(games_.LoadGame(1));
  EXPECT_EQ(session_.Credits, 4275);
  EXPECT_EQ(session_.SpinCount[0], 7);
  EXPECT_EQ(session_.LastWager, 5);

  // Saved again under the name the button shows, the file is the same.
  ASSERT_TRUE(games_.SaveGame(1, (*names)[1]));
  std::string resaved = file;
  resaved.replace(SlotStride + 40, 10, "42.75     ");
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), resaved);
}

TEST_F(SavedGamesOnDisk, SavingIntoAShortFileCompletesItWithoutTouchingItsBytes) {
  const std::string shortFile = SaveFileImage::New().Bytes().substr(0, 2 * SlotStride + 100);
  WriteFile("CORAL.SAV", shortFile);
  session_.CurrentTheme = 1;
  session_.ThemeInfo = ThemeTableRow(1);
  ASSERT_TRUE(games_.EnsureSaveFile());
  const auto names = games_.ReadSlotNames();
  ASSERT_TRUE(names);
  EXPECT_EQ((*names)[2], "Game Slot #3");
  EXPECT_EQ((*names)[9], "Game Slot #10");

  ASSERT_TRUE(games_.SaveGame(8, "Late"));
  const std::string bytes = FileBytes("CORAL.SAV");
  ASSERT_EQ(bytes.size(), 5170u);
  EXPECT_EQ(bytes.substr(0, shortFile.size()), shortFile);
  EXPECT_EQ(SlotBytes(bytes, 9), NewSlot9);
  EXPECT_EQ(bytes.substr(8 * SlotStride, 4), "Late");
  ASSERT_TRUE(games_.LoadGame(8));
  EXPECT_TRUE(messages_.shown.empty());
}

// Each way a load can fail leaves the game and the file as they were and
// tells the player what is wrong and with which file.
TEST_F(SavedGamesOnDisk, LoadThatCannotBeDoneChangesNothing) {
  struct Case {
    const char* what;
    std::string file;
    int slot;
    std::string mentioned;
  };
  std::string badBet = SaveFileImage::New().Bytes();
  badBet[4 * SlotStride + 109] = '7';
  std::string badSpeed = SaveFileImage::New().Bytes();
  badSpeed[4 * SlotStride + 114] = 'F';
  std::string badColour = SaveFileImage::New().Bytes();
  badColour[4 * SlotStride + 113] = ' ';
  const Case cases[] = {
      {"slot beyond the file's end", SaveFileImage::New().Bytes().substr(0, 3 * SlotStride), 4, "ends before"},
      {"slot cut in the middle", SaveFileImage::New().Bytes().substr(0, 4 * SlotStride + 514), 4, "2583"},
      {"empty file", "", 4, "has 0 bytes"},
      {"bet amount out of range", badBet, 4, "bet amount is \"7 \""},
      {"spin speed not a digit", badSpeed, 4, "spin speed is \"F\""},
      {"digit colour blank", badColour, 4, "digit colour is \" \""},
  };
  for (const auto& c : cases) {
    WriteFile("TROPICAL.SAV", c.file);
    messages_.shown.clear();
    const auto before = GameState(session_);
    EXPECT_FALSE(games_.LoadGame(c.slot)) << c.what;
    EXPECT_EQ(GameState(session_), before) << c.what;
    EXPECT_TRUE(menus_.calls.empty()) << c.what;
    EXPECT_EQ(FileBytes("TROPICAL.SAV"), c.file) << c.what;
    ASSERT_EQ(messages_.shown.size(), 1u) << c.what;
    EXPECT_EQ(messages_.shown[0].title, "Load Failed");
    EXPECT_NE(messages_.shown[0].text.find(FilePath("TROPICAL.SAV")), std::string::npos) << c.what;
    EXPECT_NE(messages_.shown[0].text.find(c.mentioned), std::string::npos) << messages_.shown[0].text;
    EXPECT_NE(messages_.shown[0].text.find("Game 5"), std::string::npos) << messages_.shown[0].text;
  }
}

TEST_F(SavedGamesOnDisk, ValueTooLargeForTheFileIsRefusedAndNothingIsWritten) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  const std::string file = FileBytes("TROPICAL.SAV");
  session_.SpinCount[0] = 1000000;
  EXPECT_FALSE(games_.SaveGame(0, "Marathon"));
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), file);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Cannot Save Game");
  EXPECT_NE(messages_.shown[0].text.find("spin count, 1000000, needs more than the 6 characters"),
            std::string::npos)
      << messages_.shown[0].text;
  EXPECT_NE(messages_.shown[0].text.find(FilePath("TROPICAL.SAV")), std::string::npos);
}

TEST_F(SavedGamesOnDisk, FolderWhereTheSaveFileShouldBeIsReportedAndKept) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("TROPICAL.SAV"));
  ASSERT_TRUE(games_.EnsureSaveFile());  // something is there; it is not replaced
  EXPECT_FALSE(games_.ReadSlotNames());
  EXPECT_FALSE(games_.SaveGame(0, "Nowhere"));
  const auto before = GameState(session_);
  EXPECT_FALSE(games_.LoadGame(0));
  EXPECT_EQ(GameState(session_), before);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(FilePath("TROPICAL.SAV"))).isDir());
  ASSERT_EQ(messages_.shown.size(), 3u);
  EXPECT_EQ(messages_.shown[0].title, "Cannot Read Save File");
  EXPECT_EQ(messages_.shown[1].title, "Save Failed");
  EXPECT_EQ(messages_.shown[2].title, "Load Failed");
  for (const auto& shown : messages_.shown) {
    EXPECT_NE(shown.text.find(FilePath("TROPICAL.SAV")), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("it is a folder"), std::string::npos) << shown.text;
  }
}

TEST_F(SavedGamesOnDisk, SaveFileThatCannotBeCreatedIsReported) {
  WriteFile("NOTAFOLDER", "a file where the program's folder should be");
  session_.AppDir = FilePath("NOTAFOLDER");
  EXPECT_FALSE(games_.EnsureSaveFile());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Cannot Create Save File");
  EXPECT_NE(messages_.shown[0].text.find(FilePath("NOTAFOLDER/TROPICAL.SAV")), std::string::npos)
      << messages_.shown[0].text;
  EXPECT_EQ(FileBytes("NOTAFOLDER"), "a file where the program's folder should be");
}

// A disk that fails while the file is written (full, or removed) leaves the
// file exactly as it was.
TEST(SavedGamesOnFailingDisk, WriteThatFailsLeavesTheOldFileWhole) {
  GameSession session = SessionInTheme(2, "/games");
  RecordingMenus menus(session);
  RecordingMessages messages;
  MemoryFileStore disk;
  SavedGames games(session, menus, messages, disk);
  ASSERT_TRUE(games.EnsureSaveFile());
  ASSERT_TRUE(games.SaveGame(1, "Before the disk filled"));
  const auto file = disk.files.at("/games/SAFARI.SAV");
  const auto buffer = games.RecordBuffer();

  disk.writeFailure = "No space left on device";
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
  SavedGames games(session, menus, messages, disk);
  ASSERT_TRUE(games.EnsureSaveFile());
  const auto file = disk.files.at("/games/TROPICAL.SAV");
  disk.readFailure = "Input/output error";
  EXPECT_FALSE(games.SaveGame(0, "Anything"));
  EXPECT_EQ(disk.files.at("/games/TROPICAL.SAV"), file);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Save Failed");
  EXPECT_NE(messages.shown[0].text.find("Input/output error"), std::string::npos);
}

TEST(SavedGamesOnFailingDisk, SaveFileRemovedWhileTheDialogWasOpenIsMadeAnew) {
  GameSession session = SessionInTheme(0, "/games");
  RecordingMenus menus(session);
  RecordingMessages messages;
  MemoryFileStore disk;
  SavedGames games(session, menus, messages, disk);
  ASSERT_TRUE(games.SaveGame(9, "Fresh"));
  const std::string& file = disk.files.at("/games/TROPICAL.SAV");
  ASSERT_EQ(file.size(), 5170u);
  EXPECT_EQ(SlotBytes(file, 0), NewSlot0);
  EXPECT_EQ(file.substr(9 * SlotStride, 5), "Fresh");
}

}  // namespace
}  // namespace tikirama
