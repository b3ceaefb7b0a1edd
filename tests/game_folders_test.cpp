// Where the Linux game finds its data and keeps its saved games: beside the
// program, in an installation's share folder, or in the user's data folder;
// and the file store that makes the user's folder on the first write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BannerFile.h"
#include "DiskFileStore.h"
#include "GameFolders.h"
#include "SavedGames.h"
#include "SaveFolderStore.h"
#include "saved_games_fakes.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;

// An absolute first value wins and gets the game's folder name appended; otherwise an absolute
// home gets .local/share before it. The last case shows that a relative home such as "ann" counts
// as none, which gives no folder at all.
TEST(UserDataFolder, FollowsXdgDataHomeElseTheHomeFolder) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> folder;
  };
  const Case cases[] = {
      {"/data", "/home/ann", fs::path("/data/tikirama")},
      {"", "/home/ann", fs::path("/home/ann/.local/share/tikirama")},
      // A relative XDG_DATA_HOME is not to be used.
      {"data", "/home/ann", fs::path("/home/ann/.local/share/tikirama")},
      {"/data", "", fs::path("/data/tikirama")},
      {"", "", std::nullopt},
      {"", "ann", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserDataFolder(c.xdgDataHome, c.home), c.folder) << c.xdgDataHome << " | " << c.home;
  }
}

// The last component of the program's folder is replaced, so /opt/games/bin leads to
// /opt/games/share and not to the system's share folder.
TEST(InstalledDataFolder, IsTheShareFolderBesideBin) {
  EXPECT_EQ(InstalledDataFolder("/usr/bin"), fs::path("/usr/share/tikirama"));
  EXPECT_EQ(InstalledDataFolder("/opt/games/bin"), fs::path("/opt/games/share/tikirama"));
}

// Data beside the program beats installed data, and the program's folder is also the answer when
// neither is found. Saves go to the user's folder when the data is installed or the program's
// folder is read-only, but fall back to the program's folder when there is no user folder.
TEST(ChooseGameFolders, DataAndSavesForEachKindOfFolder) {
  const fs::path user("/home/ann/.local/share/tikirama");
  struct Case {
    const char* what;
    bool dataBeside;
    bool installedData;
    bool writable;
    std::optional<fs::path> userFolder;
    GameFolders expected;
  };
  const Case cases[] = {
      {"build folder or portable copy", true, false, true, user, {"/p/bin", "/p/bin"}},
      {"portable copy on a read-only disk", true, false, false, user, {"/p/bin", user}},
      {"installed, read-only", false, true, false, user, {"/p/share/tikirama", user}},
      // root may write into /usr/bin, yet the saves of an installation belong
      // to the player.
      {"installed, writable", false, true, true, user, {"/p/share/tikirama", user}},
      {"both: the copy beside the program wins", true, true, true, user, {"/p/bin", "/p/bin"}},
      {"no data anywhere", false, false, true, user, {"/p/bin", "/p/bin"}},
      {"installed, no home folder", false, true, false, std::nullopt, {"/p/share/tikirama", "/p/bin"}},
  };
  for (const Case& c : cases) {
    // The facts are plain values, so these cases need no real folders and the result does not
    // depend on who runs the test.
    FolderFacts facts;
    facts.programDir = "/p/bin";
    facts.dataBesideProgram = c.dataBeside;
    facts.installedDataFound = c.installedData;
    facts.programDirWritable = c.writable;
    facts.userDataFolder = c.userFolder;
    const GameFolders folders = ChooseGameFolders(facts);
    EXPECT_EQ(folders.data, c.expected.data) << c.what;
    EXPECT_EQ(folders.saves, c.expected.saves) << c.what;
  }
}

// Lays out a small installation with bin and share/tikirama under one root. The home folder is
// deliberately absent, so a test can tell whether the code under test made it.
class GameFoldersOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart; the removal that follows
    // clears what an earlier run with the same id may have left.
    root_ = fs::temp_directory_path() / ("tikirama-folders-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "share" / "tikirama");
  }
  void TearDown() override {
    // One test takes the write permission from bin, and without it the files inside could not be
    // deleted.
    fs::permissions(root_ / "bin", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  // The parent folder must exist, as a failed open goes unnoticed here.
  static void Touch(const fs::path& file) { std::ofstream(file) << "BM"; }
  fs::path Bin() const { return root_ / "bin"; }
  fs::path User() const { return root_ / "home" / "tikirama"; }
  // The root's home folder is passed as the XDG data folder, which makes User() the expected
  // result. Being absolute, it takes precedence, so "/nowhere" is not used.
  GameFolders Find() const { return FindGameFolders(Bin(), (root_ / "home").string(), "/nowhere"); }

  fs::path root_;
};

TEST_F(GameFoldersOnDisk, APortableFolderKeepsEverythingBesideTheProgram) {
  // Both places hold the picture, so the result shows which one is preferred and not merely which
  // one exists.
  Touch(Bin() / "TROPICAL.BMP");
  Touch(root_ / "share" / "tikirama" / "TROPICAL.BMP");
  EXPECT_EQ(Find(), (GameFolders{Bin(), Bin()}));
}

TEST_F(GameFoldersOnDisk, AnInstalledGameReadsTheShareFolderAndSavesForTheUser) {
  Touch(root_ / "share" / "tikirama" / "TROPICAL.BMP");
  EXPECT_EQ(Find(), (GameFolders{root_ / "share" / "tikirama", User()}));
  EXPECT_FALSE(fs::exists(User())) << "the user's folder is made by the first write, not by the start";
}

TEST_F(GameFoldersOnDisk, AReadOnlyPortableFolderSavesForTheUser) {
  // Permission bits do not stop root from writing, so the folder would still count as writable and
  // the expectation would fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  Touch(Bin() / "TROPICAL.BMP");
  fs::permissions(Bin(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(Find(), (GameFolders{Bin(), User()}));
}

TEST(SaveFile, WithoutASaveFolderIsBesideTheProgram) {
  GameSession s;
  // SaveDir stays unset, which is what makes the path fall back to AppDir.
  s.AppDir = "/games";
  EXPECT_EQ(SaveFile(s, "SAFARI.BAN"), "/games/SAFARI.BAN");
}

// ---------------------------------------------------------------- the store

class SaveFolderStoreTest : public GameFoldersOnDisk {
 protected:
  // Takes the file contents in place of the disk, so a folder that appears on disk was made by
  // SaveFolderStore itself.
  testing::MemoryFileStore memory_;
};

TEST_F(SaveFolderStoreTest, FirstWriteMakesTheUserFolderWithItsParents) {
  // Neither home nor data exists after SetUp, so three levels have to be made by one write.
  const fs::path folder = root_ / "home" / "data" / "tikirama";
  SaveFolderStore store(memory_, folder);
  const std::string path = (folder / "TROPICAL.SAV").string();
  EXPECT_FALSE(store.Exists(path));
  EXPECT_FALSE(fs::exists(folder)) << "reading makes nothing";
  EXPECT_EQ(store.ReplaceAll(path, "bytes"), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(store.Exists(path));
  // The limit equals the five bytes written, so a file of exactly the largest size must still be
  // read.
  EXPECT_EQ(std::get<std::string>(store.ReadAll(path, 5)), "bytes");
}

TEST_F(SaveFolderStoreTest, ASaveThatKeepsTheFilesTailMakesTheFolderToo) {
  const fs::path folder = root_ / "home" / "data" / "tikirama";
  SaveFolderStore store(memory_, folder);
  const std::string path = (folder / "CORAL.SAV").string();
  EXPECT_EQ(store.ReplaceStart(path, "start"), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(std::get<std::string>(store.ReadStart(path, 100)), "start");
}

TEST_F(SaveFolderStoreTest, OtherFoldersAreNeverMade) {
  SaveFolderStore store(memory_, root_ / "home" / "tikirama");
  // The write succeeds although the folder is missing, because the memory store needs none. Only
  // the store's own folder is created on demand.
  EXPECT_EQ(store.ReplaceAll((root_ / "gone" / "CORAL.BAN").string(), "x"), std::nullopt);
  EXPECT_FALSE(fs::exists(root_ / "gone"));
}

TEST_F(SaveFolderStoreTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
  // This works because SetUp leaves home unmade; as a plain file it blocks any folder below it.
  Touch(root_ / "home");  // a file where the folder's parent should be
  const fs::path folder = root_ / "home" / "tikirama";
  SaveFolderStore store(memory_, folder);
  const auto failure = store.ReplaceAll((folder / "CORAL.SAV").string(), "x");
  ASSERT_TRUE(failure.has_value());
  // Only the start is compared, since the reason in the brackets depends on the system.
  EXPECT_TRUE(failure->Reason.starts_with("the folder \"" + folder.string() + "\" cannot be made (")) << failure->Reason;
  EXPECT_FALSE(memory_.Exists((folder / "CORAL.SAV").string()));
}

// The whole road of a first Load in an installed game: the save file is made
// in the user's folder, read back from there, and the data folder stays as
// it was.
TEST_F(SaveFolderStoreTest, AnInstalledGamesSaveFileLivesInTheUserFolderOnly) {
  GameSession s = testing::SessionInTheme(0, (root_ / "share" / "tikirama").string());
  s.SaveDir = User().string();
  // One object stands in for both menu arguments of SavedGames.
  testing::RecordingMenus menus(s);
  testing::RecordingMessages messages;
  // A real disk store is needed here, as the checks below look at the file's size and at the data
  // folder on disk.
  DiskFileStore disk;
  SaveFolderStore store(disk, User());
  SavedGames games(s, menus, menus, messages, store);
  // Must come before LoadGame, which reads the file made here; ASSERT ends the test if that fails.
  ASSERT_TRUE(games.EnsureSaveFile());
  EXPECT_EQ(fs::file_size(User() / "TROPICAL.SAV"), 5170u);
  EXPECT_TRUE(fs::is_empty(root_ / "share" / "tikirama"));
  EXPECT_TRUE(games.LoadGame(4));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tikirama
