#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tikirama {

// The folders a plugin of the game is looked for in: the program's folder,
// where a build writes the plugins, then the installed game's library
// folder, found relative to the program's. The application object must
// exist.
std::vector<std::filesystem::path> InstalledPluginFolders();

// One plugin of the game, opened from the first of its folders that holds
// its file, with its entry point found. The plugin stays loaded until this
// object goes and the libraries it brought stay for the rest of the run:
// some of them cannot be unloaded safely.
class PluginLibrary {
 public:
  // A plugin that is not loaded; Why() is empty.
  PluginLibrary() = default;
  // Looks for `file` in `folders` in turn and finds `entry` in it.
  PluginLibrary(std::string_view file, const char* entry, const std::vector<std::filesystem::path>& folders);

  // The entry point, or nullptr when the plugin did not load.
  template <typename Function>
  Function* Entry() const {
    return reinterpret_cast<Function*>(entry_);
  }
  // Why the plugin did not load, in a few words for a line of its own:
  // "no FILE in FOLDER or FOLDER", or the dynamic loader's own message.
  const std::string& Why() const { return why_; }

 private:
  struct Closer {
    void operator()(void* handle) const;
  };
  std::unique_ptr<void, Closer> handle_;
  void* entry_ = nullptr;
  std::string why_;
};

}  // namespace tikirama
