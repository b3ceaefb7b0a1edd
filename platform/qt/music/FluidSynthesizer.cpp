#include "FluidSynthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef TIKIRAMA_WITH_OPENMP
#include <omp.h>
#endif

#include "sound/SampleSource.h"

namespace tikirama {

namespace {

// FluidSynth reads a SoundFont through callbacks; these read one from the
// game's memory, so a bank cut down to the songs' instruments is never
// written to a file. The name given to FluidSynth carries the buffer's
// address and size, and a digest of its bytes, since FluidSynth shares the
// sample data of SoundFonts of the same name.
constexpr std::string_view MemoryPrefix = "tikirama-memory:";

struct MemoryFile {
  std::span<const char> bytes;
  std::size_t at = 0;
};

std::uint64_t DigestOf(std::span<const char> bytes) {
  std::uint64_t digest = 14695981039346656037u;
  for (char c : bytes) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return digest;
}

std::string MemoryName(std::span<const char> bytes) {
  char name[96];
  std::snprintf(name, sizeof name, "%.*s%jx:%zx:%jx", static_cast<int>(MemoryPrefix.size()), MemoryPrefix.data(),
                static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(bytes.data())), bytes.size(),
                static_cast<std::uintmax_t>(DigestOf(bytes)));
  return name;
}

void* OpenMemory(const char* name) {
  std::string_view rest(name);
  if (!rest.starts_with(MemoryPrefix)) return nullptr;
  rest.remove_prefix(MemoryPrefix.size());
  std::uintptr_t address = 0;
  std::size_t size = 0;
  const char* const last = rest.data() + rest.size();
  const auto read = std::from_chars(rest.data(), last, address, 16);
  if (read.ec != std::errc{} || read.ptr == last || *read.ptr != ':') return nullptr;
  if (std::from_chars(read.ptr + 1, last, size, 16).ec != std::errc{}) return nullptr;
  return std::make_unique<MemoryFile>(MemoryFile{{reinterpret_cast<const char*>(address), size}}).release();
}

int ReadMemory(void* buffer, fluid_long_long_t count, void* handle) {
  auto& file = *static_cast<MemoryFile*>(handle);
  if (count < 0 || static_cast<std::size_t>(count) > file.bytes.size() - file.at) return FLUID_FAILED;
  std::memcpy(buffer, file.bytes.data() + file.at, static_cast<std::size_t>(count));
  file.at += static_cast<std::size_t>(count);
  return FLUID_OK;
}

int SeekMemory(void* handle, fluid_long_long_t offset, int origin) {
  auto& file = *static_cast<MemoryFile*>(handle);
  if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return FLUID_FAILED;
  const auto size = static_cast<fluid_long_long_t>(file.bytes.size());
  const auto at = static_cast<fluid_long_long_t>(file.at);
  const fluid_long_long_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? at : size;
  if (offset < -from || offset > size - from) return FLUID_FAILED;
  file.at = static_cast<std::size_t>(from + offset);
  return FLUID_OK;
}

fluid_long_long_t TellMemory(void* handle) {
  return static_cast<fluid_long_long_t>(static_cast<MemoryFile*>(handle)->at);
}

int CloseMemory(void* handle) {
  std::unique_ptr<MemoryFile>(static_cast<MemoryFile*>(handle)).reset();
  return FLUID_OK;
}

std::vector<char> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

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
  int soundFont = FLUID_FAILED;
  // The instruments whose presets are loaded; empty when all are.
  std::vector<MidiInstrument> instruments;

  bool Covers(std::span<const MidiInstrument> wanted) const {
    if (soundFont == FLUID_FAILED) return false;
    if (instruments.empty()) return true;
    return !wanted.empty() && std::ranges::includes(instruments, wanted);
  }
};

FluidSynthesizer::FluidSynthesizer(std::filesystem::path soundFontDir) : soundFontDir_(std::move(soundFontDir)) {}

FluidSynthesizer::~FluidSynthesizer() = default;

bool FluidSynthesizer::Open(std::span<const MidiInstrument> instruments) {
  if (engine_ && engine_->Covers(instruments)) return true;
  if (!engine_) engine_ = Start();
  if (!engine_) return false;
  // FluidSynth gives each channel program 0 of bank 0, and channel 10 the
  // standard kit, whenever it loads a SoundFont, and warns for each channel
  // that finds no such preset. Songs that bring new instruments get them
  // beside the ones loaded.
  constexpr std::array<MidiInstrument, 2> ChannelDefaults{{{0, 0}, {DrumBank, 0}}};
  std::vector<MidiInstrument> wanted;
  if (!instruments.empty()) {
    std::vector<MidiInstrument> asked;
    std::ranges::set_union(instruments, ChannelDefaults, std::back_inserter(asked));
    std::ranges::set_union(engine_->instruments, asked, std::back_inserter(wanted));
  }
  if (Load(std::move(wanted))) return true;
  if (engine_->soundFont == FLUID_FAILED) engine_.reset();
  return false;
}

std::unique_ptr<FluidSynthesizer::Engine> FluidSynthesizer::Start() {
  auto engine = std::make_unique<Engine>();
  engine->settings.reset(new_fluid_settings());
  if (!engine->settings) return nullptr;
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
  if (!engine->synth) return nullptr;
  fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
  if (!loader) return nullptr;
  fluid_sfloader_set_callbacks(loader, OpenMemory, ReadMemory, SeekMemory, TellMemory, CloseMemory);
  // The synthesizer owns the loader from here on.
  fluid_synth_add_sfloader(engine->synth.get(), loader);
#ifdef TIKIRAMA_WITH_OPENMP
  // The samples are loaded on this thread alone: a small SoundFont loads in
  // a moment, and no pool of idle workers stays behind.
  omp_set_num_threads(1);
#endif
  return engine;
}

bool FluidSynthesizer::Load(std::vector<MidiInstrument> instruments) {
  const auto path = FindSoundFont(soundFontDir_);
  if (!path) return false;
  std::vector<char> bytes = ReadWholeFile(*path);
  if (bytes.empty()) return false;
  if (!instruments.empty()) {
    // A bank that cannot be cut down is loaded whole.
    auto subset = MakeSoundFontSubset(bytes, instruments);
    if (subset.error.empty()) {
      bytes = std::move(subset.bytes);
    } else {
      instruments.clear();
    }
  }
  fluid_synth_t* synth = engine_->synth.get();
  const int loaded = fluid_synth_sfload(synth, MemoryName(bytes).c_str(), 1);
  // FluidSynth keeps its own copy of the samples.
  std::vector<char>().swap(bytes);
  if (loaded == FLUID_FAILED) return false;
  if (engine_->soundFont != FLUID_FAILED) fluid_synth_sfunload(synth, engine_->soundFont, 1);
  engine_->soundFont = loaded;
  engine_->instruments = std::move(instruments);
#ifdef __GLIBC__
  // Reading the SoundFont leaves its bytes and some 2.5 MB of its parse
  // freed but resident among the instruments it keeps; they go back to the
  // system.
  malloc_trim(0);
#endif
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
