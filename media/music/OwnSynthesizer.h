#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "MidiSynthesizer.h"

namespace tikirama {

// The game's own small General MIDI synthesizer, for a front end without
// one (the browser). Its instruments are made the way the game's sounds are:
// additive tones of a few harmonics under raised-cosine envelopes, and bands
// of noise for the drums. Every program of a General MIDI family sounds
// with the family's one instrument; channel 10 plays the drum kit. It needs
// no files and renders in the mixer's pull, a few voices at a time.
class OwnSynthesizer : public RenderingSynthesizer {
 public:
  static constexpr int VoiceCount = 24;
  static constexpr int TableSize = 2048;

  OwnSynthesizer();

  bool Open(std::span<const MidiInstrument>) override { return true; }
  void Send(const MidiMessage& message) override;
  void Reset() override;
  void Render(std::span<std::int16_t> frames) override;

  // How many voices sound right now, for the tests.
  int SoundingVoices() const;

 private:
  // One instrument: its wave (one period of its harmonics), its envelope in
  // seconds and, for drums, its noise band and falling pitch.
  struct Instrument {
    std::vector<float> wave;
    double attack = 0.005;
    double decay = 0.3;    // the fall to the sustain level
    double sustain = 0.6;  // of the peak; 0 for a sound that dies away
    double release = 0.08;
    double noise = 0;      // the share of noise
    double noiseLowpass = 0;   // the noise's one-pole low-pass corner in Hz (0: none)
    double pitchDrop = 0;      // drums: octaves the tone falls over its decay
    double gain = 1;
  };
  struct Channel {
    int program = 0;
    double volume = 100.0 / 127.0;
    double expression = 1;
    double pan = 0.5;
    double bend = 0;  // semitones
    bool sustainPedal = false;
  };
  struct Voice {
    bool on = false;       // holding its note (or held by the pedal)
    bool sounding = false;
    bool pedalHeld = false;
    int channel = 0;
    int note = 0;
    const Instrument* instrument = nullptr;
    double frequency = 0;
    double phase = 0;  // in table positions
    double gain = 0;
    double time = 0;          // seconds since the note began
    double releaseTime = -1;  // seconds since the note ended, or -1
    double releaseFrom = 0;   // the envelope's level when the note ended
    double low = 0;           // the noise filter's state
    std::uint64_t age = 0;
  };

  void NoteOn(int channel, int note, int velocity);
  void NoteOff(int channel, int note);
  void ControlChange(int channel, int controller, int value);
  const Instrument& InstrumentFor(int channel, int note) const;
  double Envelope(const Voice& voice) const;
  float NextNoise();

  std::array<Instrument, 8> melodic_;
  std::array<Instrument, 4> drums_;
  std::array<Channel, 16> channels_;
  std::array<Voice, VoiceCount> voices_;
  std::uint64_t started_ = 0;
  std::uint32_t noise_ = 0x12345678u;
};

}  // namespace tikirama
