// Feeds the code page conversion arbitrary bytes, once as the bytes of a file
// and once as text typed by the player. Every file must read and write back
// byte for byte, what is read must be valid UTF-8, and typed text must reach
// a form that no further round trip changes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "Windows1252.h"

using namespace tikirama;

namespace {

// Well-formed UTF-8: each lead byte followed by as many continuation bytes as
// it announces, and no lead byte that could only start an overlong form.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = 0;
    if (lead >= 0xC2 && lead <= 0xDF) extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF) extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4) extra = 3;
    else if (lead >= 0x80) return false;
    for (int k = 0; k < extra; ++k, ++i) {
      if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string text = Windows1252ToUtf8(bytes);
  FUZZ_REQUIRE(IsValidUtf8(text));
  FUZZ_REQUIRE(Utf8ToWindows1252(text) == bytes);

  const std::string stored = Utf8ToWindows1252(bytes);
  FUZZ_REQUIRE(stored.size() <= bytes.size());
  FUZZ_REQUIRE(Utf8ToWindows1252(Windows1252ToUtf8(stored)) == stored);
  return 0;
}
