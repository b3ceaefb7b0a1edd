/*
 * Passes short MIDI messages to one mapper device, which is opened on demand and closed by the
 * destructor. Each method holds the lock throughout, so the device cannot close in the middle of a
 * send; without a device, Send and Reset do nothing.
 */
#include "MidiOutPort.h"

namespace tikirama::win32 {

namespace {
constexpr std::uint8_t ControlChange = 0xB0;
constexpr std::uint8_t ProgramChange = 0xC0;
constexpr std::uint8_t ResetAllControllers = 121;
constexpr int Channels = 16;
}  // namespace

MidiOutPort::~MidiOutPort() {
  std::lock_guard hold(lock_);
  if (!device_) return;
  midiOutReset(device_);
  midiOutClose(device_);
}

bool MidiOutPort::Open(std::span<const MidiInstrument>) {
  std::lock_guard hold(lock_);
  if (device_) return true;
  if (midiOutGetNumDevs() == 0) return false;
  HMIDIOUT opened = nullptr;
  if (midiOutOpen(&opened, MIDI_MAPPER, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
  device_ = opened;
  return true;
}

void MidiOutPort::Send(const MidiMessage& message) {
  std::lock_guard hold(lock_);
  if (!device_ || message.size < 1) return;
  DWORD packed = 0;
  // Packs from the last byte down, so the status byte ends lowest: 0x90, 0x3C, 0x40 becomes
  // 0x403C90.
  for (int i = message.size - 1; i >= 0; --i) packed = packed << 8 | message.bytes[static_cast<std::size_t>(i)];
  midiOutShortMsg(device_, packed);
}

void MidiOutPort::Reset() {
  std::lock_guard hold(lock_);
  if (!device_) return;
  // Every note off, then the controllers and programs of General MIDI.
  midiOutReset(device_);
  // Channel 3, for instance, gets 0x79B3 and then 0xC3, which selects program 0.
  for (int channel = 0; channel < Channels; ++channel) {
    midiOutShortMsg(device_, DWORD{ControlChange} | static_cast<DWORD>(channel) | DWORD{ResetAllControllers} << 8);
    midiOutShortMsg(device_, DWORD{ProgramChange} | static_cast<DWORD>(channel));
  }
}

}  // namespace tikirama::win32
