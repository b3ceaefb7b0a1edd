// The Standard MIDI File writer of the song tool against the game's reader,
// and the timeline the sequencer plays from.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SmfReader.h"
#include "SmfWriter.h"
#include "SongTimeline.h"

namespace tikirama {
namespace {

using Bytes = std::vector<std::uint8_t>;

SmfEvent Tempo(std::uint32_t tick, int microsPerQuarter) {
  return {tick,
          {MetaEvent, MetaTempo, static_cast<std::uint8_t>(microsPerQuarter >> 16),
           static_cast<std::uint8_t>(microsPerQuarter >> 8), static_cast<std::uint8_t>(microsPerQuarter)}};
}

SmfFile TwoTrackSong() {
  SmfFile file;
  file.format = 1;
  file.ticksPerQuarter = 480;
  SmfTrack conductor;
  conductor.events = {{0, {MetaEvent, MetaTrackName, 'T', 'e', 's', 't'}}, Tempo(0, 500000), Tempo(960, 250000)};
  conductor.endTick = 1920;
  SmfTrack piano;
  piano.events = {
      {0, {0xC0, 12}},
      {0, {0x90, 60, 100}},
      {200, {0x90, 64, 90}},     // running status: same status as before
      {480, {0x80, 60, 0}},
      {480, {0x80, 64, 0}},
      {20000, {0xE0, 0, 64}},    // a delta that needs three bytes
      {20000, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
      {20010, {0x90, 67, 80}},   // after a system exclusive message the status is written again
  };
  piano.endTick = 20400;
  file.tracks = {conductor, piano};
  return file;
}

TEST(SmfFileTest, WrittenFileReadsBackUnchanged) {
  const SmfFile song = TwoTrackSong();
  const auto read = ReadSmf(WriteSmf(song));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, song);
}

TEST(SmfFileTest, WriterUsesRunningStatusAndVariableLengthDeltas) {
  SmfFile file;
  file.ticksPerQuarter = 96;
  SmfTrack track;
  track.events = {{0, {0x90, 60, 100}}, {0, {0x90, 64, 100}}, {200, {0x80, 60, 0}}, {200, {0x80, 64, 0}}};
  track.endTick = 16584;  // 200 + 16384: the end-of-track delta needs three bytes
  file.tracks = {track};

  const Bytes expected = {
      'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96,   // header: format 1, one track, 96 ticks
      'M', 'T', 'r', 'k', 0, 0, 0, 21,
      0x00, 0x90, 60, 100,                                 // note on
      0x00, 64, 100,                                       // running status
      0x81, 0x48, 0x80, 60, 0,                             // delta 200 in two bytes, new status
      0x00, 64, 0,
      0x81, 0x80, 0x00, 0xFF, 0x2F, 0x00,                  // delta 16384 in three bytes, end of track
  };
  EXPECT_EQ(WriteSmf(file), expected);
}

TEST(SmfFileTest, ReaderAcceptsRunningStatusAfterAMetaEvent) {
  // Some writers keep the running status across meta events; the reader must
  // not stumble over such files.
  const Bytes bytes = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                       'M', 'T', 'r', 'k', 0, 0, 0, 16,
                       0x00, 0x91, 62, 70,
                       0x10, 0xFF, 0x01, 0x01, 'x',
                       0x10, 62, 0,
                       0x00, 0xFF, 0x2F, 0x00};
  const auto file = ReadSmf(bytes);
  ASSERT_TRUE(file.has_value());
  ASSERT_EQ(file->tracks.size(), 1u);
  const auto& events = file->tracks[0].events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2], (SmfEvent{32, {0x91, 62, 0}}));
  EXPECT_EQ(file->tracks[0].endTick, 32u);
}

TEST(SmfFileTest, ReaderRejectsWhatIsNotAPlayableFile) {
  const Bytes good = WriteSmf(TwoTrackSong());
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes badId = good;
  badId[0] = 'R';
  Bytes smpteDivision = good;
  smpteDivision[12] = 0xE2;
  Bytes format2 = good;
  format2[9] = 2;
  Bytes cutInTrack(good.begin(), good.end() - 10);
  Bytes moreTracksThanChunks = good;
  moreTracksThanChunks[11] = 3;
  const Case cases[] = {
      {"empty", {}},
      {"not a MIDI header", badId},
      {"SMPTE time division", smpteDivision},
      {"format 2", format2},
      {"cut inside a track", cutInTrack},
      {"a track chunk missing", moreTracksThanChunks},
      {"data byte without status",
       {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0x00, 60, 100, 0x00}},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadSmf(c.bytes).has_value()) << c.what;
}

TEST(SmfFileTest, TimelineFollowsTempoChangesAcrossTracks) {
  const SongTimeline timeline = MakeTimeline(TwoTrackSong());
  // 480 ticks a quarter: 0.5 s a quarter up to tick 960, then 0.25 s.
  ASSERT_GE(timeline.messages.size(), 6u);
  EXPECT_EQ(timeline.messages[0].micros, 0);                  // program change
  EXPECT_EQ(timeline.messages[2].micros, 200 * 500000 / 480);  // second note on
  EXPECT_EQ(timeline.messages[3].micros, 500000);              // note off at tick 480
  EXPECT_EQ(timeline.messages[5].micros, 1000000 + (20000 - 960) * 250000LL / 480);
  EXPECT_EQ(timeline.lengthMicros, 1000000 + (20400 - 960) * 250000LL / 480);
  // Meta events and system exclusive messages are not for the synthesizer.
  for (const auto& m : timeline.messages) {
    EXPECT_GE(m.bytes[0], 0x80);
    EXPECT_LT(m.bytes[0], 0xF0);
  }
  EXPECT_EQ(timeline.messages.back().bytes, (std::array<std::uint8_t, 3>{0x90, 67, 80}));
}

TEST(SmfFileTest, TimelineWithoutTempoPlaysAtOneHundredTwentyBeatsAMinute) {
  SmfFile file;
  file.ticksPerQuarter = 100;
  SmfTrack track;
  track.events = {{300, {0x90, 60, 1}}};
  track.endTick = 400;
  file.tracks = {track};
  const SongTimeline timeline = MakeTimeline(file);
  ASSERT_EQ(timeline.messages.size(), 1u);
  EXPECT_EQ(timeline.messages[0].micros, 1500000);
  EXPECT_EQ(timeline.lengthMicros, 2000000);
}

// A song of one track at the slowest tempo a file can state (0xFFFFFF
// microseconds a quarter, one tick a quarter) with one note at `noteTick`.
SmfFile SlowSong(std::uint32_t noteTick) {
  SmfFile file;
  file.ticksPerQuarter = 1;
  SmfTrack track;
  track.events = {Tempo(0, 0xFFFFFF), {noteTick, {0x90, 60, 100}}};
  track.endTick = noteTick;
  file.tracks = {track};
  return file;
}

TEST(SmfFileTest, ReaderRefusesASongLongerThanAnHour) {
  // 214 quarters of 16.777215 s last 3590 s; 215 last 3607 s.
  const auto justUnder = ReadSmf(WriteSmf(SlowSong(214)));
  ASSERT_TRUE(justUnder.has_value());
  EXPECT_EQ(MakeTimeline(*justUnder).lengthMicros, 214LL * 0xFFFFFF);
  EXPECT_FALSE(ReadSmf(WriteSmf(SlowSong(215))).has_value());
  // A note years into the song, whose time in samples would not fit 64 bits.
  EXPECT_FALSE(ReadSmf(WriteSmf(SlowSong(0xFFFFFFF0u))).has_value());
}

TEST(SmfFileTest, ReaderRefusesATrackWhoseTicksPassThirtyTwoBits) {
  // At a microsecond a quarter and 32767 ticks a quarter, 2^32 ticks last
  // only 131 s: the song is short, but its ticks would wrap to the start.
  Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01};
  for (int i = 0; i < 17; ++i) track.insert(track.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 100});
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  Bytes bytes = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x7F, 0xFF, 'M', 'T', 'r', 'k', 0, 0, 0,
                 static_cast<std::uint8_t>(track.size())};
  bytes.insert(bytes.end(), track.begin(), track.end());
  EXPECT_FALSE(ReadSmf(bytes).has_value());

  // Sixteen such deltas stay within 32 bits and read.
  Bytes fewer = bytes;
  fewer.erase(fewer.begin() + 22 + 7, fewer.begin() + 22 + 14);
  fewer[21] = static_cast<std::uint8_t>(track.size() - 7);
  const auto file = ReadSmf(fewer);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->tracks[0].endTick, 16u * 0x0FFFFFFF);
}

}  // namespace
}  // namespace tikirama
