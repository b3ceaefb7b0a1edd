#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GameRules.h"
#include "fakes/FakeSystemLayer.h"

namespace tikirama::testing {

// Writes down a whole session at the machine as it happens, one line per
// step, each with the virtual time it happened at: the player's commands,
// every presentation call and sound, every message box, what the reel
// pictures were asked for, and every change of the money, the statistics, the
// reels and the coin. Changes are noticed at the next recorded call (or at
// the end of a command), so they appear just before the call that followed
// them.
class SessionTranscript {
 public:
  SessionTranscript(const GameSession& session, fakes::FakeSystemLayer& system);
  SessionTranscript(const SessionTranscript&) = delete;
  SessionTranscript& operator=(const SessionTranscript&) = delete;
  ~SessionTranscript();

  // Marks the start of a player's command; `Settle` notes what it changed
  // after its last call.
  void Command(const std::string& what);
  void Settle();
  void Note(const std::string& text);

  const std::string& Text() const { return text_; }

 private:
  // Everything a player can see change outside the presentation calls.
  struct Visible {
    std::vector<std::pair<std::string, std::string>> fields;  // name, value as shown
  };

  Visible Look() const;
  void Observe();
  void Line(const std::string& text);

  const GameSession& session_;
  fakes::FakeSystemLayer& system_;
  Visible last_;
  std::size_t messagesSeen_ = 0;
  int clearsSeen_ = 0;
  std::size_t reelBitmapsSeen_ = 0;
  std::size_t payBitmapsSeen_ = 0;
  std::size_t tilesSeen_ = 0;
  std::string text_;
};

}  // namespace tikirama::testing
