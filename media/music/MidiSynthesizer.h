#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>

namespace tikirama {

// One MIDI channel message: the status byte, then up to two data bytes.
struct MidiMessage {
  std::array<std::uint8_t, 3> bytes{};
  int size = 0;  // 1 to 3
};

// An instrument of a General MIDI synthesizer as a SoundFont numbers it: the
// bank (128 for the drum kits of channel 10) and the program in that bank.
struct MidiInstrument {
  int bank = 0;
  int program = 0;

  friend auto operator<=>(const MidiInstrument&, const MidiInstrument&) = default;
};

inline constexpr int DrumBank = 128;

// A General MIDI synthesizer that the sequencers play the songs on: the
// front end's own (FluidSynth on Linux, the system's MIDI output on Windows).
class MidiSynthesizer {
 public:
  virtual ~MidiSynthesizer() = default;
  // Makes the synthesizer ready to play: loads its instruments or opens the
  // MIDI device. `instruments` are all that the songs to come play, in
  // order and without repeats; a synthesizer that loads its instruments
  // may load only these, and loads all when the list is empty. The
  // sequencer calls it before every song; the first call may take a while,
  // later ones return at once. False when nothing can play the music.
  virtual bool Open(std::span<const MidiInstrument> instruments) = 0;
  // Plays one channel message now.
  virtual void Send(const MidiMessage& message) = 0;
  // Ends every voice and puts programs and controllers back to their General
  // MIDI defaults, ready for the next song.
  virtual void Reset() = 0;
};

// A synthesizer that makes the samples itself, pulled by the mixer. The
// sequencer sends each message just before the sample it is due at, so
// every note starts at its own sample.
class RenderingSynthesizer : public MidiSynthesizer {
 public:
  // Writes the next frames.size() / 2 interleaved stereo frames at MixRate.
  virtual void Render(std::span<std::int16_t> frames) = 0;
};

}  // namespace tikirama
