// Reads the text score: one "sound" block per wave file, one line per voice.
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "Score.h"

namespace soundsynth {

namespace {

// A pitch written as a number of hertz or as a note name such as "C5",
// "F#4" or "Bb3" (A4 = 440 Hz, equal temperament). Returns 0 when unreadable.
double ReadPitch(const std::string& text) {
  if (text.empty()) return 0;
  // Only text that starts with a digit is read as hertz; ".5" or "-5" falls through to the note
  // names and gives 0.
  if (std::isdigit(static_cast<unsigned char>(text[0]))) return std::stod(text);
  // Semitones from the A of the same octave. Octave numbers change at C, so C to G lie below A and
  // only B lies above it.
  static const std::map<char, int> semitoneOfLetter{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                    {'G', -2}, {'A', 0},  {'B', 2}};
  const auto letter = semitoneOfLetter.find(text[0]);
  if (letter == semitoneOfLetter.end()) return 0;
  int semitone = letter->second;
  std::size_t i = 1;
  if (i < text.size() && text[i] == '#') semitone += 1, ++i;
  else if (i < text.size() && text[i] == 'b') semitone -= 1, ++i;
  // A note name needs its octave number; "C" or "F#" alone is unreadable.
  if (i >= text.size()) return 0;
  const int octave = std::stoi(text.substr(i));
  // "C5" is -9 + 12 = 3 semitones above A4, about 523.25 Hz; "Bb3" is 1 - 12 = -11, about 233.08
  // Hz.
  return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

// "1,0.5,0.25" gives the levels of partials 1, 2 and 3. An empty item between two commas makes
// std::stod throw, which ReadScore reports.
std::vector<double> ReadList(const std::string& text) {
  std::vector<double> values;
  std::stringstream items(text);
  for (std::string item; std::getline(items, item, ',');) values.push_back(std::stod(item));
  return values;
}

// Applies one key=value setting to a voice; returns false for an unknown key.
bool ApplySetting(Voice& v, const std::string& key, const std::string& value) {
  // Numbers that cannot be read throw from std::stod and are caught in ReadScore, so false means
  // an unknown key and nothing else. A key given twice keeps its last value.
  if (key == "at") v.at = std::stod(value);
  else if (key == "dur") v.duration = std::stod(value);
  else if (key == "freq") v.frequency = ReadPitch(value);
  else if (key == "to") v.glideTo = ReadPitch(value);
  else if (key == "amp") v.amplitude = std::stod(value);
  else if (key == "attack") v.attack = std::stod(value);
  else if (key == "release") v.release = std::stod(value);
  else if (key == "decay") v.decay = std::stod(value);
  else if (key == "harm") v.harmonics = ReadList(value);
  else if (key == "vib") v.vibratoRate = std::stod(value);
  else if (key == "vibdepth") v.vibratoDepth = std::stod(value);
  else if (key == "lowpass") v.lowpass = std::stod(value);
  else if (key == "highpass") v.highpass = std::stod(value);
  else return false;
  return true;
}

}  // namespace

// Stops at the first mistake. The sounds read so far stay in the result beside the error, so a
// caller must check that `error` is empty before using them.
Score ReadScore(const std::string& text) {
  Score score;
  std::stringstream lines(text);
  // The open sound, or null between blocks. It points into score.sounds, whose growth could move
  // the elements; a new sound is added only while this is null, so it does not dangle.
  SoundDescription* current = nullptr;
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    // A comment starts with "#" at the start of a word, so that "F#4" stays a note.
    for (std::size_t hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1)) {
      if (hash == 0 || std::isspace(static_cast<unsigned char>(line[hash - 1]))) {
        line.erase(hash);
        break;
      }
    }
    std::stringstream words(line);
    std::string word;
    // Blank and comment-only lines are skipped but still counted, so the line numbers in errors
    // match the text.
    if (!(words >> word)) continue;
    // Records the message in `score` and returns a copy of it, so each check can leave ReadScore
    // in one statement.
    const auto fail = [&](const std::string& why) {
      score.error = "line " + std::to_string(lineNumber) + ": " + why;
      return score;
    };
    try {
      if (word == "sound") {
        if (current) return fail("\"sound\" inside another sound");
        score.sounds.emplace_back();
        current = &score.sounds.back();
        if (!(words >> current->fileName)) return fail("a sound needs a file name");
        for (std::string setting; words >> setting;) {
          // rfind with position 0 tests for the prefix only; the 9 below is the length of
          // "loudness=".
          if (setting.rfind("loudness=", 0) != 0) return fail("unknown sound setting " + setting);
          current->loudnessLufs = std::stod(setting.substr(9));
        }
      } else if (word == "end") {
        if (!current) return fail("\"end\" without a sound");
        if (current->voices.empty()) return fail("a sound needs at least one voice");
        current = nullptr;
      } else if (word == "tone" || word == "noise") {
        if (!current) return fail("a voice outside a sound");
        Voice v;
        v.kind = word == "tone" ? VoiceKind::Tone : VoiceKind::Noise;
        for (std::string setting; words >> setting;) {
          // Splits at the first "=". The test for a missing one must stay ahead of ApplySetting,
          // which needs a valid position.
          const auto eq = setting.find('=');
          if (eq == std::string::npos || !ApplySetting(v, setting.substr(0, eq), setting.substr(eq + 1)))
            return fail("unknown voice setting " + setting);
        }
        // Checked after the whole line is read, because settings may come in any order.
        if (v.duration <= 0 || v.at < 0) return fail("a voice needs a positive duration");
        // Catches a pitch that ReadPitch could not read, which arrives here as 0. A tone without
        // "freq" keeps the default of 440 and passes.
        if (v.kind == VoiceKind::Tone && v.frequency <= 0) return fail("a tone needs a pitch");
        current->voices.push_back(std::move(v));
      } else {
        return fail("unknown word " + word);
      }
    } catch (const std::exception&) {
      // Both malformed and out-of-range numbers end here, with the line number added by `fail`.
      return fail("unreadable number");
    }
  }
  // The text ended while a block was still open, so the last sound may be incomplete.
  if (current) score.error = "the last sound has no \"end\"";
  return score;
}

}  // namespace soundsynth
