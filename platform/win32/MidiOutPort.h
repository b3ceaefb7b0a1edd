#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <mutex>

#include "MidiSynthesizer.h"

namespace tikirama::win32 {

// The system's MIDI synthesizer (the MIDI mapper), played message by message
// by the game's clocked sequencer from its own thread. Without a MIDI device
// it does not open, and the music player reports that it cannot play.
class MidiOutPort : public MidiSynthesizer {
 public:
  MidiOutPort() = default;
  ~MidiOutPort() override;
  MidiOutPort(const MidiOutPort&) = delete;
  MidiOutPort& operator=(const MidiOutPort&) = delete;

  // The system's synthesizer has every instrument.
  bool Open(std::span<const MidiInstrument> instruments) override;
  void Send(const MidiMessage& message) override;
  void Reset() override;

 private:
  std::mutex lock_;  // the sequencer's thread and the closing program
  HMIDIOUT device_ = nullptr;
};

}  // namespace tikirama::win32
