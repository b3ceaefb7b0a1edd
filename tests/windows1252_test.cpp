// The Windows-1252 text form of the banner and saved-game files.

#include <gtest/gtest.h>

#include "Windows1252.h"

namespace tikirama {
namespace {

std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(Windows1252, EveryByteReadsAndWritesBackUnchanged) {
  const std::string bytes = AllBytes();
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(bytes)), bytes);
}

TEST(Windows1252, BytesReadAsTheirWindowsCharacters) {
  struct Case {
    std::string byte;
    std::string utf8;
  };
  const Case cases[] = {
      {"A", "A"},
      {"\x80", "\xE2\x82\xAC"},  // euro sign
      {"\x85", "\xE2\x80\xA6"},  // ellipsis
      {"\x8A", "\xC5\xA0"},      // S with caron
      {"\x93", "\xE2\x80\x9C"},  // left double quotation mark
      {"\x99", "\xE2\x84\xA2"},  // trade mark
      {"\x9F", "\xC5\xB8"},      // Y with diaeresis
      {"\x81", "\xC2\x81"},      // undefined in the code page: kept as the control of that number
      {"\x9D", "\xC2\x9D"},
      {"\xA0", "\xC2\xA0"},      // no-break space
      {"\xE9", "\xC3\xA9"},      // e with acute
      {"\xFF", "\xC3\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.byte), c.utf8) << static_cast<int>(static_cast<unsigned char>(c.byte[0]));
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.byte) << c.utf8;
  }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC", "Zo\xEB ??"},  // Japanese
      {"\xF0\x9F\x8E\xB0 win", "? win"},                      // a four-byte character
      {"\xC4\x81", "?"},                                      // a with macron, two bytes
      {"\xC2\x80", "?"},                                      // U+0080 is not the euro's byte
      {"\xE2\x82\xAC\xE2\x82\xAC", "\x80\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
}

TEST(Windows1252, BrokenUtf8IsWrittenAsQuestionMarksWithoutSwallowingText) {
  EXPECT_EQ(Utf8ToWindows1252("a\xE2\x82" "b"), "a?b");  // cut short before "b"
  EXPECT_EQ(Utf8ToWindows1252("\xC3"), "?");              // cut short at the end
  EXPECT_EQ(Utf8ToWindows1252("\xF8z"), "?z");            // no such lead byte
}

}  // namespace
}  // namespace tikirama
