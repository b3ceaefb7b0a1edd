// What FluidSynth holds once it is open: with the whole SoundFont, and with
// the SoundFont cut down to the instruments of the game's nine songs. Each
// is measured in a process of its own, right after the Open, as the
// proportional and resident sets of /proc/self/smaps_rollup.
//
// Usage: tikirama-music-bank-bench   (from the program's folder)

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FluidSynthesizer.h"
#include "SongInstruments.h"
#include "GameSession.h"
#include "MusicPlayer.h"
#include "ThemeInfo.h"
#include "fakes/LocalFileStore.h"

namespace {

using namespace tikirama;

struct Sets {
  double pssMb = 0;
  double rssMb = 0;
};

Sets Measure() {
  Sets sets;
  std::ifstream rollup("/proc/self/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    const auto kb = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
    if (line.starts_with("Pss:")) sets.pssMb = kb();
    if (line.starts_with("Rss:")) sets.rssMb = kb();
  }
  return sets;
}

// Opens FluidSynth for `repertoire` (every instrument when empty) in a
// child process and prints what the Open added.
bool Report(const char* what, const std::vector<std::string>& repertoire) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const fakes::LocalFileStore files;
    const auto instruments = InstrumentsOfSongs(files, repertoire);
    FluidSynthesizer synth;
    const Sets before = Measure();
    const bool opened = synth.Open(instruments);
    const Sets after = Measure();
    std::printf("%-40s %zu instruments: PSS %+.1f MB (%.1f MB), RSS %+.1f MB (%.1f MB)%s\n", what, instruments.size(),
                after.pssMb - before.pssMb, after.pssMb, after.rssMb - before.rssMb, after.rssMb,
                opened ? "" : "  -- did not open");
    std::fflush(stdout);
    _exit(opened ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int, char** argv) {
  const auto folder = std::filesystem::absolute(argv[0]).parent_path();
  std::vector<std::string> songs;
  for (int theme = 0; theme < ThemeCount; ++theme) {
    for (int song = 0; song < MusicPlayer::SongsPerTheme; ++song)
      songs.push_back((folder / (SongBaseName(theme, song) + ".MID")).string());
  }
  bool ok = Report("the whole SoundFont:", {});
  ok = Report("the SoundFont cut down to the songs:", songs) && ok;
  return ok ? 0 : 1;
}
