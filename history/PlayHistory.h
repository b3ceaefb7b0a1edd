#pragma once

#include <array>
#include <string>
#include <vector>

#include "FileStore.h"
#include "GameSession.h"
#include "PlayRecord.h"
#include "PlayRecorder.h"
#include "WallClock.h"

namespace tikirama {

// The last ten plays of each theme, kept in the theme's history file beside
// the saved games and shown by Help > Play History. Every play is added
// when the rules know its result, and the file is rewritten whole, in one
// step, right away, so that a play survives closing the machine during its
// count-up, and a crash or power cut leaves the old file or the new one.
//
// Nothing of the game depends on it: a file that cannot be read gives an
// empty history with a note saying why, and the next play starts the file
// afresh; a file that cannot be written keeps the plays in memory, with a
// note. No message interrupts the game.
class PlayHistory final : public PlayRecorder {
 public:
  PlayHistory(FileStore& files, WallClock& wallClock) : files_(files), wallClock_(wallClock) {}

  // Adds the play to its theme's history and writes the file.
  void SpinEvaluated(const GameSession& s, const SpinResult& result) override;

  // The plays of a theme, oldest first; its file is read at the first ask.
  const std::vector<PlayRecord>& Plays(const GameSession& s, int theme);
  // What the player should know about the theme's history: why its file
  // could not be read or written. Empty when all is well.
  const std::string& Note(const GameSession& s, int theme);

 private:
  struct ThemeHistory {
    bool read = false;
    std::vector<PlayRecord> plays;
    std::string note;
  };
  ThemeHistory& Theme(const GameSession& s, int theme);

  FileStore& files_;
  WallClock& wallClock_;
  std::array<ThemeHistory, ThemeCount> themes_;
};

}  // namespace tikirama
