#include "LazySynthesizer.h"

#include <algorithm>
#include <iostream>

#include "SynthesizerPlugin.h"

namespace tikirama {

LazySynthesizer::LazySynthesizer(std::vector<std::filesystem::path> pluginFolders, std::ostream* errors)
    : pluginFolders_(std::move(pluginFolders)), errors_(errors ? *errors : std::cerr) {}

LazySynthesizer::~LazySynthesizer() = default;

bool LazySynthesizer::Load() {
  if (synth_) return true;
  // A plugin that did not load once is not looked for again, so a player who
  // switches the music on again sees the error without another line here.
  if (loadFailed_) return false;
  loadFailed_ = true;
  if (pluginFolders_.empty()) pluginFolders_ = InstalledPluginFolders();
  PluginLibrary plugin(SynthesizerPluginFile, SynthesizerPluginEntry, pluginFolders_);
  if (auto* make = plugin.Entry<MakeSynthesizer>()) make(synth_);
  if (synth_) {
    plugin_ = std::move(plugin);
    loadFailed_ = false;
    return true;
  }
  errors_ << TIKIRAMA_PRODUCT " cannot load its music synthesizer: "
          << (plugin.Why().empty() ? "its plugin made none" : plugin.Why()) << "\n";
  return false;
}

bool LazySynthesizer::Open(std::span<const MidiInstrument> instruments) {
  return Load() && synth_->Open(instruments);
}

void LazySynthesizer::Send(const MidiMessage& message) {
  if (synth_) synth_->Send(message);
}

void LazySynthesizer::Render(std::span<std::int16_t> frames) {
  if (synth_) synth_->Render(frames);
  else std::ranges::fill(frames, std::int16_t{0});
}

void LazySynthesizer::Reset() {
  if (synth_) synth_->Reset();
}

}  // namespace tikirama
