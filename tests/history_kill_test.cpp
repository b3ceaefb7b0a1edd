// A play history rewritten on the Linux disk and killed at any moment of the
// rewrite: the file is the old one or the new one, whole, never a mix.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "DiskFileStore.h"
#include "FileLimits.h"
#include "HistoryFile.h"
#include "fakes/TemporaryFolder.h"

namespace tikirama {
namespace {

std::vector<PlayRecord> Plays(int count, Cents credits) {
  std::vector<PlayRecord> plays(static_cast<std::size_t>(count));
  for (PlayRecord& play : plays) play.Spin.CreditsAfter = credits;
  return plays;
}

TEST(HistoryKill, AKilledRewriteLeavesTheOldFileOrTheNewOneWhole) {
  fakes::TemporaryFolder folder("tikirama-history-kill");
  GameSession s;
  s.AppDir = folder.Path();
  const std::string path = HistoryFilePath(s, 0);
  const std::string older = HistoryFileBytes(Plays(3, 100));
  const std::string newer = HistoryFileBytes(Plays(KeptPlays, 200));
  DiskFileStore disk;
  ASSERT_FALSE(disk.ReplaceAll(path, older));

  std::mt19937 random(21);
  for (int round = 0; round < 40; ++round) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The writer rewrites the file without end, from one content to the
      // other, and says so once the first rewrite is done.
      ::close(started[0]);
      DiskFileStore writer;
      for (bool next = true, told = false;; next = !next) {
        if (writer.ReplaceAll(path, next ? newer : older)) ::_exit(1);
        if (!told && ::write(started[1], "w", 1) == 1) told = true;
      }
    }
    ::close(started[1]);
    char signal = 0;
    ASSERT_EQ(::read(started[0], &signal, 1), 1);
    ::close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed before the kill";

    const auto bytes = disk.ReadAll(path, MaxHistoryFileBytes);
    ASSERT_TRUE(std::holds_alternative<std::string>(bytes)) << "round " << round;
    const std::string& found = std::get<std::string>(bytes);
    ASSERT_TRUE(found == older || found == newer) << "round " << round << ": " << found.size() << " bytes";
    ASSERT_TRUE(std::holds_alternative<std::vector<PlayRecord>>(ReadHistoryFile(found, 0)));
  }
}

}  // namespace
}  // namespace tikirama
