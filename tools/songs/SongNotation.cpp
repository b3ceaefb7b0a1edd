/*
 * Reads the written notation into notes and pattern steps placed in ticks. Melodies and chord
 * patterns share one path: ForEachStep cuts the text into bars and equal steps, and each parser's
 * callback decides whether a step starts, holds or silences a sound. Drum patterns are read
 * character by character instead. Malformed text ends in Reject, which throws with the text at
 * fault.
 */
#include "SongNotation.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tikirama {
namespace {

// Semitones above the tonic for degrees 1 to 7, indexed from 0.
constexpr std::array<int, 7> MajorSteps{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MinorSteps{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> DorianSteps{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> MixolydianSteps{0, 2, 4, 5, 7, 9, 10};

const std::array<int, 7>& StepsOf(Mode mode) {
  switch (mode) {
    case Mode::Major: return MajorSteps;
    case Mode::Minor: return MinorSteps;
    case Mode::Dorian: return DorianSteps;
    case Mode::Mixolydian: return MixolydianSteps;
  }
  return MajorSteps;
}

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

// Empty pieces are kept, even after a trailing separator, so that ForEachStep can reject an empty
// bar. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    const std::size_t end = std::min(text.find(separator, begin), text.size());
    parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t begin = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > begin) tokens.push_back(text.substr(begin, i - begin));
  }
  return tokens;
}

int OctaveMarks(std::string_view marks, std::string_view token) {
  int octave = 0;
  for (char c : marks) {
    if (c == '\'') ++octave;
    else if (c == ',') --octave;
    else Reject("unknown mark in", token);
  }
  return octave;
}

// The accidental comes first, then the degree, then the octave marks. In C major from 60, "#4'" is
// 65 + 1 + 12 = 78.
int MelodyNote(std::string_view token, Key key) {
  std::size_t i = 0;
  int shift = 0;
  if (token[i] == '#' || token[i] == 'b') shift = token[i++] == '#' ? 1 : -1;
  if (i >= token.size() || token[i] < '1' || token[i] > '7') Reject("not a scale degree", token);
  const int degree = token[i++] - '1';
  return ScaleNote(key, degree) + shift + 12 * OctaveMarks(token.substr(i), token);
}

// Calls `step(token, start, length)` for every step of every bar of `text`.
template <typename StepFn>
void ForEachStep(std::string_view text, int barTicks, StepFn step) {
  int barStart = 0;
  for (std::string_view bar : Split(text, '|')) {
    const auto tokens = Tokens(bar);
    if (tokens.empty()) Reject("empty bar in", text);
    const int count = static_cast<int>(tokens.size());
    // Steps must be whole ticks: a bar of 1920 takes 8 steps of 240 or 12 of 160, but not 7.
    if (barTicks % count != 0) Reject("steps do not divide the bar in", bar);
    for (int i = 0; i < count; ++i) step(tokens[i], barStart + i * barTicks / count, barTicks / count);
    barStart += barTicks;
  }
}

}  // namespace

int ScaleNote(Key key, int step) {
  // Rounds down for negative steps, where plain division would round toward zero and leave a
  // negative index. Step -1 gives octave -1 and degree 6, so 60 - 12 + 11 = 59 in C major.
  const int octave = step >= 0 ? step / 7 : -((6 - step) / 7);
  const int degree = step - 7 * octave;
  return key.tonic + 12 * octave + StepsOf(key.mode)[degree];
}

// Counts separators only and does not check the bars; an empty text counts as one.
int BarCount(std::string_view melody) { return static_cast<int>(Split(melody, '|').size()); }

std::vector<WrittenNote> ParseMelody(std::string_view text, Key key, int barTicks) {
  std::vector<WrittenNote> notes;
  // Kept outside the steps, so a "-" at the start of a bar can hold a note over the bar line.
  bool holding = false;
  ForEachStep(text, barTicks, [&](std::string_view token, int start, int length) {
    if (token == "-") {
      // A hold must follow a note or another hold. This ensures that notes.back() exists and that
      // the lengthened note has no rest inside it.
      if (!holding) Reject("nothing to hold in", text);
      notes.back().length += length;
    } else if (token == ".") {
      holding = false;
    } else {
      // Velocity stays 0 here; ArrangeSection takes the loudness from the part.
      notes.push_back({start, length, MelodyNote(token, key), 0});
      holding = true;
    }
  });
  return notes;
}

std::vector<PatternStep> ParseChordPattern(std::string_view text, int barTicks) {
  // With a single bar, every start lies within 0..barTicks-1, and the caller adds the start of
  // each bar it repeats the pattern in.
  if (BarCount(text) != 1) Reject("a chord pattern is one bar", text);
  std::vector<PatternStep> steps;
  bool holding = false;
  ForEachStep(text, barTicks, [&](std::string_view token, int start, int length) {
    if (token == "-") {
      if (!holding) Reject("nothing to hold in", text);
      steps.back().length += length;
      return;
    }
    if (token == ".") {
      holding = false;
      return;
    }
    // "c" is a shorthand only as a whole step; "c'" is not expanded and is rejected below.
    const std::string spelled = token == "c" ? std::string("135") : std::string(token);
    PatternStep step{start, length, {}};
    for (std::size_t i = 0; i < spelled.size(); ++i) {
      const char c = spelled[i];
      ChordTone tone;
      switch (c) {
        case '1': tone = {0, 0}; break;
        case '3': tone = {1, 0}; break;
        case '5': tone = {2, 0}; break;
        case '7': tone = {3, 0}; break;
        case '8': tone = {0, 1}; break;
        default: Reject("not a chord member", token);
      }
      // Marks belong to the digit just before them: "15," is the root with the fifth an octave
      // down. On "8" they add to the octave it already has, so "8," is the plain root.
      while (i + 1 < spelled.size() && (spelled[i + 1] == '\'' || spelled[i + 1] == ',')) {
        tone.octave += spelled[++i] == '\'' ? 1 : -1;
      }
      step.tones.push_back(tone);
    }
    steps.push_back(std::move(step));
    holding = true;
  });
  return steps;
}

// The number of characters sets the step length. Sixteen in a bar of 1920 are 120 ticks each, so
// "x...o...x.x.o..." hits at 0, 480, 960, 1200 and 1440.
std::vector<WrittenNote> ParseDrumPattern(std::string_view text, int barTicks) {
  std::string compact;
  for (char c : text) {
    if (!IsBlank(c)) compact += c;
  }
  // The empty test has to come first, as it prevents a division by zero.
  if (compact.empty() || barTicks % static_cast<int>(compact.size()) != 0) Reject("steps do not divide the bar in", text);
  const int length = barTicks / static_cast<int>(compact.size());
  std::vector<WrittenNote> hits;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    int velocity = 0;
    switch (compact[i]) {
      case 'x': velocity = 110; break;
      case 'o': velocity = 80; break;
      case 'g': velocity = 50; break;
      // Continues the loop over the characters, so a silent step adds no hit.
      case '.': continue;
      default: Reject("not a drum step", text);
    }
    hits.push_back({static_cast<int>(i) * length, length, 0, velocity});
  }
  return hits;
}

}  // namespace tikirama
