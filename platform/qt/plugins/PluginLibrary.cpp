/*
 * Tries the folders in order and opens the file from the first one that has it. The handle and the
 * entry are stored together, and only on full success; otherwise why_ keeps the reason.
 */
#include "PluginLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <system_error>

namespace tikirama {

std::vector<std::filesystem::path> InstalledPluginFolders() {
  const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
  return {program, program / TIKIRAMA_PLUGIN_DIR_FROM_PROGRAM};
}

void PluginLibrary::Closer::operator()(void* handle) const { dlclose(handle); }

PluginLibrary::PluginLibrary(std::string_view file, const char* entry,
                             const std::vector<std::filesystem::path>& folders) {
  why_ = "no " + std::string(file) + " in";
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const auto path = folders[i] / file;
    std::error_code ignored;
    // Only a missing file moves the search on; with folders /a and /b the message grows to "no
    // FILE in /a or /b".
    if (!std::filesystem::exists(path, ignored)) {
      why_ += (i == 0 ? " " : " or ") + folders[i].lexically_normal().string();
      continue;
    }
    std::unique_ptr<void, Closer> handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!handle) {
      why_ = dlerror();
      return;
    }
    void* found = dlsym(handle.get(), entry);
    if (!found) {
      // Copied before the local handle closes the library, as dlclose may replace this message.
      why_ = dlerror();
      return;
    }
    handle_ = std::move(handle);
    entry_ = found;
    why_.clear();
    return;
  }
}

}  // namespace tikirama
