#include "Drawing.h"
#include "MachineDrawing.h"

namespace tikirama {

namespace {
// A first colour of -1 asks for a soft shadow: grey, and further off than the
// other two layers.
constexpr int SoftShadow = -1;
constexpr int SoftShadowColour = 8;
}  // namespace

void EmbossText(Surface& screen, const TextRenderer& text, int x, int y, int first, int second, int third,
                std::string_view line) {
  PrintText(screen, text, x - 1, y - 1, first, line);
  PrintText(screen, text, x + 1, y + 1, second, line);
  PrintText(screen, text, x, y, third, line);
}

void ShadowText(Surface& screen, const TextRenderer& text, int x, int y, int first, int second, int third,
                std::string_view line) {
  if (first == SoftShadow) {
    PrintText(screen, text, x + 4, y + 4, SoftShadowColour, line);
  } else {
    PrintText(screen, text, x, y, first, line);
  }
  PrintText(screen, text, x + 2, y + 2, second, line);
  PrintText(screen, text, x + 1, y + 1, third, line);
}

}  // namespace tikirama
