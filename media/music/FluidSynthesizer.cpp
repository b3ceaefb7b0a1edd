/*
 * Turns MIDI messages into 16-bit samples through FluidSynth. Creation makes the settings, the
 * synthesizer and its loaded sound font in that order, and returns nothing if one of them fails.
 * Afterwards messages change the synthesizer's state, and each write renders the next stretch of
 * sound from it. The engine moves with its object, so a moved-from one must not be sent to or
 * written from.
 */
#include "FluidSynthesizer.h"

#include <fluidsynth.h>

#include "sound/SampleSource.h"

namespace tikirama {

struct FluidSynthesizer::Engine {
  struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
  };
  struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
  };
  // The synthesizer refers to its settings, so it is declared second and
  // destroyed first.
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings;
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth;
};

std::optional<FluidSynthesizer> FluidSynthesizer::Create(const std::filesystem::path& soundFont) {
  auto engine = std::make_unique<Engine>();
  engine->settings.reset(new_fluid_settings());
  if (!engine->settings) return std::nullopt;
  // Set before the synthesizer is made, because it takes its sample rate from the settings at
  // creation.
  fluid_settings_setnum(engine->settings.get(), "synth.sample-rate", MixRate);
  fluid_settings_setnum(engine->settings.get(), "synth.gain", MusicGain);
  engine->synth.reset(new_fluid_synth(engine->settings.get()));
  if (!engine->synth) return std::nullopt;
  if (fluid_synth_sfload(engine->synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) return std::nullopt;
  return FluidSynthesizer(std::move(engine));
}

FluidSynthesizer::FluidSynthesizer(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
FluidSynthesizer::FluidSynthesizer(FluidSynthesizer&&) noexcept = default;
FluidSynthesizer& FluidSynthesizer::operator=(FluidSynthesizer&&) noexcept = default;
FluidSynthesizer::~FluidSynthesizer() = default;

void FluidSynthesizer::Send(const TimedMessage& message) {
  fluid_synth_t* synth = engine_->synth.get();
  // The low half of the status byte is the channel, the high half the kind of message: 0x93 is a
  // note-on for channel 3.
  const int channel = message.bytes[0] & 0x0F;
  const int data1 = message.bytes[1];
  const int data2 = message.bytes[2];
  switch (message.bytes[0] & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: fluid_synth_noteon(synth, channel, data1, data2); break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, data1); break;
    // Two 7-bit halves, low one first, form a 14-bit bend: 0 and 64 give 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
    default: break;
  }
}

void FluidSynthesizer::Write(std::span<std::int16_t> frames) {
  const int count = static_cast<int>(frames.size() / MixChannels);
  if (count == 0) return;
  // Left and right share one buffer, starting at samples 0 and 1 and both stepping by MixChannels,
  // so the output is interleaved.
  fluid_synth_write_s16(engine_->synth.get(), count, frames.data(), 0, MixChannels, frames.data(), 1, MixChannels);
}

void FluidSynthesizer::Reset() {
  // Channel -1 means all channels; their sounds are cut at once, without a release phase.
  fluid_synth_all_sounds_off(engine_->synth.get(), -1);
  fluid_synth_system_reset(engine_->synth.get());
}

}  // namespace tikirama
