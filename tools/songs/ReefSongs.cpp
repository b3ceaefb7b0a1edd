/*
 * Describes three slow songs as SongScore data, built from strings of chords, melodies and
 * patterns. ReefSongs fills a ReefTune for each, and ReefSong lays it out as intro, A, B, A again
 * and ending. Each section but the ending starts from the pad and bass of Bed and adds its own
 * celesta, vibraphone or percussion layers. The accompaniment patterns are the same for all three
 * songs, so a change to one is heard in each of them.
 */
#include "GeneralMidi.h"
#include "ThemeSongs.h"

// Coral Reef: slow, floating songs from under the water. A vibraphone sings
// over warm pads and a fretless bass, a celesta glitters above, and a triangle
// and a soft shaker stand in for the drums.

namespace tikirama {
namespace {

// Numbers the parts in the order of ReefBand, and a layer or line refers to its part by this
// number alone, so reordering one list means reordering the other. Celesta is part 1 here, while
// gm::Celesta is the instrument, program 8.
enum ReefPart { Vibes, Celesta, Pad, Bass, Shimmer };

// Holds only what differs between the songs. There is no feel and no bass pattern, since Bed and
// the arpeggio serve every tune; melodies therefore keep to 8 steps a bar.
struct ReefTune {
  std::string title;
  int beatsPerMinute;
  Key key;
  std::string introChords;
  std::string aChords, aMelody;
  std::string bChords, bMelody;
  std::string endChords, endMelody;
};

// The last entry has no program: on the drum channel the triangle and the cabasa are chosen by the
// key that each layer gives.
std::vector<BandPart> ReefBand() {
  return {
      {.name = "Vibraphone", .channel = 0, .program = gm::Vibraphone, .volume = 100, .pan = 72, .reverb = 90, .velocity = 84, .low = 62, .gatePercent = 95},
      {.name = "Celesta", .channel = 1, .program = gm::Celesta, .volume = 84, .pan = 40, .reverb = 100, .velocity = 62, .low = 67, .voicing = Voicing::FromRoot},
      {.name = "Warm pad", .channel = 2, .program = gm::WarmPad, .volume = 82, .reverb = 100, .velocity = 64, .low = 53, .gatePercent = 100},
      {.name = "Fretless bass", .channel = 3, .program = gm::FretlessBass, .volume = 100, .reverb = 40, .velocity = 82, .low = 36, .voicing = Voicing::FromRoot, .gatePercent = 95},
      {.name = "Shimmer", .channel = gm::DrumChannel, .volume = 64, .reverb = 100, .velocity = 70},
  };
}

// Climbs for five steps and comes back down, stopping one short of the 1 it began on. When the
// pattern is repeated, the next round supplies that 1, so the figure runs on evenly.
constexpr const char* Arpeggio = "1 5 8 3' 5' 3' 8 5";
// Eight steps with only two notes, on steps 1 and 5.
constexpr const char* SlowBass = "1 - - - 5, - - -";

// Returns a new list each time, so what one section appends does not show up in another.
std::vector<Layer> Bed() {
  return {{.part = Pad, .pattern = "c"}, {.part = Bass, .pattern = SlowBass}};
}

// The repeat has no default, so each call has to say whether its sound marks one bar, as the
// triangle does, or runs through the section, as the cabasa does.
Layer Sparkle(int drum, std::string pattern, Repeat repeat) {
  return {.part = Shimmer, .pattern = std::move(pattern), .drum = drum, .repeat = repeat};
}

SongScore ReefSong(const ReefTune& t) {
  Section intro{.name = "intro", .chords = t.introChords, .layers = Bed()};
  intro.layers.push_back({.part = Celesta, .pattern = Arpeggio});
  intro.layers.push_back(Sparkle(gm::OpenTriangle, "x...", Repeat::FirstBar));

  Section a{.name = "A", .chords = t.aChords, .layers = Bed(), .lines = {{.part = Vibes, .melody = t.aMelody}}};
  a.layers.push_back(Sparkle(gm::OpenTriangle, "x...", Repeat::FirstBar));

  Section b{.name = "B", .chords = t.bChords, .layers = Bed(), .lines = {{.part = Celesta, .melody = t.bMelody}}};
  // With the tune in the celesta, the vibraphone drops back to two notes a bar, on steps 3 and 7
  // of 8.
  b.layers.push_back({.part = Vibes, .pattern = ". . 5 - . . 3 -"});
  b.layers.push_back(Sparkle(gm::Cabasa, "g.g. g.g. g.g. g.g.", Repeat::EveryBar));
  b.layers.push_back(Sparkle(gm::OpenTriangle, "x...", Repeat::FirstBar));

  // Built afresh and not copied from A: it shares the chords and the melody through the tune, but
  // a layer added to A above has to be added here too. The cabasa is thinner than in B, with 4
  // strokes a bar instead of 8.
  Section again{.name = "A again", .chords = t.aChords, .layers = Bed(), .lines = {{.part = Vibes, .melody = t.aMelody}}};
  again.layers.push_back({.part = Celesta, .pattern = Arpeggio});
  again.layers.push_back(Sparkle(gm::Cabasa, "...g ...g ...g ...g", Repeat::EveryBar));
  again.layers.push_back(Sparkle(gm::OpenTriangle, "x...", Repeat::FirstBar));

  Section ending{.name = "ending", .chords = t.endChords, .lines = {{.part = Vibes, .melody = t.endMelody}}};
  // Bass and celesta each appear twice, once for the first bar and once for the last, so that the
  // moving pattern gives way to a closing one. This relies on endChords having two bars; in a
  // longer ending, the bars between would have neither.
  ending.layers = {{.part = Pad, .pattern = "c"},
                   {.part = Bass, .pattern = "1", .repeat = Repeat::LastBar},
                   {.part = Bass, .pattern = SlowBass, .repeat = Repeat::FirstBar},
                   {.part = Celesta, .pattern = Arpeggio, .repeat = Repeat::FirstBar},
                   {.part = Celesta, .pattern = "158", .repeat = Repeat::LastBar},
                   Sparkle(gm::OpenTriangle, "x...", Repeat::LastBar)};

  return {.title = t.title,
          .beatsPerMinute = t.beatsPerMinute,
          .key = t.key,
          .parts = ReefBand(),
          .sections = {intro, a, b, again, ending},
          .tailBeats = 4};
}

}  // namespace

std::vector<SongScore> ReefSongs() {
  // B is only four bars long, half the length of A, so bChords and bMelody have four entries each.
  // The whole song has 2 + 8 + 4 + 8 + 2 = 24 bars.
  const ReefTune drift{
      .title = "Coral Drift",
      .beatsPerMinute = 76,
      .key = {62, Mode::Dorian},  // D
      .introChords = "1 4",
      .aChords = "1 4 1 7 1 4 7 1",
      .aMelody = "5 - - - 6 5 3 - | 4 - - - 6 - 5 - | 3 - - - 1 - 2 3 | 2 - - - - - . . |"
                 "5 - - - 6 5 3 - | 4 - - - 6 - 1' - | 7 - - - 2' - 7 - | 1' - - - - - - -",
      .bChords = "3 7 4 5",
      .bMelody = "3 - 5 - 7 - 5 - | 2 - 4 - 7 - 4 - | 4 - 6 - 1' - 6 - | 5 - - - 2 - - -",
      .endChords = "4 1",
      .endMelody = "6 - - - 4 - - - | 1 - - - - - - -",
  };
  // B has eight bars here, which makes 28 in all. Nothing in ReefSong fixes the length of a
  // section; it is enough that chords and melody agree.
  const ReefTune moonlit{
      .title = "Moonlit Lagoon",
      .beatsPerMinute = 84,
      .key = {69, Mode::Minor},  // A
      .introChords = "1 6",
      .aChords = "1 6 3 7 1 6 4 5",
      .aMelody = "1 - 3 - 5 - - - | 6 - 5 - 3 - - - | 5 - 3 - 7 - 5 - | 4 - - - 2 - - - |"
                 "1 - 3 - 5 - 1' - | 1' - 7 - 6 - - - | 4 - 6 - 1' - 6 - | 5 - - - - - - -",
      .bChords = "6 7 1 1 6 7 5 5",
      .bMelody = "3 - - - 6 - - - | 2 - - - 7 - - - | 1 - 3 - 5 - 3 - | 1' - - - - - - - |"
                 "6 - 1' - 3' - 1' - | 7 - 2' - 4' - 2' - | 5 - - - 7 - - - | 5 - - - 7, - - -",
      .endChords = "4 1",
      .endMelody = "6 - - - 4 - - - | 1 - - - - - - -",
  };
  // The slowest of the three, at 70 beats a minute, with a B of four bars again. B ends on chord
  // 5, which leads back to the 1 that opens A.
  const ReefTune pearl{
      .title = "Pearl Diver",
      .beatsPerMinute = 70,
      .key = {63, Mode::Major},  // E flat
      .introChords = "1 4",
      .aChords = "1 6 4 5 1 6 2 5",
      .aMelody = "3 - - 5 1' - - - | 1' - 7 6 5 - - - | 6 - 4 - 1 - 4 - | 5 - - - 2 - 7, - |"
                 "3 - - 5 1' - - - | 3' - 2' 1' 7 - 6 - | 4 - 6 - 2' - - - | 2' - - - 7 - - -",
      .bChords = "4 5 6 5",
      .bMelody = "1' - - - 6 - 4 - | 2' - - - 7 - 5 - | 3' - - - 1' - 6 - | 2' - - - - - . .",
      .endChords = "5 1",
      .endMelody = "7 - - - 2' - - - | 1' - - - - - - -",
  };
  return {ReefSong(drift), ReefSong(moonlit), ReefSong(pearl)};
}

}  // namespace tikirama
