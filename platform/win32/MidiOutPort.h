#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>

namespace tikirama::win32 {

// The system's MIDI synthesizer (the MIDI mapper), played note by note by
// the game's own sequencer. Without a MIDI device it does not open, and the
// music player reports that it cannot play.
class MidiOutPort {
 public:
  MidiOutPort() = default;
  ~MidiOutPort() { Close(); }
  MidiOutPort(const MidiOutPort&) = delete;
  MidiOutPort& operator=(const MidiOutPort&) = delete;

  // Opens the device if it is not open yet; false when there is none.
  bool Open();
  bool IsOpen() const { return device_ != nullptr; }
  // One channel message of one to three bytes; nothing when closed.
  void Send(std::uint8_t status, std::uint8_t data1 = 0, std::uint8_t data2 = 0);
  // Every sounding note off, on every channel.
  void Silence();
  void Close();

 private:
  HMIDIOUT device_ = nullptr;
};

}  // namespace tikirama::win32
