/*
 * Turns a song score into the tracks of a MIDI file. The chords of a section become spans of
 * ticks; its melodies and layered patterns then become notes, which gather unsorted in one
 * TrackBuilder per part at ticks counted from the start of the song. ArrangeSong walks the
 * sections in order, adds the names, tempo and controller settings at tick 0 only afterwards, and
 * leaves it to Finish to put each track in order. Malformed text surfaces as an exception, so no
 * partly arranged file is returned.
 */
#include "SongArrangement.h"

#include <algorithm>
#include <stdexcept>

#include "GeneralMidi.h"

namespace tikirama {
namespace {

// Events of one track before they are put in order. At the same tick the
// set-up comes first and a note is released before the next one starts, so a
// repeated note is struck again rather than cut off.
enum class EventOrder { Meta, Setup, NoteOff, NoteOn };

struct PendingEvent {
  // Absolute, counted from the start of the song; it is not a delta time.
  std::uint32_t tick;
  EventOrder order;
  std::vector<std::uint8_t> message;
};

class TrackBuilder {
 public:
  // Puts the MetaEvent byte and the type in front of the data. The message carries no length
  // field.
  void Meta(std::uint8_t type, std::vector<std::uint8_t> data) {
    data.insert(data.begin(), {MetaEvent, type});
    events_.push_back({0, EventOrder::Meta, std::move(data)});
  }

  void Name(const std::string& name) { Meta(MetaTrackName, {name.begin(), name.end()}); }

  void Setup(std::vector<std::uint8_t> message) { events_.push_back({0, EventOrder::Setup, std::move(message)}); }

  // The channel must be 0..15, because it is merged into the low four bits of the status byte.
  // Velocity is kept at 1 or more, since MIDI reads a note-on with velocity 0 as a note-off.
  void Note(int channel, int start, int length, int key, int velocity) {
    const auto status = static_cast<std::uint8_t>(channel);
    const auto k = static_cast<std::uint8_t>(std::clamp(key, 0, 127));
    const auto v = static_cast<std::uint8_t>(std::clamp(velocity, 1, 127));
    events_.push_back({static_cast<std::uint32_t>(start), EventOrder::NoteOn, {static_cast<std::uint8_t>(0x90 | status), k, v}});
    events_.push_back(
        {static_cast<std::uint32_t>(start + length), EventOrder::NoteOff, {static_cast<std::uint8_t>(0x80 | status), k, 0}});
  }

  // Sorts by tick, then by EventOrder. The sort is stable, so events of the same tick and kind
  // stay in the order they were added. The messages are moved out, so call this once, after the
  // last event.
  SmfTrack Finish(std::uint32_t endTick) {
    std::ranges::stable_sort(events_, [](const PendingEvent& a, const PendingEvent& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    SmfTrack track;
    for (auto& e : events_) track.events.push_back({e.tick, std::move(e.message)});
    track.endTick = endTick;
    return track;
  }

 private:
  std::vector<PendingEvent> events_;
};

// A stretch of a section ruled by one chord, in ticks from the start of the section.
struct ChordSpan {
  int start;
  int length;
  int degree;  // 1..7
};

// Each word is one bar, shared equally by its degrees. "1 2+5" gives degree 1 at 0 for 1920 ticks,
// degree 2 at 1920 for 960 and degree 5 at 2880 for 960.
std::vector<ChordSpan> ParseChords(const Section& section) {
  std::vector<ChordSpan> spans;
  int barStart = 0;
  std::size_t i = 0;
  const std::string& text = section.chords;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::vector<int> degrees;
    while (i < text.size() && text[i] != ' ') {
      if (text[i] == '+') {
        ++i;
        continue;
      }
      if (text[i] < '1' || text[i] > '7') throw std::invalid_argument("not a chord in section " + section.name + ": " + text);
      degrees.push_back(text[i++] - '0');
    }
    const int count = static_cast<int>(degrees.size());
    for (int d = 0; d < count; ++d) spans.push_back({barStart + d * BarTicks / count, BarTicks / count, degrees[d]});
    barStart += BarTicks;
  }
  return spans;
}

// Counts from the start of the last span, so a split bar counts once: a last span at 2880 gives
// 2880 / 1920 + 1 = 2 bars.
int BarsOf(const std::vector<ChordSpan>& chords) { return chords.empty() ? 0 : (chords.back().start / BarTicks) + 1; }

// The tick counts from the start of the section, and a tick on a boundary belongs to the later
// chord. The list must not be empty; ArrangeSection rejects such a section first.
int ChordAt(const std::vector<ChordSpan>& chords, int tick) {
  for (const auto& span : chords) {
    if (tick >= span.start && tick < span.start + span.length) return span.degree;
  }
  return chords.back().degree;
}

// Shifts by whole octaves until the note lies in low..low+11; 67 with low 48 becomes 55.
int FoldInto(int note, int low) {
  while (note < low) note += 12;
  while (note >= low + 12) note -= 12;
  return note;
}

// Chords are stacked in thirds, so each member lies two scale steps above the one before. In C
// major from 60, the fifth on degree 6 is 76 over the root 69. With low 48, Close folds it to 52,
// while FromRoot folds the root to 57 and puts the fifth seven semitones above, at 64.
int ChordNote(Key key, int degree, ChordTone tone, const BandPart& part) {
  const int root = ScaleNote(key, degree - 1);
  const int member = ScaleNote(key, degree - 1 + 2 * tone.member);
  const int placed = part.voicing == Voicing::Close ? FoldInto(member, part.low) : FoldInto(root, part.low) + (member - root);
  // The octave is added after folding, so a marked member can leave the octave that starts at
  // `low`.
  return placed + 12 * tone.octave;
}

// Downbeats a little louder than the other beats, and those louder than the
// steps between them: the same lift a player gives the bar.
int Accent(int tick) {
  if (tick % BarTicks == 0) return 8;
  if (tick % TicksPerQuarter == 0) return 3;
  return 0;
}

// Shortens the written length to leave a gap before the next note: a quarter of 480 ticks at 90
// percent sounds for 432. The floor of 30 ticks keeps very short steps audible.
int Sounding(const BandPart& part, int length) { return std::max(30, length * part.gatePercent / 100); }

bool PlaysInBar(Repeat repeat, int bar, int bars) {
  switch (repeat) {
    case Repeat::EveryBar: return true;
    case Repeat::FirstBar: return bar == 0;
    case Repeat::LastBar: return bar == bars - 1;
  }
  return true;
}

void ArrangeSection(const SongScore& song, const Section& section, int sectionStart, std::vector<TrackBuilder>& tracks) {
  const auto chords = ParseChords(section);
  const int bars = BarsOf(chords);
  if (bars == 0) throw std::invalid_argument("section without chords: " + section.name);

  for (const auto& line : section.lines) {
    // at() throws on a bad part index, which guards the unchecked tracks[line.part] below;
    // `tracks` has one builder per part.
    const BandPart& part = song.parts.at(line.part);
    if (BarCount(line.melody) != bars) throw std::invalid_argument("melody does not fill section " + section.name);
    for (const auto& n : ParseMelody(line.melody, song.key, BarTicks)) {
      tracks[line.part].Note(part.channel, sectionStart + n.start, Sounding(part, n.length), n.key + part.transpose + line.transpose,
                             part.velocity + Accent(n.start));
    }
  }

  for (const auto& layer : section.layers) {
    const BandPart& part = song.parts.at(layer.part);
    for (int bar = 0; bar < bars; ++bar) {
      if (!PlaysInBar(layer.repeat, bar, bars)) continue;
      const int barStart = bar * BarTicks;
      if (layer.drum != 0) {
        for (const auto& hit : ParseDrumPattern(layer.pattern, BarTicks)) {
          // Drum hits are capped at an eighth note, and the part's velocity acts as a percentage:
          // a loud hit of 110 in a part of 90 becomes 99. Gate, transpose and accents do not apply
          // to them.
          tracks[layer.part].Note(part.channel, sectionStart + barStart + hit.start, std::min(hit.length, TicksPerQuarter / 2),
                                  layer.drum, hit.velocity * part.velocity / 100);
        }
        continue;
      }
      for (const auto& step : ParseChordPattern(layer.pattern, BarTicks)) {
        // The chord is looked up where the step starts, so a step held across a chord change keeps
        // its first chord.
        const int degree = ChordAt(chords, barStart + step.start);
        for (const auto& tone : step.tones) {
          tracks[layer.part].Note(part.channel, sectionStart + barStart + step.start, Sounding(part, step.length),
                                  ChordNote(song.key, degree, tone, part), part.velocity + Accent(step.start));
        }
      }
    }
  }
}

// The tail counts in the length, so both the end of the tracks and SongSeconds include the closing
// silence.
int SongTicks(const SongScore& song) {
  int ticks = 0;
  for (const auto& section : song.sections) ticks += BarsOf(ParseChords(section)) * BarTicks;
  return ticks + song.tailBeats * TicksPerQuarter;
}

}  // namespace

SmfFile ArrangeSong(const SongScore& song) {
  std::vector<TrackBuilder> tracks(song.parts.size());
  int sectionStart = 0;
  for (const auto& section : song.sections) {
    ArrangeSection(song, section, sectionStart, tracks);
    sectionStart += BarsOf(ParseChords(section)) * BarTicks;
  }
  const auto endTick = static_cast<std::uint32_t>(SongTicks(song));

  SmfFile file;
  file.format = 1;
  file.ticksPerQuarter = TicksPerQuarter;

  TrackBuilder conductor;
  conductor.Name(song.title);
  // Microseconds per quarter note, as MIDI stores tempo: 100 beats a minute gives 600000, written
  // as the bytes 09 27 C0. The three bytes can hold it from 4 beats a minute up.
  const std::uint32_t tempo = 60'000'000 / song.beatsPerMinute;
  conductor.Meta(MetaTempo, {static_cast<std::uint8_t>(tempo >> 16), static_cast<std::uint8_t>(tempo >> 8),
                             static_cast<std::uint8_t>(tempo)});
  // The denominator is stored as a power of two, so 4, 2 means 4/4; then come 24 MIDI clocks per
  // metronome click and 8 thirty-second notes per quarter.
  conductor.Meta(MetaTimeSignature, {4, 2, 24, 8});
  // The tempo track has to come first in a format 1 file.
  file.tracks.push_back(conductor.Finish(endTick));

  for (std::size_t p = 0; p < song.parts.size(); ++p) {
    const BandPart& part = song.parts[p];
    const auto channel = static_cast<std::uint8_t>(part.channel);
    TrackBuilder& track = tracks[p];
    // The notes are already in the builder, but Finish sorts the name and the set-up ahead of
    // those at tick 0.
    track.Name(part.name);
    if (part.channel != gm::DrumChannel) track.Setup({static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(part.program)});
    track.Setup({static_cast<std::uint8_t>(0xB0 | channel), 7, static_cast<std::uint8_t>(part.volume)});
    track.Setup({static_cast<std::uint8_t>(0xB0 | channel), 10, static_cast<std::uint8_t>(part.pan)});
    track.Setup({static_cast<std::uint8_t>(0xB0 | channel), 91, static_cast<std::uint8_t>(part.reverb)});
    file.tracks.push_back(track.Finish(endTick));
  }
  return file;
}

double SongSeconds(const SongScore& song) {
  // The cast comes before the division so that part beats are kept: 1920 ticks at 120 beats a
  // minute last 2 seconds.
  return SongTicks(song) / static_cast<double>(TicksPerQuarter) * 60.0 / song.beatsPerMinute;
}

}  // namespace tikirama
