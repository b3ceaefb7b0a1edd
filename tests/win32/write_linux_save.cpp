// Writes saved-game files the way the Linux build of the game writes them,
// for the Windows program under wine: a new file as the first Load makes it,
// and a file with a game of 1234.50 credits in its first slot.
//
// Usage: write_linux_save NEW_FILE GAME_FILE
#include <fstream>
#include <iostream>

#include "SaveFileImage.h"
#include "SavedGame.h"

int main(int argc, char** argv) {
  using namespace tikirama;
  if (argc != 3) {
    std::cerr << "usage: write_linux_save NEW_FILE GAME_FILE\n";
    return 2;
  }
  const auto write = [](const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) std::cerr << path << ": could not be written\n";
    return static_cast<bool>(out);
  };
  if (!write(argv[1], SaveFileImage::New().Bytes())) return 1;
  SaveFileImage file = SaveFileImage::New();
  SaveRecord record = file.Slot(0);
  SavedGame game;
  game.Figures = {.Credits = 123450, .BankTotal = 150000, .TotalWagered = 4200, .TotalWon = 3150,
                  .Jackpot = 7325, .SpinCount = 42, .LastWager = 3};
  game.Menus = {.Bet = 2, .Digits = 4, .Speed = 0};
  if (WriteGame(record, "Played on Linux", game)) {
    std::cerr << "the game does not fit its slot\n";
    return 1;
  }
  file.PutSlot(0, record);
  return write(argv[2], file.Bytes()) ? 0 : 1;
}
