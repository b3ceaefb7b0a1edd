// The credits display as the Linux build draws it after loading the first
// game of a save file: the machine over the test fakes, with the Qt text
// renderer, loads the file's slot 0 and prints the display's rectangle and
// its pixels (0xRRGGBB, row after row) as JSON for the browser test.
//
// Usage: credits_reference SAVE_FILE
#include <filesystem>
#include <iostream>

#include "MachineDrawing.h"
#include "SavedGames.h"
#include "fakes/TemporaryFolder.h"
#include "window_test_support.h"

int main(int argc, char** argv) {
  using namespace tikirama;
  if (argc != 2) {
    std::cerr << "usage: credits_reference SAVE_FILE\n";
    return 2;
  }
  const fakes::TemporaryFolder folder;
  GameSession session = windowtest::TestSession();
  session.SaveDir = folder.Path();
  std::filesystem::copy_file(argv[1], std::filesystem::path(folder.Path()) / "TROPICAL.SAV");
  windowtest::MachineRig rig(std::move(session));
  Machine& machine = rig.machine;
  SavedGames games(machine.Session(), machine, machine.Marks(), rig.messages, rig.files);
  if (!games.LoadGame(0)) {
    std::cerr << "the first game of " << argv[1] << " does not load\n";
    return 1;
  }
  const Rect area = ShowCredits({machine.Screen(), machine.Pictures(), machine.Session(), tikirama::testing::FrontEndText()});
  std::cout << "{\"x\":" << area.x << ",\"y\":" << area.y << ",\"w\":" << area.w << ",\"h\":" << area.h
            << ",\"pixels\":[";
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (y != area.y || x != area.x) std::cout << ',';
      std::cout << (machine.Screen().Pixels().At(x, y) & 0xFFFFFFu);
    }
  }
  std::cout << "]}\n";
  return 0;
}
