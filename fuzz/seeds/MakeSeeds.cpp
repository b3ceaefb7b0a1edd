// Writes the seed corpora of the harnesses, one folder each: the game's built
// pictures, sounds and songs as they are, and save, banner and text inputs
// written by the game's own code.
// Usage: make_seeds <built data folder> <seeds folder>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "HistoryFile.h"
#include "SaveFileImage.h"
#include "SmfWriter.h"
#include "SavedGames.h"
#include "SoundFontFile.h"
#include "saved_games_fakes.h"

using namespace tikirama;
using namespace tikirama::testing;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The built data files whose name ends in `extension`, copied into `folder`.
int CopyData(const fs::path& data, std::string_view extension, const fs::path& folder) {
  int copied = 0;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      fs::copy_file(entry.path(), folder / entry.path().filename());
      ++copied;
    }
  }
  return copied;
}

// A save file as the game leaves it after a few games were saved in it.
std::string PlayedSaveFile(int theme) {
  GameSession s = SessionInTheme(theme, "/game");
  RecordingMenus menus(s);
  RecordingMessages messages;
  MemoryFileStore disk;
  SavedGames games(s, menus, menus, messages, disk);
  games.EnsureSaveFile();
  games.SaveGame(0, "Beach Day");
  s.Credits = 123450;
  s.LastWager = 2;
  menus.bet = 0;
  menus.digits = 6;
  menus.speed = 3;
  games.SaveGame(4, "Caf\xC3\xA9 \xE2\x82\xAC 5");
  s.Credits = 0;
  s.SpinCount[static_cast<std::size_t>(theme)] = 999999;
  games.SaveGame(9, std::string(50, 'x'));
  return disk.files.at(games.SaveFilePath());
}

// The inputs of the save_file harness: the name, the file, the name's length
// and the theme and slot.
std::string SaveFileInput(std::string_view name, std::string_view file, int theme, int slot) {
  std::string input(name);
  input += file;
  input += static_cast<char>(name.size());
  input += static_cast<char>(theme * SlotCount + slot);
  return input;
}

// Short songs with every kind of event the reader knows, so that a short
// run reaches all of its paths without mutating the long built songs.
std::vector<SmfFile> SmallSongs() {
  SmfTrack tempo;
  tempo.events = {{0, {MetaEvent, MetaTempo, 0x07, 0xA1, 0x20}},
                  {0, {MetaEvent, MetaTimeSignature, 4, 2, 24, 8}},
                  {960, {MetaEvent, MetaTempo, 0x03, 0xD0, 0x90}}};
  tempo.endTick = 1920;
  SmfTrack notes;
  notes.events = {{0, {MetaEvent, MetaTrackName, 'R', 'e', 'e', 'f'}},
                  {0, {0xC0, 24}},
                  {0, {0xB0, 7, 100}},
                  {0, {0x90, 60, 100}},
                  {240, {0x90, 64, 90}},
                  {480, {0x80, 60, 0}},
                  {480, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
                  {720, {0xE0, 0x00, 0x40}},
                  {960, {0xD0, 50}},
                  {1440, {0x80, 64, 0}}};
  notes.endTick = 1920;
  SmfFile one{0, 96, {notes}};
  SmfFile two{1, 480, {tempo, notes}};
  return {one, two};
}

// A small SoundFont: a piano of one sample with a global zone and a
// modulator, and a drum kit of a stereo pair, with 24-bit points.
std::vector<char> SmallSoundFont() {
  static const std::vector<char> info{'i', 'f', 'i', 'l', 4, 0, 0, 0, 2, 0, 4, 0};
  static const std::vector<char> points(2 * 200, 3);
  static const std::vector<char> lowPoints(200, 1);
  const auto name = [](std::string_view text) {
    std::array<char, 20> bytes{};
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
  };
  SoundFont font;
  font.info = info;
  font.points = points;
  font.lowPoints = lowPoints;
  font.samples = {{name("Tone"), 0, 20, 4, 16, 44100, 60, 0, 0, MonoSample},
                  {name("Hit L"), 66, 80, 66, 80, 22050, 38, 0, 2, LeftSample},
                  {name("Hit R"), 126, 140, 126, 140, 22050, 38, 0, 1, RightSample},
                  {name("EOS")}};
  font.instruments = {{name("Keys"), 0}, {name("Drum"), 2}, {name("EOI"), 4}};
  font.instrumentBags = {{0, 0}, {1, 0}, {3, 1}, {4, 1}, {5, 1}};
  font.instrumentGenerators = {{17, 250}, {43, 0x7F00}, {SampleGenerator, 0}, {SampleGenerator, 1}, {SampleGenerator, 2}, {}};
  font.instrumentModulators = {{0x0502, 48, 960, 0, 0}, {}};
  font.presets = {{name("Piano"), 0, 0, 0, 0, 0, 0}, {name("Kit"), 0, 128, 1, 0, 0, 0}, {name("EOP"), 0, 0, 2, 0, 0, 0}};
  font.presetBags = {{0, 0}, {1, 1}, {2, 1}};
  font.presetGenerators = {{InstrumentGenerator, 0}, {InstrumentGenerator, 1}, {}};
  font.presetModulators = {{0x0081, 8, 200, 0, 0}, {}};
  return WriteSoundFont(font);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: make_seeds <built data folder> <seeds folder>\n";
    return 2;
  }
  const fs::path data = argv[1];
  const fs::path seeds = argv[2];
  for (const char* harness : {"bmp_reader", "wave_reader", "song_reader", "save_record", "save_file", "windows1252",
                              "banner_file", "history_file", "soundfont_reader"}) {
    fs::create_directories(seeds / harness);
  }
  if (CopyData(data, ".BMP", seeds / "bmp_reader") == 0 || CopyData(data, ".WAV", seeds / "wave_reader") == 0 ||
      CopyData(data, ".MID", seeds / "song_reader") == 0) {
    std::cerr << "make_seeds: " << data << " holds no built pictures, sounds or songs\n";
    return 1;
  }

  int songNumber = 0;
  for (const SmfFile& song : SmallSongs()) {
    const auto bytes = WriteSmf(song);
    Write(seeds / "song_reader" / ("small-" + std::to_string(++songNumber) + ".MID"),
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  for (int theme = 0; theme < ThemeCount; ++theme) {
    const std::string played = PlayedSaveFile(theme);
    const std::string fresh = SaveFileImage::New().Bytes();
    const std::string t = std::to_string(theme);
    Write(seeds / "save_file" / ("new-" + t), SaveFileInput("Game", fresh, theme, theme));
    Write(seeds / "save_file" / ("played-" + t), SaveFileInput("Evening", played, theme, 4));
    Write(seeds / "save_file" / ("short-" + t), SaveFileInput("Cut", played.substr(0, 3000), theme, 7));
    Write(seeds / "save_file" / ("long-" + t), SaveFileInput("Long", played + "kept by another program", theme, 9));
    for (int slot : {0, 4, 9}) {
      Write(seeds / "save_record" / ("slot-" + t + "-" + std::to_string(slot)),
            played.substr(static_cast<std::size_t>(slot) * SlotStride, RecordSize) + "Sunday");
    }
  }

  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  Write(seeds / "windows1252" / "every-byte", everyByte);
  Write(seeds / "windows1252" / "typed", "Welcome to Tropical Tikirama! Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\xB4 \xE2\x84\xA2");
  Write(seeds / "banner_file" / "welcome", "Welcome to Coral Reef!" + std::string(20, ' '));
  Write(seeds / "banner_file" / "lines", "Surf's up\r\n at noon\r\n\tCaf\xE9 \x80" "5 \x93ok\x94" + std::string(20, ' '));
  std::string longBanner;
  while (longBanner.size() < 5000) longBanner += "Surf's up at the reef! ";
  Write(seeds / "banner_file" / "longer-than-4096", longBanner);
  Write(seeds / "banner_file" / "typed", "  Aloha\nfriends \xE2\x82\xAC\xF0\x9F\x8C\xB4  ");
  // Play histories: an empty one, and a full one of every kind of play.
  Write(seeds / "history_file" / "empty", HistoryFileBytes({}));
  std::vector<PlayRecord> plays(KeptPlays);
  for (std::size_t k = 0; k < plays.size(); ++k) {
    SpinResult& spin = plays[k].Spin;
    spin.Kind = static_cast<SpinKind>(k % 3);
    spin.FreeSpinNumber = spin.Kind == SpinKind::FreeSpin ? static_cast<int>(k % 3) + 1 : 0;
    spin.Wager = 30;
    spin.PayRow = k % 2 == 0 ? 0 : -1;
    spin.Jackpot = k == 4;
    spin.Won = spin.Jackpot ? 35030 : 0;
    spin.PoolPaid = spin.Jackpot ? 5030 : 0;
    spin.CreditsAfter = 123456789;
    plays[k].SecondsOfDay = 3600 * static_cast<int>(k);
  }
  Write(seeds / "history_file" / "full", HistoryFileBytes(plays));
  const auto soundFont = SmallSoundFont();
  Write(seeds / "soundfont_reader" / "small.sf2", std::string_view(soundFont.data(), soundFont.size()));
  Write(seeds / "windows1252" / "broken", "\xC3 \xE2\x82 \xF8\x80 \xED\xA0\x80 \x80");
  return 0;
}
