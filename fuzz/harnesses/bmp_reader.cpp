// Feeds the BMP reader arbitrary files: it must never read outside the file,
// and a picture it returns must be whole and opaque, as the drawing code
// expects of every theme bitmap.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "BmpReader.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const auto read = tikirama::ReadBmp(file);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    FUZZ_REQUIRE(!reason->empty());
    return 0;
  }
  const auto& picture = std::get<tikirama::PixelBuffer>(read);
  FUZZ_REQUIRE(picture.Width() > 0 && picture.Height() > 0);
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) FUZZ_REQUIRE((row[x] >> 24) == 0xFF);
  }
  return 0;
}
