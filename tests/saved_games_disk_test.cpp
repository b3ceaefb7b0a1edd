// Loading and saving games through the files on disk: the files the game
// makes and keeps, and what happens when the disk is in the way.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>

#include "DiskFileStore.h"
#include "SaveFileImage.h"
#include "SavedGames.h"
#include "saved_games_fakes.h"

namespace tikirama {
namespace {

using testing::Filler;
using testing::GameState;
using testing::NewSlot0;
using testing::NewSlot9;
using testing::RecordingMenus;
using testing::RecordingMessages;
using testing::SessionInTheme;
using testing::SlotBytes;

class SavedGamesOnDisk : public ::testing::Test {
 protected:
  // A failed assertion in SetUp keeps the test body from running, so no test goes on without its
  // folder.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string Dir() const { return dir_.path().toStdString(); }
  std::string FilePath(const std::string& name) const { return Dir() + "/" + name; }

  std::string FileBytes(const std::string& name) const {
    QFile file(QString::fromStdString(FilePath(name)));
    // A marker rather than an empty string keeps a missing file apart from an empty one, which one
    // of the load cases below relies on.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps CR LF as two bytes on Windows. The stream is a temporary, so it is flushed
    // and closed at the end of this statement, before the game reads the file.
    std::ofstream(FilePath(name), std::ios::binary) << bytes;
  }

  // The order of these members matters: session_ takes its path from dir_, and menus_ and games_
  // are given members above them. QTemporaryDir removes the folder when it is destroyed, after all
  // the others.
  QTemporaryDir dir_;
  GameSession session_ = SessionInTheme(0, dir_.path().toStdString());
  RecordingMenus menus_{session_};
  RecordingMessages messages_;
  DiskFileStore disk_;
  SavedGames games_{session_, menus_, menus_, messages_, disk_};
};

TEST_F(SavedGamesOnDisk, FirstUseCreatesTheNewFileAndLaterUseKeepsIt) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), SaveFileImage::New().Bytes());
  const auto names = games_.ReadSlotNames();
  ASSERT_TRUE(names);
  EXPECT_EQ((*names)[0], "Game Slot #1");
  EXPECT_EQ((*names)[9], "Game Slot #10");

  // These 13 bytes are no save file, yet EnsureSaveFile must leave them: it makes sure that
  // something is there and does not judge or complete it.
  WriteFile("TROPICAL.SAV", "kept as it is");
  ASSERT_TRUE(games_.EnsureSaveFile());
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), "kept as it is");
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SavedGamesOnDisk, EachThemeHasItsOwnFile) {
  const std::pair<int, std::string> themes[] = {{0, "TROPICAL.SAV"}, {1, "CORAL.SAV"}, {2, "SAFARI.SAV"}};
  for (const auto& [theme, name] : themes) {
    // The theme's number and its table row are separate fields and have to change together. One
    // games_ object serves all three themes, so the path must follow the session at the time of
    // the call.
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
  // SaveGame learns the choices from the check marks, which the fake answers from these fields.
  // They come out as "0 ", 6 and 3 at the end of the slot's text.
  menus_.bet = 0;
  menus_.digits = 6;
  menus_.speed = 3;
  ASSERT_TRUE(games_.SaveGame(3, "  Weekend  "));

  std::string expected = SaveFileImage::New().Bytes();
  // The remaining figures are SessionInTheme's for theme 0: 150000 cents in the bank, 1000
  // wagered, 2000 won, a jackpot of 6000, 10 spins and a last wager of 3.
  const std::string slot3 =
      "Weekend                                 "
      "1234.50   1500.00   10.00       "
      "20.00       60.00     10    3  0000000 1163" +
      Filler;
  // RecordSize leaves out the line end, so the slot's CR LF stays in place.
  expected.replace(3 * SlotStride, RecordSize, slot3);
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), expected);
  EXPECT_EQ(games_.RecordBuffer().Bytes(), slot3);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SavedGamesOnDisk, NeverSavedSlotLoadsTheStartingGameThroughTheMenus) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  // A wager placed before the load must not survive it.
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
  // The last number is the LastWager each command found: the session's 3 at first, then 0 once the
  // bet amount has cleared it. The reels come last, when the menus are set.
  const std::vector<RecordingMenus::Call> expected = {
      {"SelectBetAmount", 1, 3}, {"SelectDigitColour", 2, 0}, {"SelectSpinSpeed", 1, 0}, {"BuildReels", -1, 0}};
  EXPECT_EQ(menus_.calls, expected);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SavedGamesOnDisk, LoadPutsBackTheLastWagerAfterTheBetAmountClearedIt) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  session_.LastWager = 15;
  menus_.bet = 1;
  ASSERT_TRUE(games_.SaveGame(0, "Five dollar game"));
  // Wager and bet amount now differ from the saved ones, so finding them again proves that the
  // load restored them.
  session_.LastWager = 0;
  menus_.bet = 2;

  ASSERT_TRUE(games_.LoadGame(0));
  EXPECT_EQ(session_.LastWager, 15);
  // All four calls come from the load; SaveGame gives no menu command.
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
  // The totals are kept by theme, but a slot holds one set of them. Loading in theme 1 may replace
  // entry 1, wagered 2000 before and 0 after, and must leave entries 0 and 2 alone.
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
  // The credits stand with blanks before them, which reading skips; the other figures are already
  // in the form WriteGame gives them.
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
  // Saving moves the credits to the left edge of their field. The rest comes out the same because
  // the load set the menus to 0, 4 and 1, and the save reads them back from there.
  resaved.replace(SlotStride + 40, 10, "42.75     ");
  EXPECT_EQ(FileBytes("TROPICAL.SAV"), resaved);
}

TEST_F(SavedGamesOnDisk, SavingIntoAShortFileCompletesItWithoutTouchingItsBytes) {
  // 2 * 517 + 100 = 1134 bytes, so the file ends right before slot 2's last wager. Its name is
  // still in the file, while names from slot 3 on are filled in from a new file.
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
  // Slot 8 is now complete and can be loaded. Its last wager of 3 is just what the $1 bet allows.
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
  // One of the field's two bytes changes, so the message quotes "7 " with its blank.
  badBet[4 * SlotStride + 109] = '7';
  std::string badSpeed = SaveFileImage::New().Bytes();
  badSpeed[4 * SlotStride + 114] = 'F';
  std::string badColour = SaveFileImage::New().Bytes();
  badColour[4 * SlotStride + 113] = ' ';
  // Slot 4 starts at 4 * 517 = 2068 and its record ends at 2583, line end not counted. The second
  // file has 2582 bytes, one too few, and the message must name the size needed.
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
    // The calls are not cleared between cases, so this also covers the loads of the cases before.
    EXPECT_TRUE(menus_.calls.empty()) << c.what;
    EXPECT_EQ(FileBytes("TROPICAL.SAV"), c.file) << c.what;
    ASSERT_EQ(messages_.shown.size(), 1u) << c.what;
    EXPECT_EQ(messages_.shown[0].title, "Load Failed");
    EXPECT_NE(messages_.shown[0].text.find(FilePath("TROPICAL.SAV")), std::string::npos) << c.what;
    EXPECT_NE(messages_.shown[0].text.find(c.mentioned), std::string::npos) << messages_.shown[0].text;
    // Slot 4 is game 5 to the player, who counts from 1.
    EXPECT_NE(messages_.shown[0].text.find("Game 5"), std::string::npos) << messages_.shown[0].text;
  }
}

TEST_F(SavedGamesOnDisk, ValueTooLargeForTheFileIsRefusedAndNothingIsWritten) {
  ASSERT_TRUE(games_.EnsureSaveFile());
  const std::string file = FileBytes("TROPICAL.SAV");
  // Seven digits for a field of six; the other figures fit. The value is refused under a title of
  // its own, apart from the one for a write the disk refused.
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
  // One message for each of the three refusals, in the order of the calls; EnsureSaveFile added
  // none.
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
  // The path now leads through a regular file, where no file can be created whatever rights the
  // user has, so the failure does not depend on who runs the test.
  session_.AppDir = FilePath("NOTAFOLDER");
  EXPECT_FALSE(games_.EnsureSaveFile());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Cannot Create Save File");
  EXPECT_NE(messages_.shown[0].text.find(FilePath("NOTAFOLDER/TROPICAL.SAV")), std::string::npos)
      << messages_.shown[0].text;
  EXPECT_EQ(FileBytes("NOTAFOLDER"), "a file where the program's folder should be");
}

}  // namespace
}  // namespace tikirama
