// The game's files on a Linux disk: only regular files are read or replaced,
// never waiting on a pipe or a device; each kind of file is read only within
// its size limit; a save keeps what follows its layout without reading it;
// replacements leave no temporary file behind; and a folder the game may not
// write in is named in the reason.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "DiskFileStore.h"
#include "FileLimits.h"
#include "SaveFileImage.h"
#include "SavedGames.h"
#include "SoundImage.h"
#include "fakes/TemporaryFolder.h"
#include "saved_games_fakes.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using testing::RecordingMenus;
using testing::RecordingMessages;
using testing::SessionInTheme;

// Gives each test a real DiskFileStore and a temporary folder of its own. The helpers go to the
// disk directly, not through the store, so what they report is independent of the code under test.
class DiskFiles : public ::testing::Test {
 protected:
  // A read that waited on a pipe would stop the suite here; the alarm ends
  // the program instead, failing the test.
  void SetUp() override { ::alarm(20); }
  // Cancels the pending alarm; otherwise it could go off during a later test that has nothing to
  // do with it.
  void TearDown() override { ::alarm(0); }

  std::string Path(const std::string& name) const { return dir.FilePath(name); }
  void Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the next line runs. A file already there is emptied first.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Bytes(const std::string& name) const {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream file(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  std::set<std::string> Names() const {
    // A set, because a directory is listed in no particular order. Links appear under their own
    // names, not those of their targets.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.insert(entry.path().filename().string());
    return names;
  }
  // A file of `size` bytes that takes no room on the disk.
  void MakeSparse(const std::string& name, std::uint64_t size) const {
    // resize_file works only on an existing file, so an empty one is made first; the added length
    // reads as zeros.
    Write(name, "");
    fs::resize_file(Path(name), size);
  }
  // Turns either outcome into text, so one comparison covers both. A successful read of nine bytes
  // gives "<read 9 bytes>", and an unexpected success shows up plainly in the failure message.
  std::string Reason(const std::variant<std::string, FileFailure>& read) const {
    if (const auto* failure = std::get_if<FileFailure>(&read)) return failure->Reason;
    return "<read " + std::to_string(std::get<std::string>(read).size()) + " bytes>";
  }

  fakes::TemporaryFolder dir{"tikirama-disk"};
  DiskFileStore disk;
};

TEST_F(DiskFiles, WhatIsNoRegularFileIsRefusedAtOnceAndNeverReplaced) {
  ASSERT_EQ(::mkfifo(Path("TROPICAL.BAN").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", Path("TIKIR9.WAV"));
  fs::create_directory(Path("CORAL.SAV"));
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = Path("SAFARI.SAV");
  // Must be strictly less: copy() adds no terminator, so the path relies on at least one zero byte
  // of the cleared array staying behind it.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  // Binding is what creates the socket's entry in the folder. Closing the descriptor later does
  // not remove it, so it still counts among the four names at the end.
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  const std::pair<std::string, std::string> cases[] = {
      {"TROPICAL.BAN", "it is a pipe, not a file"},
      {"TIKIR9.WAV", "it is a device, not a file"},
      {"CORAL.SAV", "it is a folder, not a file"},
      {"SAFARI.SAV", "it is a socket, not a file"},
  };
  for (const auto& [name, reason] : cases) {
    EXPECT_TRUE(disk.Exists(Path(name))) << name;
    EXPECT_EQ(Reason(disk.ReadAll(Path(name), MaxSoundFileBytes)), reason) << name;
    EXPECT_EQ(Reason(disk.ReadStart(Path(name), SaveFileSize)), reason) << name;
    // The replace calls return a failure, or nothing when they succeed, so a true value here means
    // the write was refused.
    const auto replaced = disk.ReplaceAll(Path(name), "new");
    ASSERT_TRUE(replaced) << name;
    EXPECT_EQ(replaced->Reason, reason) << name;
    EXPECT_TRUE(disk.ReplaceStart(Path(name), "new")) << name;
  }
  ::close(listener);
  EXPECT_TRUE(fs::is_fifo(Path("TROPICAL.BAN")));
  EXPECT_TRUE(fs::is_symlink(Path("TIKIR9.WAV")));
  EXPECT_EQ(Names().size(), 4u) << "no temporary file is left";
}

TEST_F(DiskFiles, ALinkToARegularFileIsReadAndReplacedThroughTheLink) {
  Write("real.ban", "Reef news");
  fs::create_symlink(Path("real.ban"), Path("CORAL.BAN"));
  EXPECT_EQ(Reason(disk.ReadAll(Path("CORAL.BAN"), MaxBannerFileBytes)), "<read 9 bytes>");
  EXPECT_FALSE(disk.ReplaceAll(Path("CORAL.BAN"), "Fresh news"));
  // The new bytes must land in real.ban. Renaming a new file onto the link's own path would turn
  // the link into a regular file and leave the target with the old text.
  EXPECT_TRUE(fs::is_symlink(Path("CORAL.BAN")));
  EXPECT_EQ(Bytes("real.ban"), "Fresh news");
}

TEST_F(DiskFiles, AFileOverItsLimitIsRefusedBeforeItIsRead) {
  Write("CORAL.BAN", std::string(MaxBannerFileBytes, 'x'));
  Write("SAFARI.BAN", std::string(MaxBannerFileBytes + 1, 'x'));
  // Sparse, so the test needs no 200 MB of disk. Its reason is given in MB, while a file one byte
  // over the banner limit is described in exact bytes.
  MakeSparse("TIKIR0.WAV", 200 * MiB);
  EXPECT_EQ(Reason(disk.ReadAll(Path("CORAL.BAN"), MaxBannerFileBytes)), "<read 65536 bytes>");
  EXPECT_EQ(Reason(disk.ReadAll(Path("SAFARI.BAN"), MaxBannerFileBytes)),
            "it is 65537 bytes long, and the game reads no such file longer than 65536 bytes");
  EXPECT_EQ(Reason(disk.ReadAll(Path("TIKIR0.WAV"), MaxSoundFileBytes)),
            "it is 200 MB long, and the game reads no such file longer than 48 MB");
  // ReadStart looks only at the first SaveFileSize bytes, so the size that made ReadAll refuse
  // this same file does not matter here.
  EXPECT_EQ(Reason(disk.ReadStart(Path("TIKIR0.WAV"), SaveFileSize)), "<read 5170 bytes>");
}

TEST_F(DiskFiles, ReplacingTheStartKeepsWhatFollowsIt) {
  std::string tail;
  // Numbered lines make every part of the tail different, so a block that was lost, repeated or
  // moved would show in the comparison. The loop ends on the size of the tail; `i` only supplies
  // the numbers.
  for (int i = 0; tail.size() < 3 * MiB; ++i) tail += "line " + std::to_string(i) + " of another program\r\n";
  Write("TROPICAL.SAV", std::string(SaveFileSize, 'o') + tail);
  EXPECT_FALSE(disk.ReplaceStart(Path("TROPICAL.SAV"), std::string(SaveFileSize, 'n')));
  EXPECT_EQ(Bytes("TROPICAL.SAV"), std::string(SaveFileSize, 'n') + tail);
  // A file shorter than the new start becomes the new start.
  Write("CORAL.SAV", "short");
  // The file has 5 bytes and the new start 12, so nothing of the old content is left to keep.
  EXPECT_FALSE(disk.ReplaceStart(Path("CORAL.SAV"), "longer start"));
  EXPECT_EQ(Bytes("CORAL.SAV"), "longer start");
}

TEST_F(DiskFiles, AWriteRemovesOnlyItsOwnFilesLeftoversOfOurNaming) {
  // A leftover is the target's full name, then ".tikirama-", then exactly six letters or digits.
  const std::string ours[] = {"TROPICAL.SAV.tikirama-AbC123", "TROPICAL.SAV.tikirama-000000"};
  // Each of these misses the pattern in one way: five or seven characters, a hyphen among the six,
  // no marker, or the name of another file in front.
  const std::string others[] = {"TROPICAL.SAV.tikirama-AbC12",  "TROPICAL.SAV.tikirama-AbC1234",
                                "TROPICAL.SAV.tikirama-AbC-12", "TROPICAL.SAV.backup",
                                "TROPICAL.SAV.AbC123",          "CORAL.SAV.tikirama-AbC123",
                                "TROPICAL.BAN.tikirama-AbC123", "XTROPICAL.SAV.tikirama-AbC123"};
  for (const auto& name : ours) Write(name, "cut short by a kill");
  for (const auto& name : others) Write(name, "not ours");
  // "Folder" and "Link00" do have six fitting characters, so these two are kept for their kind
  // alone: only regular files are cleared away.
  fs::create_directory(Path("TROPICAL.SAV.tikirama-Folder"));
  fs::create_symlink(Path("TROPICAL.SAV.backup"), Path("TROPICAL.SAV.tikirama-Link00"));

  EXPECT_FALSE(disk.ReplaceAll(Path("TROPICAL.SAV"), "saved"));
  std::set<std::string> expected(std::begin(others), std::end(others));
  expected.insert({"TROPICAL.SAV", "TROPICAL.SAV.tikirama-Folder", "TROPICAL.SAV.tikirama-Link00"});
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(Bytes("TROPICAL.SAV"), "saved");
}

TEST_F(DiskFiles, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn) {
  EXPECT_FALSE(disk.ReplaceAll(Path("CORAL.BAN"), "new"));
  // umask can be read only by setting it, so the old value is put back at once. A mask of 022, for
  // example, makes the expected permissions 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(static_cast<mode_t>(fs::status(Path("CORAL.BAN")).permissions()), 0666 & ~mask);
  fs::permissions(Path("CORAL.BAN"), fs::perms(0600));
  EXPECT_FALSE(disk.ReplaceAll(Path("CORAL.BAN"), "newer"));
  EXPECT_EQ(fs::status(Path("CORAL.BAN")).permissions(), fs::perms(0600));
}

// Runs `work` as a user without the right to write in a read-only folder:
// the test's own user, or "nobody" when the tests run as root, who may
// write anywhere. Returns what `work` wrote to the pipe.
template <typename Work>
std::string InReadOnlyFolder(const std::string& folder, Work work) {
  fs::permissions(folder, fs::perms(0555));
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "<no pipe>";
  // The work runs in a child process because giving up root cannot be undone, and the parent still
  // needs its rights to clean up. Changes `work` makes in memory stay in the child; only its
  // returned string comes back.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    // The group goes first, since a process that has given up root may no longer change it. If
    // either step fails the child writes nothing, and the caller gets an empty string.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    const std::string result = work();
    // The child leaves through _exit so that it does not run on into the test program's own
    // cleanup, which belongs to the parent.
    if (::write(pipeEnds[1], result.data(), result.size()) < 0) ::_exit(3);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string result;
  char chunk[512];
  // The parent has closed its own writing end, so the read returns 0 once the child is gone;
  // otherwise it would wait for ever. Reading comes before waitpid so that a long result cannot
  // fill the pipe and block the child.
  for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) result.append(chunk, got);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Gives back the right to write, which is needed to remove the files in the folder afterwards.
  fs::permissions(folder, fs::perms(0755));
  return result;
}

TEST_F(DiskFiles, ASaveInAReadOnlyFolderNamesTheFolder) {
  // Lets another user pass through the outer folder. Otherwise "nobody" might fail to reach
  // "games" at all, and the reason would be a different one.
  fs::permissions(dir.Path(), fs::perms(0755));
  const std::string folder = Path("games");
  fs::create_directory(folder);
  const std::string file = folder + "/TROPICAL.SAV";
  std::ofstream(file, std::ios::binary) << SaveFileImage::New().Bytes();
  // Anyone may write to the file itself, so the refusal can come only from the folder.
  fs::permissions(file, fs::perms(0666));

  const auto messages = InReadOnlyFolder(folder, [&] {
    GameSession session = SessionInTheme(0, folder);
    RecordingMenus menus(session);
    RecordingMessages shown;
    DiskFileStore store;
    SavedGames games(session, menus, menus, shown, store);
    games.SaveGame(3, "Read-only");
    // Row and index change together so that the session stays consistent. The second save goes to
    // CORAL.SAV, which does not exist, so its message must not say that the file was not changed.
    session.ThemeInfo = ThemeTableRow(1);
    session.CurrentTheme = 1;
    games.SaveGame(3, "No file yet");
    std::string all;
    for (const auto& message : shown.shown) all += message.title + ": " + message.text + "\n";
    return all;
  });
  const std::string named = "the folder \"" + folder + "\" does not let the game create files in it";
  EXPECT_EQ(messages,
            "Save Failed: The game could not be saved in \"" + file + "\": " + named +
                " (Permission denied). The file was not changed.\n"
                "Save Failed: The game could not be saved in \"" + folder + "/CORAL.SAV\": " + named +
                " (Permission denied).\n");
  EXPECT_EQ(Names(), std::set<std::string>{"games"});
}

TEST_F(DiskFiles, ASoundLinkedToADeviceOrPipeIsSilenceAtOnce) {
  GameSession session;
  session.AppDir = dir.Path();
  fs::create_symlink("/dev/zero", Path("TIKIR9.WAV"));
  ASSERT_EQ(::mkfifo(Path("TIKIR6.WAV").c_str(), 0644), 0);
  // One byte over the sound limit, to show that the loader turns an overlong file into silence
  // too.
  MakeSparse("TIKIR8.WAV", MaxSoundFileBytes + 1);
  Write("TIKIRG.WAV", "RIFF");
  EXPECT_TRUE(LoadSoundImage(disk, session, "TIKIR9.WAV").empty());
  EXPECT_TRUE(LoadSoundImage(disk, session, "TIKIR6.WAV").empty());
  EXPECT_TRUE(LoadSoundImage(disk, session, "TIKIR8.WAV").empty());
  // Four bytes are not a playable sound, yet they come back as they are: loading does not judge
  // the content.
  EXPECT_EQ(LoadSoundImage(disk, session, "TIKIRG.WAV"), (SoundImage{'R', 'I', 'F', 'F'}));
}

// ------------------------------------------------- the saved games on disk

class SavedGamesOnTheDisk : public DiskFiles {
 protected:
  // The order of these members matters. The folder belongs to the base class and exists already;
  // the menus need the session, and `games` is given all the others, so it comes last and is
  // destroyed first.
  GameSession session = SessionInTheme(0, dir.Path());
  RecordingMenus menus{session};
  RecordingMessages messages;
  SavedGames games{session, menus, menus, messages, disk};
};

TEST_F(SavedGamesOnTheDisk, APipeNamedLikeTheSaveFileIsReportedAtOnce) {
  ASSERT_EQ(::mkfifo(Path("TROPICAL.SAV").c_str(), 0644), 0);
  const auto before = testing::GameState(session);
  EXPECT_TRUE(games.EnsureSaveFile());  // something is there; it is not replaced
  EXPECT_FALSE(games.ReadSlotNames());
  EXPECT_FALSE(games.LoadGame(0));
  EXPECT_FALSE(games.SaveGame(0, "Piped"));
  EXPECT_EQ(testing::GameState(session), before);
  // One message each from ReadSlotNames, LoadGame and SaveGame; EnsureSaveFile adds none. Even the
  // save reports a failed read.
  ASSERT_EQ(messages.shown.size(), 3u);
  for (const auto& shown : messages.shown) {
    EXPECT_NE(shown.text.find("could not be read: it is a pipe, not a file."), std::string::npos) << shown.text;
  }
  EXPECT_TRUE(fs::is_fifo(Path("TROPICAL.SAV")));
}

TEST_F(SavedGamesOnTheDisk, AHugeSaveFileIsReadOnlyAsFarAsItsSlotsAndKeptWholeBySaves) {
  const std::string layout = SaveFileImage::New().Bytes();
  Write("TROPICAL.SAV", layout);
  fs::resize_file(Path("TROPICAL.SAV"), 64 * MiB);  // zeros after the slots
  const auto names = games.ReadSlotNames();
  ASSERT_TRUE(names);
  // Slots are counted from 0 in the code and from 1 in their default names, so index 9 is the
  // tenth.
  EXPECT_EQ((*names)[9], "Game Slot #10");
  ASSERT_TRUE(games.SaveGame(9, "Kept"));
  ASSERT_TRUE(games.LoadGame(9));
  EXPECT_EQ(fs::file_size(Path("TROPICAL.SAV")), 64 * MiB);
  std::ifstream file(Path("TROPICAL.SAV"), std::ios::binary);
  // Filled with question marks so that bytes the read did not deliver cannot pass for the zeros
  // expected behind the slots.
  std::string start(SaveFileSize + 16, '?');
  file.read(start.data(), static_cast<std::streamsize>(start.size()));
  EXPECT_EQ(start.substr(9 * SlotStride, 4), "Kept");
  // Saving to the last slot must leave the nine before it byte for byte as they were.
  EXPECT_EQ(start.substr(0, 9 * SlotStride), layout.substr(0, 9 * SlotStride));
  EXPECT_EQ(start.substr(SaveFileSize), std::string(16, '\0'));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tikirama
