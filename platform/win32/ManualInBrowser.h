#pragma once

#include <windows.h>

#include <string>

namespace tikirama::win32 {

// How the attempt to show the manual in the player's web browser ended.
enum class BrowserOpening { Started, NoBrowser, Failed };

// Hands the manual, an HTML file under the help file's traditional name, to
// the program Windows opens .html files with. The manual's own name would
// bring up Windows' retired help viewer, so its association is never asked.
// Called by the dialogs when the player asks for the manual.
BrowserOpening OpenInBrowser(HWND owner, const std::wstring& path);

// The warning when OpenInBrowser did not start a browser: it names the
// manual so that the player can open it by hand.
std::string BrowserMissingText(BrowserOpening opening, const std::string& path);

}  // namespace tikirama::win32
