/*
 * Works out which bank and program pairs the notes of a song, or of several songs, need. Messages
 * are walked in playing order while each channel's current instrument is tracked, and each
 * sounding note records its channel's instrument of that moment.
 */
#include "SongInstruments.h"

#include <algorithm>
#include <array>

#include "SongCursor.h"

namespace tikirama {

namespace {

constexpr int DrumChannel = 9;
constexpr std::uint8_t BankSelect = 0;

// The browser build's standard library has no range algorithms.
void KeepInOrder(std::vector<MidiInstrument>& instruments) {
  // unique only drops equal neighbours, so the sort must come first.
  std::sort(instruments.begin(), instruments.end());
  instruments.erase(std::unique(instruments.begin(), instruments.end()), instruments.end());
}

}  // namespace

std::vector<MidiInstrument> InstrumentsOf(const SongTimeline& song) {
  std::array<MidiInstrument, 16> channels{};
  // Channels count from 0 here, so index 9 is MIDI channel 10; bank selects leave its bank alone.
  channels[DrumChannel].bank = DrumBank;
  std::vector<MidiInstrument> played;
  for (const TimedMessage& message : song.messages) {
    const int status = message.bytes[0] & 0xF0;
    const int channel = message.bytes[0] & 0x0F;
    if (status == 0xC0 && message.size >= 2) {
      channels[channel].program = message.bytes[1];
    } else if (status == 0xB0 && message.size >= 3 && message.bytes[1] == BankSelect && channel != DrumChannel) {
      channels[channel].bank = message.bytes[2];
    } else if (status == 0x90 && message.size >= 3 && message.bytes[2] > 0) {
      // A note-on with velocity 0 is a note-off and needs no instrument.
      played.push_back(channels[channel]);
    }
  }
  KeepInOrder(played);
  return played;
}

std::vector<MidiInstrument> InstrumentsOfSongs(const FileStore& files, std::span<const std::string> paths) {
  std::vector<MidiInstrument> all;
  for (const std::string& path : paths) {
    if (const auto song = LoadSong(files, path)) {
      const auto played = InstrumentsOf(*song);
      all.insert(all.end(), played.begin(), played.end());
    }
  }
  KeepInOrder(all);
  return all;
}

}  // namespace tikirama
