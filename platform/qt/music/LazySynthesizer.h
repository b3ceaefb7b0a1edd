#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

#include "MidiSynthesizer.h"
#include "PluginLibrary.h"

namespace tikirama {

// The game's music synthesizer, loaded from its plugin by the first Open:
// the game starts without FluidSynth, and a game whose music stays off never
// loads it. When the plugin cannot be loaded, Open says why in one line on
// `errors` and fails, so the music player shows its error and switches the
// music off while the game goes on.
class LazySynthesizer : public RenderingSynthesizer {
 public:
  // The plugin is looked for in `pluginFolders` in turn; by default beside
  // the program and in the installed game's library folder.
  explicit LazySynthesizer(std::vector<std::filesystem::path> pluginFolders = {},
                           std::ostream* errors = nullptr);
  ~LazySynthesizer() override;
  LazySynthesizer(const LazySynthesizer&) = delete;
  LazySynthesizer& operator=(const LazySynthesizer&) = delete;

  bool Open(std::span<const MidiInstrument> instruments) override;
  void Send(const MidiMessage& message) override;
  void Render(std::span<std::int16_t> frames) override;
  void Reset() override;

 private:
  bool Load();

  std::vector<std::filesystem::path> pluginFolders_;
  std::ostream& errors_;
  bool loadFailed_ = false;
  // The synthesizer's code is the plugin's, so the plugin is declared first
  // and closed last.
  PluginLibrary plugin_;
  std::unique_ptr<RenderingSynthesizer> synth_;
};

}  // namespace tikirama
