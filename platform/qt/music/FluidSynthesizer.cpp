#include "FluidSynthesizer.h"

#include <fluidsynth.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef TIKIRAMA_WITH_OPENMP
#include <omp.h>
#endif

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

FluidSynthesizer::FluidSynthesizer(std::filesystem::path soundFontDir) : soundFontDir_(std::move(soundFontDir)) {}

FluidSynthesizer::~FluidSynthesizer() = default;

bool FluidSynthesizer::Open(std::span<const MidiInstrument>) {
  if (engine_) return true;
  const auto soundFont = FindSoundFont(soundFontDir_);
  if (!soundFont) return false;
  auto engine = std::make_unique<Engine>();
  engine->settings.reset(new_fluid_settings());
  if (!engine->settings) return false;
  fluid_settings_t* settings = engine->settings.get();
  fluid_settings_setnum(settings, "synth.sample-rate", MixRate);
  fluid_settings_setnum(settings, "synth.gain", MusicGain);
  // One core: the voices are rendered on the audio thread alone, with no
  // helper threads waking for every block.
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  // The sequencer already serializes every call under its own lock.
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  // The game's songs sound at most 53 voices at once (a note of a stereo
  // sample takes two); FluidSynth's 256 would keep some 2 MB of voices that
  // never play. Were a tune to need more, the quietest voice gives way.
  fluid_settings_setint(settings, "synth.polyphony", SongPolyphony);
  engine->synth.reset(new_fluid_synth(settings));
  if (!engine->synth) return false;
#ifdef TIKIRAMA_WITH_OPENMP
  // The samples are loaded on this thread alone: a small SoundFont loads in
  // a moment, and no pool of idle workers stays behind.
  omp_set_num_threads(1);
#endif
  if (fluid_synth_sfload(engine->synth.get(), soundFont->c_str(), 1) == FLUID_FAILED) return false;
#ifdef __GLIBC__
  // Reading the SoundFont leaves some 2.5 MB of its parse freed but resident
  // among the instruments it keeps; they go back to the system.
  malloc_trim(0);
#endif
  engine_ = std::move(engine);
  return true;
}

void FluidSynthesizer::Send(const MidiMessage& message) {
  if (!engine_) return;
  fluid_synth_t* synth = engine_->synth.get();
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
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
    default: break;
  }
}

void FluidSynthesizer::Render(std::span<std::int16_t> frames) {
  const int count = static_cast<int>(frames.size() / MixChannels);
  if (count == 0) return;
  if (!engine_) {
    std::fill(frames.begin(), frames.end(), std::int16_t{0});
    return;
  }
  fluid_synth_write_s16(engine_->synth.get(), count, frames.data(), 0, MixChannels, frames.data(), 1, MixChannels);
}

void FluidSynthesizer::Reset() {
  if (!engine_) return;
  fluid_synth_all_sounds_off(engine_->synth.get(), -1);
  fluid_synth_system_reset(engine_->synth.get());
}

}  // namespace tikirama
