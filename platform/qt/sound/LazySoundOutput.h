#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "LateDeviceOutput.h"
#include "PluginLibrary.h"
#include "SoundOutput.h"

namespace tikirama {

// The game's sound output, loaded from its plugin on a thread of its own
// while the window makes its first frame: the game starts without the
// sound server's client libraries on its way, and the output is open long
// before the opening show's first sound. A sound asked for earlier starts
// with the first block the output takes. When the plugin cannot be loaded
// the output says why in one line on `errors`, and when it finds no server
// to play on it says nothing; either way a silent output takes the mix at
// the real rate and the game plays on.
class LazySoundOutput : public SoundOutput {
 public:
  // The plugin is looked for in `pluginFolders` in turn; by default beside
  // the program and in the installed game's library folder (the
  // application object must exist).
  explicit LazySoundOutput(std::vector<std::filesystem::path> pluginFolders = {}, std::ostream* errors = nullptr);
  ~LazySoundOutput() override;
  LazySoundOutput(const LazySoundOutput&) = delete;
  LazySoundOutput& operator=(const LazySoundOutput&) = delete;

  // Starts loading and opening; true at once.
  bool Open(SoundStream& stream) override;
  void Resume() override;
  // Waits for the opening, if it is still under way.
  void Close() override;

  // Waits until the output plays, and tells whether it plays on the device
  // or on the silent output; for the tests.
  bool OnDevice();

 private:
  void OpenDevice();

  std::vector<std::filesystem::path> pluginFolders_;
  std::ostream& errors_;
  // The output's code is the plugin's, so the plugin is declared first and
  // closed last.
  PluginLibrary plugin_;
  LateDeviceOutput output_;
  std::thread opening_;
};

}  // namespace tikirama
