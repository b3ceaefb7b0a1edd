#pragma once

#include <string>
#include <vector>

#include "SongNotation.h"
#include "StandardMidiFile.h"

namespace tikirama {

inline constexpr int TicksPerQuarter = 480;
inline constexpr int BarTicks = 4 * TicksPerQuarter;  // every song is in 4/4

// How a part places the members of the bar's chord.
enum class Voicing {
  Close,      // every member folded into the octave from `low` up: smooth comping
  FromRoot,   // the root folded into that octave, the other members above it: bass lines, arpeggios
};

// One instrument of a song, on its own track and channel.
struct BandPart {
  std::string name;
  int channel = 0;
  int program = 0;       // General MIDI program; ignored on the drum channel
  int volume = 100;      // controller 7
  int pan = 64;          // controller 10
  int reverb = 40;       // controller 91
  int velocity = 90;     // before the accents of the beat
  int transpose = 0;     // semitones added to melody notes
  int low = 48;          // lowest note of the chord octave
  Voicing voicing = Voicing::Close;
  int gatePercent = 90;  // how much of each written length sounds
};

enum class Repeat { EveryBar, FirstBar, LastBar };

// A one-bar pattern a part plays over a section: chord members, or hits of
// one drum when `drum` names its key.
struct Layer {
  int part = 0;
  std::string pattern;
  int drum = 0;
  Repeat repeat = Repeat::EveryBar;
};

// A melody a part plays through a section.
struct Line {
  int part = 0;
  std::string melody;
  int transpose = 0;  // semitones added on top of the part's own transpose
};

struct Section {
  std::string name{};
  // One chord a bar, as the scale degree it stands on ("1 5 6 4"); "2+5"
  // splits a bar between two chords.
  std::string chords{};
  std::vector<Layer> layers{};
  std::vector<Line> lines{};
};

struct SongScore {
  std::string title;
  int beatsPerMinute = 100;
  Key key;
  std::vector<BandPart> parts;
  std::vector<Section> sections;
  int tailBeats = 4;  // silence after the last bar, for the last notes to ring out
};

// The song as a format 1 file: a tempo track, then one track per part.
// Throws std::invalid_argument when a text of the song is malformed or a
// melody does not fit its section.
SmfFile ArrangeSong(const SongScore& song);
double SongSeconds(const SongScore& song);

}  // namespace tikirama
