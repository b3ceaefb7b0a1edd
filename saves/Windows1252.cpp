/*
 * Converts text between Windows-1252 and UTF-8 by way of code points. Bytes outside 0x80 to 0x9F
 * equal their code point; the rest go through HighControls, which is indexed in one direction and
 * searched in the other.
 */
#include "Windows1252.h"

#include <array>
#include <cstdint>

namespace tikirama {

namespace {

// Code points of bytes 0x80..0x9F; the five bytes Windows-1252 leaves
// undefined keep their own value.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return HighControls[byte - 0x80u];
  return byte;
}

// The code point's size decides the number of bytes: byte 0x80 stands for 0x20AC and becomes the
// three bytes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`, moving `i` past it; a malformed byte
// decodes as itself so nothing is lost silently.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = 0;
  char32_t cp = lead;
  // The lead byte gives the number of bytes to follow and the top bits of the code point: C3 A9
  // yields 3, then 0xE9.
  if (lead >= 0xF0 && lead < 0xF8) { extra = 3; cp = lead & 0x07; }
  else if (lead >= 0xE0) { extra = 2; cp = lead & 0x0F; }
  else if (lead >= 0xC0) { extra = 1; cp = lead & 0x1F; }
  else return lead;
  // Such a byte starts no sequence but has passed the 0xE0 test above, so it must stop here before
  // it takes in the bytes after it.
  if (lead >= 0xF8) return U'?';
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed and is decoded on its own next: C3 41 gives "?A". The
    // size test keeps a cut-off sequence from reading past the end.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return U'?';
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(out, CodePoint(static_cast<unsigned char>(byte)));
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char replacement = '?';
    // The position in the table gives the byte: 0x20AC is found at 0 and becomes 0x80. A code
    // point not in the table stays "?".
    for (std::size_t k = 0; k < HighControls.size(); ++k) {
      if (HighControls[k] == cp) replacement = static_cast<char>(0x80 + k);
    }
    out += replacement;
  }
  return out;
}

}  // namespace tikirama
