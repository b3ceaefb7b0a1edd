// Tikirama Slots in a web browser: the page (page/index.html) loads this
// module with the game's data files and fonts, and the game runs until the
// page closes.
#include <sys/stat.h>

#include "WebFrontEnd.h"

int main() {
  // Emscripten starts its programs with a umask that masks every permission,
  // so files the game writes could not be read back; a desktop's is 022.
  ::umask(022);
  tikirama::web::WebFrontEnd frontEnd;
  frontEnd.Run();
  return 0;
}
