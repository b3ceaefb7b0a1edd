// A stand-in for the player's web browser in the wine tests: registered as
// the program that opens .html files, it writes the first argument of its
// command line, in UTF-8, into received.txt beside itself, and ends.
#include <windows.h>

#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const std::wstring page = arguments && count > 1 ? arguments[1] : L"";
  LocalFree(arguments);

  std::wstring place(MAX_PATH, L'\0');
  place.resize(GetModuleFileNameW(nullptr, place.data(), static_cast<DWORD>(place.size())));
  place = place.substr(0, place.find_last_of(L'\\') + 1) + L"received.txt";

  std::string text(WideCharToMultiByte(CP_UTF8, 0, page.data(), static_cast<int>(page.size()), nullptr, 0,
                                       nullptr, nullptr),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, page.data(), static_cast<int>(page.size()), text.data(),
                      static_cast<int>(text.size()), nullptr, nullptr);
  const HANDLE file = CreateFileW(place.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool done = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  return done ? 0 : 1;
}
