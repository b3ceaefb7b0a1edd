#pragma once

#include <string_view>
#include <vector>

namespace tikirama {

// The written form of the songs. Every text covers whole bars; within a bar
// the steps share the bar equally, so eight steps are eighth notes, twelve are
// triplets, one is a whole note.
//
// Melody (bars separated by "|", steps by spaces): a scale degree 1..7, with
// "#" or "b" in front to raise or lower it a semitone and "'" or "," after it
// for each octave up or down; "-" holds the note before; "." is a rest.
//   "5 - 3 1 | 2 - - ." = sol (held), mi, do, then re for three steps.
//
// Chord pattern (one bar, steps by spaces): which members of the bar's chord
// sound: "1" root, "3" third, "5" fifth, "7" seventh, "8" root an octave up;
// several digits sound together; "'" or "," after a digit move it an octave;
// "c" is "135". "-" holds, "." rests.  "1 . 5, . 8 - 5 ." is a bass line.
//
// Drum pattern (one bar, one character a step, spaces ignored): "x" loud,
// "o" medium, "g" ghost note, "." nothing.  "x...o...x.x.o..."

enum class Mode { Major, Minor, Dorian, Mixolydian };

struct Key {
  int tonic = 60;  // MIDI note of degree 1 in the middle register
  Mode mode = Mode::Major;
};

// MIDI note of the scale step `step` counted from the tonic (0 = tonic,
// 7 = the tonic an octave up, -1 = the leading tone below).
int ScaleNote(Key key, int step);

// A note or chord placed inside the text it came from, in ticks.
struct WrittenNote {
  int start = 0;
  int length = 0;
  int key = 0;  // MIDI note; 0 for drum hits, whose key the layer names
  int velocity = 0;
};

// A chord member of a pattern: which member (0 root, 1 third, 2 fifth, 3
// seventh) and how many octaves away.
struct ChordTone {
  int member = 0;
  int octave = 0;
};

struct PatternStep {
  int start = 0;
  int length = 0;
  std::vector<ChordTone> tones;
};

// The parsers throw std::invalid_argument with the offending text, so a typing
// error in a song stops the build instead of writing a wrong file.
std::vector<WrittenNote> ParseMelody(std::string_view text, Key key, int barTicks);
int BarCount(std::string_view melody);
std::vector<PatternStep> ParseChordPattern(std::string_view text, int barTicks);
std::vector<WrittenNote> ParseDrumPattern(std::string_view text, int barTicks);

}  // namespace tikirama
