/*
 * Flattens the tracks of a parsed file into one list ordered by tick, then walks it with a clock
 * that turns ticks into microseconds. The clock holds only the current tempo segment, so events
 * must reach it in tick order. The timeline and the bare length share the same merge and clock and
 * therefore agree.
 */
#include "SongTimeline.h"

#include <algorithm>

namespace tikirama {
namespace {

// An event of any track, with the place it had in the file so that events of
// the same tick keep their written order (tempo track first).
struct MergedEvent {
  std::uint32_t tick;
  std::size_t track;
  std::size_t index;
  const SmfEvent* event;
};

// Exactly five bytes are required, FF 51 and three of tempo, so TempoOf can index up to 4
// unchecked.
bool IsTempo(const SmfEvent& e) {
  return e.message.size() == 5 && e.message[0] == MetaEvent && e.message[1] == MetaTempo;
}

// Converts ticks to microseconds one tempo segment at a time.
class TempoClock {
 public:
  explicit TempoClock(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}

  // `tick` must not lie before the segment's start, or the unsigned difference wraps. With 480
  // ticks per quarter at 500000 microseconds, 240 ticks into the segment add 250000.
  std::int64_t MicrosAt(std::uint32_t tick) const {
    return segmentMicros_ + static_cast<std::int64_t>(tick - segmentTick_) * microsPerQuarter_ / ticksPerQuarter_;
  }

  void ChangeTempo(std::uint32_t tick, int microsPerQuarter) {
    // The time up to here must be fixed with the old tempo and old start before either is
    // replaced.
    segmentMicros_ = MicrosAt(tick);
    segmentTick_ = tick;
    microsPerQuarter_ = microsPerQuarter;
  }

 private:
  int ticksPerQuarter_;
  std::uint32_t segmentTick_ = 0;
  std::int64_t segmentMicros_ = 0;
  std::int64_t microsPerQuarter_ = DefaultMicrosPerQuarter;
};

// Every event of every track in playing order, and the tick where the song ends.
struct MergedSong {
  std::vector<MergedEvent> events;
  std::uint32_t endTick = 0;
};

MergedSong Merge(const SmfFile& file) {
  MergedSong song;
  for (std::size_t t = 0; t < file.tracks.size(); ++t) {
    const auto& events = file.tracks[t].events;
    // The entries point into `file`, which has to outlive the merged song.
    for (std::size_t i = 0; i < events.size(); ++i) song.events.push_back({events[i].tick, t, i, &events[i]});
    song.endTick = std::max(song.endTick, file.tracks[t].endTick);
  }
  std::sort(song.events.begin(), song.events.end(), [](const MergedEvent& a, const MergedEvent& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    if (a.track != b.track) return a.track < b.track;
    return a.index < b.index;
  });
  if (!song.events.empty()) song.endTick = std::max(song.endTick, song.events.back().tick);
  return song;
}

// Big-endian microseconds per quarter: 07 A1 20 gives 500000.
int TempoOf(const SmfEvent& e) { return (e.message[2] << 16) | (e.message[3] << 8) | e.message[4]; }

}  // namespace

SongTimeline MakeTimeline(const SmfFile& file) {
  const MergedSong merged = Merge(file);
  SongTimeline timeline;
  TempoClock clock(file.ticksPerQuarter);
  for (const auto& m : merged.events) {
    const auto& message = m.event->message;
    if (IsTempo(*m.event)) {
      clock.ChangeTempo(m.tick, TempoOf(*m.event));
      continue;
    }
    // Only channel messages of up to three bytes go to the synthesizer; other meta events and
    // system exclusive data are dropped.
    if (message.empty() || message[0] < 0x80 || message[0] >= 0xF0 || message.size() > 3) continue;
    TimedMessage timed;
    timed.micros = clock.MicrosAt(m.tick);
    timed.size = static_cast<int>(message.size());
    std::copy(message.begin(), message.end(), timed.bytes.begin());
    timeline.messages.push_back(timed);
  }
  timeline.lengthMicros = clock.MicrosAt(merged.endTick);
  return timeline;
}

std::int64_t SongLengthMicros(const SmfFile& file) {
  const MergedSong merged = Merge(file);
  TempoClock clock(file.ticksPerQuarter);
  for (const auto& m : merged.events) {
    if (IsTempo(*m.event)) clock.ChangeTempo(m.tick, TempoOf(*m.event));
  }
  return clock.MicrosAt(merged.endTick);
}

}  // namespace tikirama
