/*
 * Makes the process per-monitor DPI aware before the front end creates its window.
 */
#include <windows.h>

#include "Dpi.h"
#include "MachineFrontEnd.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  tikirama::win32::BecomePerMonitorDpiAware();
  tikirama::win32::MachineFrontEnd frontEnd(instance);
  return frontEnd.Run(showCommand);
}
