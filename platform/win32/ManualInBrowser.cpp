#include "ManualInBrowser.h"

#include <shellapi.h>
#include <shlwapi.h>

namespace tikirama::win32 {

namespace {

constexpr const wchar_t* WebPage = L".html";

// Whether any program is set up to open web pages. Without one, the shell
// would offer its "Open with" choice or fall back to other associations.
bool BrowserRegistered() {
  DWORD length = 0;
  const HRESULT found = AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, WebPage,
                                          nullptr, nullptr, &length);
  return (found == S_OK || found == S_FALSE) && length > 1;
}

}  // namespace

BrowserOpening OpenInBrowser(HWND owner, const std::wstring& path) {
  if (!BrowserRegistered()) return BrowserOpening::NoBrowser;
  // The shell puts the path into the browser's command line as the
  // registration says, quoted, whatever letters or blanks it holds.
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_CLASSNAME | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  execute.hwnd = owner;
  execute.lpFile = path.c_str();
  execute.lpClass = WebPage;
  execute.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&execute)) return BrowserOpening::Failed;
  if (execute.hProcess) CloseHandle(execute.hProcess);
  return BrowserOpening::Started;
}

std::string BrowserMissingText(BrowserOpening opening, const std::string& path) {
  const std::string why = opening == BrowserOpening::NoBrowser
                              ? "No program for web pages is set up on this computer."
                              : "The program for web pages could not be started.";
  return why + " To read the manual, open the file " + path + " in a web browser.";
}

}  // namespace tikirama::win32
