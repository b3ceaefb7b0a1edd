/*
 * Draws and measures text with GDI for pictures that live in ordinary memory. One memory device
 * context serves every call, and Select puts the wanted font into it, making the font on first use
 * and keeping it until the renderer goes. Draw copies the part of the picture under the text into
 * a bitmap, lets GDI write on it and copies the result back. Width and Ascent use the same fonts,
 * so their measures fit what Draw produces.
 */
#include "GdiTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Geometry.h"
#include "Utf16.h"

namespace tikirama::win32 {

namespace {

// Runs only when a font of the wanted face exists; returning 0 ends the search at the first one.
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FontInstalled(HDC dc, const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // At most LF_FACESIZE - 1 characters are copied, so the last element of the zeroed array remains
  // the terminator.
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, &NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// A DIB section holding a copy of part of a picture, for GDI to draw on.
class DrawingCopy {
 public:
  DrawingCopy(HDC dc, const PixelBuffer& source, const Rect& part) : dc_(dc), part_(part) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = part.w;
    // A negative height puts the top row first, the order in which the picture's rows are copied.
    info.bmiHeader.biHeight = -part.h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<std::uint32_t*>(bits);
    // Without a bitmap nothing is selected, and the destructor then has nothing to undo. Callers
    // ask Valid before they draw.
    if (!bitmap_) return;
    for (int row = 0; row < part.h; ++row) {
      const std::uint32_t* from = source.Row(part.y + row) + part.x;
      std::copy(from, from + part.w, pixels_ + static_cast<std::size_t>(row) * static_cast<std::size_t>(part.w));
    }
    previous_ = SelectObject(dc, bitmap_);
  }
  ~DrawingCopy() {
    if (!bitmap_) return;
    // A bitmap cannot be deleted while it is selected into a device context, so the earlier one
    // goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
  }
  DrawingCopy(const DrawingCopy&) = delete;
  DrawingCopy& operator=(const DrawingCopy&) = delete;

  bool Valid() const { return bitmap_ != nullptr; }
  // The drawn pixels back into the picture, opaque: GDI clears the alpha
  // byte of every pixel it draws.
  void CopyBack(PixelBuffer& target) const {
    // GDI may hold drawing calls back in a batch; they must be finished before the pixels are read
    // directly.
    GdiFlush();
    for (int row = 0; row < part_.h; ++row) {
      const std::uint32_t* from = pixels_ + static_cast<std::size_t>(row) * static_cast<std::size_t>(part_.w);
      std::uint32_t* to = target.Row(part_.y + row) + part_.x;
      for (int column = 0; column < part_.w; ++column) to[column] = from[column] | 0xFF000000u;
    }
  }

 private:
  HDC dc_;
  Rect part_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
};

}  // namespace

GdiTextRenderer::GdiTextRenderer() : dc_(CreateCompatibleDC(nullptr)) {
  face_ = FontInstalled(dc_, Utf16(GameTypeface)) ? L"Liberation Sans" : L"Arial";
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

GdiTextRenderer::~GdiTextRenderer() {
  // The context goes first, so that no font is still selected into it when the fonts are deleted.
  DeleteDC(dc_);
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

// Fonts are kept by size, weight and slant. The height is negative to mean the characters without
// their internal leading: 10 points give 13.33 pixels, rounded to -13. The font stays selected for
// the caller's next GDI calls.
HFONT GdiTextRenderer::Select(const FontStyle& font) const {
  const auto key = std::make_tuple(font.points, font.weight, font.slant);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    // Points at 96 dots per inch, whatever the screen: the machine's picture
    // is scaled as a whole.
    const int height = -static_cast<int>(std::lround(font.points * 96.0 / 72.0));
    HFONT made = CreateFontW(height, 0, 0, 0, font.weight == Weight::Bold ? FW_BOLD : FW_NORMAL,
                             font.slant == Slant::Italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, face_);
    found = fonts_.emplace(key, made).first;
  }
  SelectObject(dc_, found->second);
  return found->second;
}

void GdiTextRenderer::Draw(PixelBuffer& target, int x, int y, Colour colour, const FontStyle& font,
                           std::string_view utf8) const {
  if (target.Empty() || utf8.empty()) return;
  Select(font);
  const std::wstring text = Utf16(utf8);
  SIZE size{};
  GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  // Room for what leans or hangs out of the advance (italics, overhangs).
  const int slack = metrics.tmHeight / 2 + metrics.tmOverhang;
  // Clipping to the picture keeps the row copies within its bounds; text wholly outside leaves an
  // empty part and draws nothing.
  const Rect part = Rect{x - slack, y, size.cx + 2 * slack, metrics.tmHeight}.Intersected(
      {0, 0, target.Width(), target.Height()});
  if (part.Empty()) return;
  DrawingCopy copy(dc_, target, part);
  if (!copy.Valid()) return;
  SetTextColor(dc_, RGB(colour.r, colour.g, colour.b));
  // The position is relative to the copied part. With a slack of 8, text at x = 20 has its part
  // start at 12 and is drawn at 8; at x = 2 the part is clipped to start at 0 and the text is
  // drawn at 2.
  TextOutW(dc_, x - part.x, y - part.y, text.c_str(), static_cast<int>(text.size()));
  copy.CopyBack(target);
}

// Gives the advance width, without the slack that Draw adds for overhanging strokes.
int GdiTextRenderer::Width(const FontStyle& font, std::string_view utf8) const {
  Select(font);
  const std::wstring text = Utf16(utf8);
  SIZE size{};
  GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Draw takes y as the top of the line, so the baseline of its text lies at y plus this value.
int GdiTextRenderer::Ascent(const FontStyle& font) const {
  Select(font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  return metrics.tmAscent;
}

}  // namespace tikirama::win32
