#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tikirama {

// One MIDI channel message: the status byte, then up to two data bytes.
struct MidiMessage {
  std::array<std::uint8_t, 3> bytes{};
  int size = 0;  // 1 to 3
};

// A General MIDI synthesizer that the sequencers play the songs on: the
// front end's own (FluidSynth on Linux, the system's MIDI output on Windows).
class MidiSynthesizer {
 public:
  virtual ~MidiSynthesizer() = default;
  // Makes the synthesizer ready to play: loads its instruments or opens the
  // MIDI device. The sequencer calls it before every song; the first call
  // may take a while, later ones return at once. False when nothing can
  // play the music.
  virtual bool Open() = 0;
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
