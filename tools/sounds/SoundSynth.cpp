// The build runs this once to write every wave sound of the game:
//   tikirama_soundsynth <score file> <output folder>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Score.h"
#include "Synthesizer.h"
#include "WaveWriter.h"

// Reads the whole score into memory, then renders and writes its sounds one at a time, in score
// order. The first failure ends the run with status 1, and files written before it stay on disk; a
// wrong argument count gives 2 instead.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <score file> <output folder>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto score = soundsynth::ReadScore(text.str());
  if (!score.error.empty()) {
    std::cerr << argv[1] << ": " << score.error << '\n';
    return 1;
  }
  for (const auto& sound : score.sounds) {
    // The output folder has to exist already, since opening a file stream for writing creates no
    // folders.
    const std::string path = std::string(argv[2]) + "/" + sound.fileName;
    const auto rendering = soundsynth::Render(sound);
    if (!rendering.error.empty()) {
      std::cerr << argv[1] << ": " << sound.fileName << ": " << rendering.error << '\n';
      return 1;
    }
    if (!soundsynth::WriteWave(path, rendering.samples, soundsynth::SampleRate)) {
      std::cerr << path << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
