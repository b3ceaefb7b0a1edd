// The nine generated songs: MIDI files of the right length that play notes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SmfReader.h"
#include "SmfWriter.h"
#include "SongTimeline.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;

const fs::path SongFolder{TIKIRAMA_BIN_DIR};

// Reads the raw bytes, as these iterators skip no white space. A file that can't be opened gives
// an empty vector.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SongNames() {
  std::vector<std::string> names;
  for (char theme : {'0', '1', '2'}) {
    for (char song : {'0', '1', '2'}) names.push_back(std::string("TIKIR") + theme + song + ".MID");
  }
  return names;
}

TEST(GeneratedSongsTest, EverySongIsAMidiFileOfFortyFiveToNinetySeconds) {
  for (const auto& name : SongNames()) {
    const auto path = SongFolder / name;
    ASSERT_TRUE(fs::exists(path)) << name;
    const auto file = ReadSmf(FileBytes(path));
    ASSERT_TRUE(file.has_value()) << name;
    EXPECT_EQ(file->format, 1) << name;
    const SongTimeline timeline = MakeTimeline(*file);
    const double seconds = timeline.lengthMicros / 1e6;
    EXPECT_GE(seconds, 45.0) << name;
    EXPECT_LE(seconds, 90.0) << name;

    // Every song chooses its instruments and plays notes on them, drums included.
    bool programChange = false, melodicNote = false, drumNote = false;
    for (const auto& m : timeline.messages) {
      programChange |= (m.bytes[0] & 0xF0) == 0xC0;
      // A note on with velocity 0 counts as a note off, so it proves nothing here. The conditional
      // picks one of the two flags itself and sets it: status 0x99 is channel 9 and sets drumNote,
      // 0x90 sets melodicNote.
      if ((m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0) ((m.bytes[0] & 0x0F) == 9 ? drumNote : melodicNote) = true;
    }
    EXPECT_TRUE(programChange && melodicNote && drumNote) << name;
  }
}

TEST(GeneratedSongsTest, SongsOfOneThemeDiffer) {
  const auto names = SongNames();
  // Compares each of the 36 pairs of the nine songs, across themes as well as within one. Two
  // missing files would both read as empty and fail as equal.
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      EXPECT_NE(FileBytes(SongFolder / names[i]), FileBytes(SongFolder / names[j])) << names[i] << " " << names[j];
    }
  }
}

}  // namespace
}  // namespace tikirama
