#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Colour.h"
#include "FileStore.h"
#include "Surface.h"
#include "TextRenderer.h"

namespace tikirama {

// Rectangle copy: the w x h rectangle of `src` at (sx, sy) goes to (x, y) of
// `dst`, pixel for pixel (no scaling, no transparency, no blending). Whatever
// falls outside either picture is left out.
void CopyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// Transparent text: the top-left corner of the first character cell goes to
// (x, y); only the glyphs are drawn. Uses the destination's font state and
// the front end's text renderer.
void PrintText(Surface& dst, const TextRenderer& text, int x, int y, Colour colour, std::string_view utf8);
void PrintText(Surface& dst, const TextRenderer& text, int x, int y, int paletteIndex, std::string_view utf8);

// Width in pixels of a text in the destination's current font.
int TextWidth(const Surface& dst, const TextRenderer& text, std::string_view utf8);

// A one-pixel line, both ends included.
void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, Colour colour);

// The rectangle with corners (x1, y1) and (x2, y2), both included.
void FillBox(Surface& dst, int x1, int y1, int x2, int y2, Colour colour);

// Loads a BMP file into a surface that resizes to its picture. On failure the
// surface is unchanged and the result says what is wrong with the file.
std::optional<std::string> LoadBitmap(Surface& dst, const FileStore& files, const std::string& path);

}  // namespace tikirama
