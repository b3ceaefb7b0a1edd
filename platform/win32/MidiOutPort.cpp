#include "MidiOutPort.h"

namespace tikirama::win32 {

bool MidiOutPort::Open() {
  if (device_) return true;
  if (midiOutGetNumDevs() == 0) return false;
  if (midiOutOpen(&device_, MIDI_MAPPER, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) device_ = nullptr;
  return device_ != nullptr;
}

void MidiOutPort::Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
  if (!device_) return;
  const DWORD message = DWORD{status} | (DWORD{data1} << 8) | (DWORD{data2} << 16);
  midiOutShortMsg(device_, message);
}

void MidiOutPort::Silence() {
  if (device_) midiOutReset(device_);
}

void MidiOutPort::Close() {
  if (!device_) return;
  midiOutReset(device_);
  midiOutClose(device_);
  device_ = nullptr;
}

}  // namespace tikirama::win32
