#include "LazySynthesizer.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <string>

#include "SynthesizerPlugin.h"

namespace tikirama {
namespace {

// The program's folder, where a build writes the plugin, and the installed
// game's library folder, given relative to the program's by the build.
std::vector<std::filesystem::path> InstalledPluginFolders() {
  const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
  return {program, program / TIKIRAMA_PLUGIN_DIR_FROM_PROGRAM};
}

}  // namespace

void LazySynthesizer::PluginCloser::operator()(void* handle) const { dlclose(handle); }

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
  std::string why = "no " + std::string(SynthesizerPluginFile) + " in";
  for (std::size_t i = 0; i < pluginFolders_.size(); ++i) {
    const auto path = pluginFolders_[i] / SynthesizerPluginFile;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
      why += (i == 0 ? " " : " or ") + pluginFolders_[i].lexically_normal().string();
      continue;
    }
    // FluidSynth and the libraries it brings stay loaded for the rest of the
    // run: some of them cannot be unloaded safely.
    std::unique_ptr<void, PluginCloser> plugin(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!plugin) {
      why = dlerror();
      break;
    }
    auto* make = reinterpret_cast<MakeSynthesizer*>(dlsym(plugin.get(), SynthesizerPluginEntry));
    if (!make) {
      why = dlerror();
      break;
    }
    make(synth_);
    if (!synth_) break;
    plugin_ = std::move(plugin);
    loadFailed_ = false;
    return true;
  }
  errors_ << "Tikirama Slots cannot load its music synthesizer: " << why << "\n";
  return false;
}

bool LazySynthesizer::Open() { return Load() && synth_->Open(); }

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
