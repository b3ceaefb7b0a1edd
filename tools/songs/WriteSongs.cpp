// Writes the game's nine songs, TIKIR00.MID to TIKIR22.MID (theme digit, song
// digit), into the folder named on the command line. The build runs it; every
// run writes the same bytes.

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "SmfWriter.h"
#include "ThemeSongs.h"

namespace {

// The player moves on to the next song when one ends; songs much shorter or
// longer than this would make the music feel restless or stuck.
constexpr double ShortestSong = 45.0;
constexpr double LongestSong = 90.0;

bool WriteSong(const tikirama::SongScore& song, const std::string& path) {
  const double seconds = tikirama::SongSeconds(song);
  if (seconds < ShortestSong || seconds > LongestSong) {
    std::fprintf(stderr, "%s: \"%s\" lasts %.1f s\n", path.c_str(), song.title.c_str(), seconds);
    return false;
  }
  const auto bytes = tikirama::WriteSmf(tikirama::ArrangeSong(song));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  try {
    const std::vector<tikirama::SongScore> themes[] = {tikirama::IslandSongs(), tikirama::ReefSongs(),
                                                      tikirama::SavannaSongs()};
    for (int theme = 0; theme < 3; ++theme) {
      for (int song = 0; song < 3; ++song) {
        const std::string path = folder + "/TIKIR" + std::to_string(theme) + std::to_string(song) + ".MID";
        if (!WriteSong(themes[theme].at(song), path)) {
          std::fprintf(stderr, "could not write %s\n", path.c_str());
          return 1;
        }
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a song is written wrongly: %s\n", e.what());
    return 1;
  }
  return 0;
}
