/*
 * Open gives the stream to output_ at once and leaves the loading to the opening_ thread, which
 * then hands output_ the device. OnDevice and Close join that thread before they use output_.
 */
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
  // A finished thread stays joinable until it is joined, so a second Open is refused even after
  // the loading has ended.
  if (opening_.joinable() || !output_.Open(stream)) return false;
  opening_ = std::thread([this] { OpenDevice(); });
  return true;
}

void LazySoundOutput::OpenDevice() {
  PluginLibrary plugin(SoundOutputPluginFile, SoundOutputPluginEntry, pluginFolders_);
  // Declared after plugin, so a device still held here at the end is destroyed before its plugin
  // is closed.
  std::unique_ptr<SoundOutput> device;
  if (auto* make = plugin.Entry<MakeSoundOutput>()) make(device, output_.Silence());
  if (!device) {
    errors_ << TIKIRAMA_PRODUCT " cannot load its sound output: "
            << (plugin.Why().empty() ? "its plugin made none" : plugin.Why()) << "\n";
  }
  if (output_.OpenDevice(std::move(device))) plugin_ = std::move(plugin);
}

void LazySoundOutput::Resume() { output_.Resume(); }

bool LazySoundOutput::OnDevice() {
  if (opening_.joinable()) opening_.join();
  return output_.OnDevice();
}

void LazySoundOutput::Close() {
  if (opening_.joinable()) opening_.join();
  output_.Close();
}

}  // namespace tikirama
