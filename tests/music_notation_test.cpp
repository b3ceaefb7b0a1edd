// The written form of the songs: what a line of text turns into.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SongArrangement.h"
#include "SongNotation.h"

namespace tikirama {
namespace {

constexpr Key CMajor{60, Mode::Major};

// Steps count from 0 at the key's own note, and seven steps make an octave. Negative steps must
// round down to the lower octave: step -1 is the seventh degree one octave below, 60 - 12 + 11 =
// 59, and -8 is one octave lower still, 47. In the other modes the intervals change: the third of
// A minor is 69 + 3 = 72.
TEST(SongNotationTest, ScaleStepsFollowTheModeAcrossOctaves) {
  struct Case {
    Key key;
    int step;
    int note;
  };
  const Case cases[] = {
      {CMajor, 0, 60},  {CMajor, 2, 64},  {CMajor, 6, 71},  {CMajor, 7, 72},
      {CMajor, -1, 59}, {CMajor, -7, 48}, {CMajor, -8, 47}, {{62, Mode::Dorian}, 5, 71},
      {{69, Mode::Minor}, 2, 72}, {{67, Mode::Mixolydian}, 6, 77},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleNote(c.key, c.step), c.note) << "step " << c.step;
}

TEST(SongNotationTest, MelodyStepsShareTheirBar) {
  // Four steps in the first bar are quarters, two in the second are halves.
  const auto notes = ParseMelody("1 - #4 . | 5' b3,", CMajor, 1920);
  // A dash lengthens the note before it and a dot is a rest, so neither makes a note of its own
  // and six steps give four notes.
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].start, 0);
  EXPECT_EQ(notes[0].length, 960);  // held over the second step
  EXPECT_EQ(notes[0].key, 60);
  EXPECT_EQ(notes[1].start, 960);
  // The fourth degree is 65 and the sharp raises it to 66.
  EXPECT_EQ(notes[1].key, 66);
  EXPECT_EQ(notes[2].start, 1920);
  EXPECT_EQ(notes[2].length, 960);
  // The fifth degree is 67 and the apostrophe adds an octave: 79. Below, the flat third 63 with a
  // comma drops an octave to 51.
  EXPECT_EQ(notes[2].key, 79);
  EXPECT_EQ(notes[3].key, 51);
}

TEST(SongNotationTest, ChordPatternNamesMembersAndOctaves) {
  // Four steps share 1920 ticks, 480 each, and the dash holds the whole chord c over the second
  // step, which gives 960.
  const auto steps = ParseChordPattern("c - 5, 18'", 1920);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].length, 960);
  ASSERT_EQ(steps[0].tones.size(), 3u);
  EXPECT_EQ(steps[0].tones[2].member, 2);
  // Members are counted from 0 within the triad, so the written 5 is member 2.
  EXPECT_EQ(steps[1].tones[0].member, 2);
  EXPECT_EQ(steps[1].tones[0].octave, -1);
  ASSERT_EQ(steps[2].tones.size(), 2u);
  // An 8 is the root one octave up, and the apostrophe lifts it by another, hence member 0 with
  // octave 2.
  EXPECT_EQ(steps[2].tones[1].member, 0);
  EXPECT_EQ(steps[2].tones[1].octave, 2);
}

TEST(SongNotationTest, DrumPatternIgnoresSpacesAndKeepsDynamics) {
  // Without the space there are eight steps of 240 ticks, so the second hit, on the third step,
  // starts at 480.
  const auto hits = ParseDrumPattern("x.o. g...", 1920);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[1].start, 480);
  EXPECT_GT(hits[0].velocity, hits[1].velocity);
  EXPECT_GT(hits[1].velocity, hits[2].velocity);
}

TEST(SongNotationTest, MistypedTextsStopTheBuild) {
  // In turn: a hold with no note before it, a degree above 7, an unknown sign, seven steps that do
  // not divide 1920 ticks evenly, and a last bar left empty.
  const std::string melodies[] = {"- 1", "1 8", "1 x", "1 2 3 4 5 6 7", "1 | "};
  for (const auto& m : melodies) EXPECT_THROW(ParseMelody(m, CMajor, 1920), std::invalid_argument) << m;
  EXPECT_THROW(ParseChordPattern("c 2", 1920), std::invalid_argument);
  EXPECT_THROW(ParseChordPattern("c | c", 1920), std::invalid_argument);
  EXPECT_THROW(ParseDrumPattern("x.y.", 1920), std::invalid_argument);
}

TEST(SongArrangementTest, ChordsAreVoicedInThePartsOctave) {
  SongScore song{.title = "t", .beatsPerMinute = 120, .key = CMajor, .parts = {}, .sections = {}, .tailBeats = 0};
  song.parts = {{.name = "comp", .channel = 1, .program = 0, .low = 60, .voicing = Voicing::Close},
                {.name = "bass", .channel = 2, .program = 32, .low = 36, .voicing = Voicing::FromRoot}};
  // One chord makes one bar, so each part plays its pattern once over G, B and D.
  song.sections = {{.name = "s", .chords = "5", .layers = {{.part = 0, .pattern = "c"}, {.part = 1, .pattern = "15"}}}};
  const SmfFile file = ArrangeSong(song);
  ASSERT_EQ(file.tracks.size(), 3u);  // the tempo track and one per part
  // Collects the keys of the note-on messages in track order, whatever their channel.
  auto notesOn = [](const SmfTrack& track) {
    std::vector<int> keys;
    for (const auto& e : track.events) {
      if ((e.message[0] & 0xF0) == 0x90) keys.push_back(e.message[1]);
    }
    return keys;
  };
  // G major folded into C4..B4: G4 B4 D4; the bass stacks above its root G2.
  EXPECT_EQ(notesOn(file.tracks[1]), (std::vector<int>{67, 71, 62}));
  // The root G2 is 43 and the fifth lies seven semitones above it at 50. That is more than an
  // octave over the part's low note 36, but from the root nothing is folded back.
  EXPECT_EQ(notesOn(file.tracks[2]), (std::vector<int>{43, 50}));
  EXPECT_EQ(file.tracks[1].endTick, 1920u);
  // Four beats at 120 per minute last two seconds, and tailBeats adds nothing here.
  EXPECT_DOUBLE_EQ(SongSeconds(song), 2.0);
}

TEST(SongArrangementTest, MelodyMustFillItsSection) {
  SongScore song{.title = "t", .beatsPerMinute = 120, .key = CMajor, .parts = {{.name = "lead"}}, .sections = {}, .tailBeats = 0};
  // Two chords make two bars while the melody has only one, so the arranger must refuse it and not
  // pad the rest.
  song.sections = {{.name = "s", .chords = "1 4", .layers = {}, .lines = {{.part = 0, .melody = "1 2 3 4"}}}};
  EXPECT_THROW(ArrangeSong(song), std::invalid_argument);
}

}  // namespace
}  // namespace tikirama
