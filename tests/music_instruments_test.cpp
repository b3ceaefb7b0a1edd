// Which instruments a song plays, so that a synthesizer that loads its
// instruments can load only those.
#include <gtest/gtest.h>

#include <vector>

#include "SongInstruments.h"

namespace tikirama {
namespace {

// Copies a raw MIDI message into the fixed array and records its length, since program changes
// have two bytes and notes three. The bytes given must fit that array.
TimedMessage At(std::int64_t micros, std::vector<std::uint8_t> bytes) {
  TimedMessage message;
  message.micros = micros;
  message.size = static_cast<int>(bytes.size());
  for (std::size_t k = 0; k < bytes.size(); ++k) message.bytes[k] = bytes[k];
  return message;
}

// The played list is compared as it stands, so a case must name its instruments in the order of
// the result, and what labels the case when it fails.
struct Case {
  const char* what;
  std::vector<TimedMessage> messages;
  std::vector<MidiInstrument> played;
};

TEST(SongInstruments, EachNoteCountsTheProgramAndBankItsChannelHasThen) {
  // The low half of a status byte is the channel counted from 0, so 0x99 is a note on channel 10.
  // Controller 0 selects the bank: 0xB2, 0, 8 followed by 0xC2, 4 gives bank 8, program 4. In the
  // last case program 40 sounds first and twice, yet is listed once and after program 8, because
  // the result is sorted.
  const std::vector<Case> cases{
      {"a channel without a program change plays program 0", {At(0, {0x90, 60, 100})}, {{0, 0}}},
      {"a program change before the notes", {At(0, {0xC3, 24}), At(1, {0x93, 60, 100})}, {{0, 24}}},
      {"a program that plays no note is not loaded",
       {At(0, {0xC0, 24}), At(1, {0xC0, 33}), At(2, {0x90, 60, 100})},
       {{0, 33}}},
      {"a note-on without velocity ends a note", {At(0, {0xC0, 24}), At(1, {0x90, 60, 0})}, {}},
      {"bank select moves a melodic channel to another bank",
       {At(0, {0xB2, 0, 8}), At(0, {0xC2, 4}), At(1, {0x92, 60, 100})},
       {{8, 4}}},
      {"channel 10 plays the drum kits, whatever bank it selects",
       {At(0, {0x99, 36, 100}), At(1, {0xB9, 0, 3}), At(1, {0xC9, 16}), At(2, {0x99, 38, 100})},
       {{DrumBank, 0}, {DrumBank, 16}}},
      {"the channels keep their own programs, in order and once each",
       {At(0, {0xC0, 40}), At(0, {0xC1, 8}), At(1, {0x90, 60, 100}), At(2, {0x91, 62, 100}), At(3, {0x90, 64, 100})},
       {{0, 8}, {0, 40}}},
  };
  for (const Case& c : cases) {
    SongTimeline song;
    song.messages = c.messages;
    EXPECT_EQ(InstrumentsOf(song), c.played) << c.what;
  }
}

}  // namespace
}  // namespace tikirama
