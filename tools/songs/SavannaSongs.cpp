/*
 * Describes three rhythmic songs as SongScore data, with chords, melodies and patterns held as
 * strings. SavannaSongs fills a SavannaTune for each, and SavannaSong arranges it as intro, A, B,
 * A again and ending. Percussion picks the drums by the tune's Feel, Groove adds the bass, and
 * each section decides for itself whether the ostinato or the brass joins in. Feel does not
 * convert anything, so the tune's strings must already have step counts that suit it.
 */
#include "GeneralMidi.h"
#include "ThemeSongs.h"

// Safari Beats: driving songs of the open plains. A kalimba plays the tune and
// its own ostinato, hand drums, bells and a talking tom carry the rhythm, and
// a brass section punches in with short chords.

namespace tikirama {
namespace {

// The order is that of SavannaBand, and the two must stay in step. Kalimba and Ostinato are
// separate parts with the same instrument, which gives each its own channel, volume and pan. The
// part Kalimba is 0, the program gm::Kalimba is 108.
enum SavannaPart { Kalimba, Ostinato, Brass, Bass, Drums };

// Straight drums have 16 steps a bar and triplet drums 12, written as two groups of six.
enum class Feel { Straight, Triplet };

// The patterns need not have as many steps as the drums: the straight tunes below use 8 in one and
// 16 in the other over the same 16-step drums. Triplet strings have 12.
struct SavannaTune {
  std::string title;
  int beatsPerMinute;
  Key key;
  Feel feel;
  std::string ostinato;  // second kalimba, chord pattern
  std::string bass;
  std::string stabs;     // brass chord pattern
  std::string introChords;
  std::string aChords, aMelody;
  std::string bChords, bMelody;
  std::string endChords, endMelody;
};

// The brass has the lowest gate of the band, 35 percent, which keeps its chords short. The first
// kalimba names no lowest note, voicing or gate and so takes the defaults of BandPart.
std::vector<BandPart> SavannaBand() {
  return {
      {.name = "Kalimba", .channel = 0, .program = gm::Kalimba, .volume = 108, .pan = 64, .reverb = 40, .velocity = 100},
      {.name = "Kalimba ostinato", .channel = 1, .program = gm::Kalimba, .volume = 84, .pan = 38, .reverb = 35, .velocity = 72, .low = 50, .voicing = Voicing::FromRoot, .gatePercent = 70},
      {.name = "Brass", .channel = 2, .program = gm::BrassSection, .volume = 92, .pan = 90, .reverb = 45, .velocity = 92, .low = 58, .gatePercent = 35},
      {.name = "Bass", .channel = 3, .program = gm::FingerBass, .volume = 104, .reverb = 15, .velocity = 100, .low = 36, .voicing = Voicing::FromRoot, .gatePercent = 75},
      {.name = "Drums", .channel = gm::DrumChannel, .volume = 96, .reverb = 25, .velocity = 92},
  };
}

// Makes a layer for one drum key. The ending passes Repeat::LastBar for its final strokes; the
// patterns in Percussion keep the default.
Layer Beat(int drum, std::string pattern, Repeat repeat = Repeat::EveryBar) {
  return {.part = Drums, .pattern = std::move(pattern), .drum = drum, .repeat = repeat};
}

// Low conga, open conga and cabasa play in both feels even when full is false, as in the intro.
// Full adds four layers to the straight set and three to the triplet one, which has no low agogo.
std::vector<Layer> Percussion(Feel feel, bool full) {
  std::vector<Layer> layers;
  if (feel == Feel::Straight) {
    layers = {Beat(gm::LowConga, "x... ..x. ..x. ...."), Beat(gm::OpenConga, "..o. o... o.o. o.o."),
              Beat(gm::Cabasa, "ogog ogog ogog ogog")};
    if (full) {
      layers.push_back(Beat(gm::MuteConga, ".... x... .... x..."));
      // The two agogo bells share one figure: the high one strikes steps 1, 3, 6, 8, 11 and 13,
      // the low one 5 and 15, so they never fall together. Moving a stroke in one means checking
      // the other.
      layers.push_back(Beat(gm::HighAgogo, "x.x. .x.x ..x. x..."));
      layers.push_back(Beat(gm::LowAgogo, ".... x... .... ..x."));
      layers.push_back(Beat(gm::LowTom, "x... .... x..x ...."));
    }
  } else {
    layers = {Beat(gm::LowConga, "x..... x....."), Beat(gm::OpenConga, "..o..o ..o..o"),
              Beat(gm::Cabasa, "o.go.g o.go.g")};
    if (full) {
      layers.push_back(Beat(gm::HighAgogo, "x.x.xx .x.x.x"));
      layers.push_back(Beat(gm::MuteConga, "...x.. ...x.."));
      layers.push_back(Beat(gm::LowTom, "x..... x..x.."));
    }
  }
  return layers;
}

// Only the bass joins the drums here. Ostinato and brass are left to the sections, because the
// intro and A have no brass and B has no ostinato.
std::vector<Layer> Groove(const SavannaTune& t, bool full) {
  auto layers = Percussion(t.feel, full);
  layers.push_back({.part = Bass, .pattern = t.bass});
  return layers;
}

SongScore SavannaSong(const SavannaTune& t) {
  Section intro{.name = "intro", .chords = t.introChords, .layers = Groove(t, false)};
  intro.layers.push_back({.part = Ostinato, .pattern = t.ostinato});

  Section a{.name = "A", .chords = t.aChords, .layers = Groove(t, true), .lines = {{.part = Kalimba, .melody = t.aMelody}}};
  a.layers.push_back({.part = Ostinato, .pattern = t.ostinato});

  Section b{.name = "B", .chords = t.bChords, .layers = Groove(t, true), .lines = {{.part = Kalimba, .melody = t.bMelody}}};
  b.layers.push_back({.part = Brass, .pattern = t.stabs});

  // The copy takes over A's ostinato layer and melody, so it has to be made after both are in
  // place. The new line then gives the ostinato part the tune as well, 12 semitones higher, and
  // the brass is held back until the last bar.
  Section again = a;
  again.name = "A again";
  again.lines.push_back({.part = Ostinato, .melody = t.aMelody, .transpose = 12});
  again.layers.push_back({.part = Brass, .pattern = t.stabs, .repeat = Repeat::LastBar});

  Section ending{.name = "ending", .chords = t.endChords, .lines = {{.part = Kalimba, .melody = t.endMelody}}};
  // The loop variable is a copy whose repeat is overwritten, so drums and bass stop after the
  // first of the two bars.
  for (auto layer : Groove(t, true)) {
    layer.repeat = Repeat::FirstBar;
    ending.layers.push_back(layer);
  }
  // The brass needs two layers, the tune's own stabs for the first bar and one chord for the last,
  // where bass, tom, conga and bell each give a single stroke with it.
  ending.layers.push_back({.part = Brass, .pattern = t.stabs, .repeat = Repeat::FirstBar});
  ending.layers.push_back({.part = Brass, .pattern = "c", .repeat = Repeat::LastBar});
  ending.layers.push_back({.part = Bass, .pattern = "1", .repeat = Repeat::LastBar});
  ending.layers.push_back(Beat(gm::LowTom, "x...", Repeat::LastBar));
  ending.layers.push_back(Beat(gm::LowConga, "x...", Repeat::LastBar));
  ending.layers.push_back(Beat(gm::HighAgogo, "x...", Repeat::LastBar));

  return {.title = t.title,
          .beatsPerMinute = t.beatsPerMinute,
          .key = t.key,
          .parts = SavannaBand(),
          .sections = {intro, a, b, again, ending},
          .tailBeats = 4};
}

}  // namespace

std::vector<SongScore> SavannaSongs() {
  // Ostinato, bass and stabs have 8 steps, like a bar of the melody. With sections of 4, 8, 8, 8
  // and 2 bars the song has 30, as do the two that follow.
  const SavannaTune baobab{
      .title = "Baobab Groove",
      .beatsPerMinute = 116,
      .key = {62, Mode::Major},  // D
      .feel = Feel::Straight,
      .ostinato = "1 5 8 5 3 5 8 5",
      .bass = "1 . . 5 . 1 5, .",
      .stabs = ". . . c . . c .",
      .introChords = "1 4 5 1",
      .aChords = "1 4 1 5 1 4 5 1",
      .aMelody = "1 3 5 3 1 - 5, - | 4 6 1' 6 4 - 1 - | 3 5 3 1 3 - 5 - | 2 - 7, - 5, - - - |"
                 "1 3 5 3 1 - 5, - | 4 6 1' 6 4 - 6 - | 5 - 7 - 2' 7 5 - | 1' - - - . . . .",
      .bChords = "6 4 1 5 6 4 2 5",
      .bMelody = "6 - 1' - 3' - 1' - | 1' - 6 - 4 - 6 - | 5 - 3 - 1 - 3 - | 2 - - - 7, - - - |"
                 "6 . 6 1' 3' - 1' - | 1' . 1' 6 4 - 6 - | 2 - 4 - 6 - 4 - | 5 - - - 7, - 2 -",
      .endChords = "5 1",
      .endMelody = "5 - 7 - 2' - 7 - | 1' - - - - - - -",
  };
  // The only triplet tune, so each pattern and each bar of melody has 12 steps. The seventh degree
  // of E Dorian is D, a whole tone below the keynote, and the ending steps up from it with the
  // chords 7 1.
  const SavannaTune acacia{
      .title = "Acacia Dance",
      .beatsPerMinute = 104,
      .key = {64, Mode::Dorian},  // E
      .feel = Feel::Triplet,
      .ostinato = "1 5 8 5 3 5 1 5 8 5 3 5",
      .bass = "1 - - . . 5, 1 - 5, . 8 .",
      .stabs = ". . . c - . . . . c . .",
      .introChords = "1 4 1 4",
      .aChords = "1 4 1 7 1 4 7 1",
      .aMelody = "5 - - 3 - 5 1' - - 5 - - | 6 - - 4 - 6 1' - - 6 - - | 5 - 4 3 - - 1 - 3 5 - - | 4 - - 2 - - 7, - - - - - |"
                 "5 - - 3 - 5 1' - - 5 - - | 6 - - 1' - 6 4 - - 6 - - | 7 - - 2' - 7 4 - - 2 - - | 1 - - - - - . . . . . .",
      .bChords = "3 7 4 1 3 7 4 5",
      .bMelody = "7 - - 5 - 3 5 - - . . . | 7 - - 4 - 2 4 - - . . . | 1' - - 6 - 4 6 - - 1' - - | 5 - - - - - 3 - - 1 - - |"
                 "3' - - 2' - 7 5 - - 7 - - | 2' - - 1' - 7 4 - - 7 - - | 1' - - 6 - 4 3 - - 4 - - | 5 - - - - - 7 - - 2' - -",
      .endChords = "7 1",
      .endMelody = "7 - - 2' - - 4 - - 7, - - | 1 - - - - - - - - - - -",
  };
  // Ostinato, bass and stabs have 16 steps here while the melody stays at 8. The entry 4+5 is one
  // bar with two chords, and the tune turns from 6 and 4 to 5 and 7 in the middle of it.
  const SavannaTune stampede{
      .title = "Savanna Stampede",
      .beatsPerMinute = 132,
      .key = {60, Mode::Mixolydian},  // C with its flat seventh
      .feel = Feel::Straight,
      .ostinato = "1 5 8 5 1 5 8 5 3 5 8 5 3 5 8 5",
      .bass = "1 . 1 8 . 1 5, . 1 . 1 8 . 5 3 .",
      .stabs = ". . c . . c . . . . c . c . . .",
      .introChords = "1 7 4 1",
      .aChords = "1 7 4 1 1 7 4+5 1",
      .aMelody = "5 5 3 5 . 1' 5 3 | 4 4 2 4 . 7 4 2 | 6 - 4 - 1' - 6 - | 5 - - - 3 - 1 - |"
                 "5 5 3 5 . 1' 5 3 | 4 4 2 4 . 7 2' 7 | 6 - 4 - 5 - 7 - | 1' - - - . . . .",
      .bChords = "4 7 1 1 4 7 5 5",
      .bMelody = "1' . 1' 6 . 6 4 - | 2' . 2' 7 . 7 4 - | 3' - 1' - 5 - 1' - | 5 - - - - - . . |"
                 "6 . 6 1' . 6 4 6 | 7 . 7 2' . 7 4 7 | 5 - 7 - 2' - 7 - | 5 - - - 2 - 4 -",
      .endChords = "7 1",
      .endMelody = "7 - 2' - 4' - 2' - | 1' - - - - - - -",
  };
  return {SavannaSong(baobab), SavannaSong(acacia), SavannaSong(stampede)};
}

}  // namespace tikirama
