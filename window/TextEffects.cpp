#include "Drawing.h"
#include "MachineDrawing.h"

namespace tikirama {

namespace {
// A first colour of -1 asks for a soft shadow: grey, and further off than the
// other two layers.
constexpr int SoftShadow = -1;
constexpr int SoftShadowColour = 8;
}  // namespace

void EmbossText(Surface& screen, int x, int y, int first, int second, int third, std::string_view text) {
  PrintText(screen, x - 1, y - 1, first, text);
  PrintText(screen, x + 1, y + 1, second, text);
  PrintText(screen, x, y, third, text);
}

void ShadowText(Surface& screen, int x, int y, int first, int second, int third, std::string_view text) {
  if (first == SoftShadow) {
    PrintText(screen, x + 4, y + 4, SoftShadowColour, text);
  } else {
    PrintText(screen, x, y, first, text);
  }
  PrintText(screen, x + 2, y + 2, second, text);
  PrintText(screen, x + 1, y + 1, third, text);
}

}  // namespace tikirama
