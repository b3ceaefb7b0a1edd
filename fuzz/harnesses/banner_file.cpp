// Feeds banner files to the banner reader and the Banner Text dialog, through
// a disk held in memory, and the same bytes as text typed into the dialog.
// A file within its limit must read whole and write back byte for byte; OK
// on the text as it was must write nothing; a typed text is either refused
// with a message, changing nothing, or stored so that it reads back as the
// banner shows it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "BannerFile.h"
#include "BannerTextCommand.h"
#include "FileLimits.h"
#include "FuzzCheck.h"
#include "ThemeInfo.h"
#include "Windows1252.h"
#include "saved_games_fakes.h"

using namespace tikirama;
using namespace tikirama::testing;

namespace {

// The dialog as a player uses it: types `box` (or leaves the text as it
// opened) and presses OK once; a refused text then closes the dialog.
class OneOk final : public BannerTextView {
 public:
  explicit OneOk(const std::string* box) : box_(box) {}
  void RunBannerText(BannerTextModel& model) override {
    step = model.Confirm(box_ ? *box_ : model.BoxText("\n"));
  }
  DialogStep step = DialogStep::Stay;

 private:
  const std::string* box_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  GameSession s;
  s.AppDir = "/game";
  s.ThemeInfo = ThemeTableRow(0);
  const std::string path = BannerFilePath(s);
  MemoryFileStore disk;
  RecordingMessages messages;

  // The input as a banner file.
  disk.files[path] = input;
  const auto text = ReadBannerFile(disk, path);
  FUZZ_REQUIRE(text.has_value() == (input.size() <= MaxBannerFileBytes));
  if (text) {
    FUZZ_REQUIRE(Utf8ToWindows1252(*text) == input);
    s.BannerText = *text;
    OneOk unchanged(nullptr);
    ChangeBannerText(s, unchanged, disk, messages);
    FUZZ_REQUIRE(unchanged.step == DialogStep::Close);
    FUZZ_REQUIRE(disk.files.at(path) == input);
    FUZZ_REQUIRE(s.BannerText == *text);
    FUZZ_REQUIRE(messages.shown.empty());
  }

  // The input as text typed into the dialog.
  disk.files.clear();
  s.BannerText = "Welcome to Tropical Tikirama!";
  s.BannerReady = 1;
  OneOk typed(&input);
  ChangeBannerText(s, typed, disk, messages);
  if (typed.step == DialogStep::Stay) {
    FUZZ_REQUIRE(messages.shown.size() == 1);
    FUZZ_REQUIRE(disk.files.empty());
    FUZZ_REQUIRE(s.BannerText == "Welcome to Tropical Tikirama!" && s.BannerReady == 1);
    return 0;
  }
  FUZZ_REQUIRE(messages.shown.empty());
  if (disk.files.empty()) {
    // Only the text the box opened with is stored as nothing.
    FUZZ_REQUIRE(s.BannerText == "Welcome to Tropical Tikirama!");
    return 0;
  }
  const std::string stored = disk.files.at(path);
  FUZZ_REQUIRE(stored.size() <= MaxBannerFileBytes);
  FUZZ_REQUIRE(stored == Utf8ToWindows1252(s.BannerText));
  // What the file gives back next time is where further OKs change nothing.
  const auto again = ReadBannerFile(disk, path);
  FUZZ_REQUIRE(again.has_value());
  s.BannerText = *again;
  OneOk unchanged(nullptr);
  ChangeBannerText(s, unchanged, disk, messages);
  FUZZ_REQUIRE(disk.files.at(path) == stored);
  return 0;
}
