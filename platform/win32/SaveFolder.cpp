#include "SaveFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <optional>

#include "Utf16.h"
#include "WindowsFileStore.h"

namespace tikirama::win32 {

namespace {

// Whether the player may create files in the folder. Windows decides that by
// the folder's access rights, its volume and its attributes together, so the
// one sure answer is a file made there, which closes and goes at once.
bool Writable(const std::wstring& folder) {
  const std::wstring probe = folder + L"\\TIKIRAMA.TMP";
  const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool Installed(const std::wstring& folder) {
  const std::wstring uninstaller = folder + L"\\" + Utf16(TIKIRAMA_UNINSTALLER);
  return GetFileAttributesW(uninstaller.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// %APPDATA%\Tikirama, whether it exists yet or not.
std::optional<std::wstring> RoamingFolder() {
  PWSTR roaming = nullptr;
  std::optional<std::wstring> folder;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming) == S_OK) {
    folder = std::wstring(roaming) + L"\\Tikirama";
  }
  CoTaskMemFree(roaming);
  return folder;
}

}  // namespace

std::string SaveFolderFor(const std::string& programFolder, WindowsFileStore& files) {
  const std::wstring program = Utf16(programFolder);
  if (!Installed(program) && Writable(program)) return programFolder;
  // Without a roaming folder the saves stay beside the program, where a
  // failed write is reported with the folder's name.
  const std::optional<std::wstring> roaming = RoamingFolder();
  if (!roaming) return programFolder;
  std::string folder = Utf8(*roaming);
  files.MakeOnFirstWrite(folder);
  return folder;
}

}  // namespace tikirama::win32
