#include "LazySoundOutput.h"

#include <iostream>

#include "SoundOutputPlugin.h"

namespace tikirama {

namespace {
// As the build writes it.
constexpr const char* SoundOutputPluginFile = TIKIRAMA_SOUND_OUTPUT_PLUGIN_FILE;
}  // namespace

LazySoundOutput::LazySoundOutput(std::vector<std::filesystem::path> pluginFolders, std::ostream* errors)
    : pluginFolders_(std::move(pluginFolders)), errors_(errors ? *errors : std::cerr) {
  if (pluginFolders_.empty()) pluginFolders_ = InstalledPluginFolders();
}

LazySoundOutput::~LazySoundOutput() { Close(); }

bool LazySoundOutput::Open(SoundStream& stream) {
  if (opening_.joinable() || playing_.load()) return false;
  opening_ = std::thread([this, &stream] { OpenDevice(stream); });
  return true;
}

void LazySoundOutput::OpenDevice(SoundStream& stream) {
  PluginLibrary plugin(SoundOutputPluginFile, SoundOutputPluginEntry, pluginFolders_);
  std::unique_ptr<SoundOutput> device;
  if (auto* make = plugin.Entry<MakeSoundOutput>()) make(device, silence_);
  if (!device) {
    errors_ << TIKIRAMA_PRODUCT " cannot load its sound output: "
            << (plugin.Why().empty() ? "its plugin made none" : plugin.Why()) << "\n";
  } else if (device->Open(stream)) {
    plugin_ = std::move(plugin);
    device_ = std::move(device);
    playing_ = device_.get();
    return;
  }
  silence_.Open(stream);
  playing_ = &silence_;
}

void LazySoundOutput::Resume() {
  if (SoundOutput* output = playing_.load()) output->Resume();
}

bool LazySoundOutput::OnDevice() {
  if (opening_.joinable()) opening_.join();
  return device_ && playing_.load() == device_.get();
}

void LazySoundOutput::Close() {
  if (opening_.joinable()) opening_.join();
  if (SoundOutput* output = playing_.exchange(nullptr)) output->Close();
  // The device hands over to the silence should its server go away.
  silence_.Close();
}

}  // namespace tikirama
