// Feeds play history files to their reader: as they come, and with a good
// check line put after them, so that the fuzzer reaches the lines behind the
// check. A file that reads gives plays that write back byte for byte, and
// never more plays than the history keeps.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "HistoryFile.h"

using namespace tikirama;

namespace {

void ReadBack(const std::string& bytes) {
  const auto read = ReadHistoryFile(bytes, 0);
  if (const auto* plays = std::get_if<std::vector<PlayRecord>>(&read)) {
    FUZZ_REQUIRE(plays->size() <= static_cast<std::size_t>(KeptPlays));
    FUZZ_REQUIRE(HistoryFileBytes(*plays) == bytes);
  } else {
    FUZZ_REQUIRE(!std::get<UnreadableHistory>(read).Reason.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  ReadBack(input);
  ReadBack(input + HistoryCheckLine(input));
  return 0;
}
