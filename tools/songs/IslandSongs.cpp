/*
 * Describes three songs as data: chords, melodies and patterns are strings inside a SongScore, and
 * no notes are worked out here. IslandSongs fills one IslandTune for each song, and IslandSong
 * sets it into a common form of intro, A, B, A again and ending. Groove and Drums supply the
 * accompaniment that the sections share and build on. The tune's Feel picks the drum patterns and
 * the arpeggio, so the tune's own strings have to be written in the same feel.
 */
#include "GeneralMidi.h"
#include "ThemeSongs.h"

// Tropical Tikirama: calypso-flavoured island songs. Steel drums sing the
// tune, a marimba answers it, a ukulele strums and hand drums keep it light.

namespace tikirama {
namespace {

// Same order as the entries of IslandBand, which carry no part number themselves, so the two lists
// must change together. Marimba here is 1, the part; the instrument is gm::Marimba, which is 12,
// so the prefix matters.
enum IslandPart { Lead, Marimba, Uke, Bass, Percussion };

// A straight bar is written with 8 melody steps over 16 drum steps, a shuffle bar with 12 of both,
// in four groups of three.
enum class Feel { Straight, Shuffle };

// What makes one island song different from the others; the arrangement
// around it is the same for all three.
struct IslandTune {
  std::string title;
  int beatsPerMinute;
  Key key;
  Feel feel;
  std::string strum;  // ukulele chord pattern
  std::string bass;   // bass chord pattern
  std::string introChords;
  // One chord entry stands for one bar, and the bars of the melody are parted by |, so eight
  // chords need eight bars of melody.
  std::string aChords, aMelody;
  std::string bChords, bMelody;
  std::string endChords, endMelody;
};

// Fields left out, such as the pan of the bass, take the defaults of BandPart. The hand drums have
// no program because on the General MIDI drum channel the key number selects the instrument.
std::vector<BandPart> IslandBand() {
  return {
      {.name = "Steel drums", .channel = 0, .program = gm::SteelDrums, .volume = 100, .pan = 76, .reverb = 50, .velocity = 96, .low = 62, .gatePercent = 85},
      {.name = "Marimba", .channel = 1, .program = gm::Marimba, .volume = 92, .pan = 44, .velocity = 82, .low = 55, .voicing = Voicing::FromRoot, .gatePercent = 80},
      {.name = "Ukulele", .channel = 2, .program = gm::NylonGuitar, .volume = 80, .pan = 92, .reverb = 30, .velocity = 70, .low = 60, .gatePercent = 45},
      {.name = "Bass", .channel = 3, .program = gm::AcousticBass, .volume = 104, .reverb = 15, .velocity = 96, .low = 36, .voicing = Voicing::FromRoot, .gatePercent = 85},
      {.name = "Hand drums", .channel = gm::DrumChannel, .volume = 88, .reverb = 30, .velocity = 88},
  };
}

// A layer holds a single drum, so a rhythm for several drums is a list of these. Most calls rely
// on the default repeat; the closing hits of the ending pass their own.
Layer Hits(int drum, std::string pattern, Repeat repeat = Repeat::EveryBar) {
  return {.part = Percussion, .pattern = std::move(pattern), .drum = drum, .repeat = repeat};
}

// The light set of maracas, claves and low bongo is the base in both feels, and full only adds to
// it: three more layers when straight, two in the shuffle. Leaving out the spaces, each pattern
// has 16 steps when straight and 12 in the shuffle, and a new one should keep to that.
std::vector<Layer> Drums(Feel feel, bool full) {
  std::vector<Layer> layers;
  if (feel == Feel::Straight) {
    layers = {Hits(gm::Maracas, "ogog ogog ogog ogog"), Hits(gm::Claves, "x..x ..x. ..x. x..."),
              Hits(gm::LowBongo, "...x ...o ...x ..o.")};
    if (full) {
      layers.push_back(Hits(gm::HighBongo, "x.o. g.oo x.o. g.oo"));
      layers.push_back(Hits(gm::LowConga, "x... .... x..x ...."));
      layers.push_back(Hits(gm::OpenConga, ".... ..x. .... ..x."));
    }
  } else {
    layers = {Hits(gm::Maracas, "o.g o.g o.g o.g"), Hits(gm::Claves, "x.. ... x.. x.."),
              Hits(gm::LowBongo, "..o ..x ..o ..x")};
    if (full) {
      layers.push_back(Hits(gm::HighBongo, "x.o x.o x.o xoo"));
      layers.push_back(Hits(gm::LowConga, "x.. ..o x.. ..."));
    }
  }
  return layers;
}

// Builds a new list on each call, so a section can add to its layers or change them without
// touching another section.
std::vector<Layer> Groove(const IslandTune& t, bool full) {
  auto layers = Drums(t.feel, full);
  layers.push_back({.part = Uke, .pattern = t.strum});
  layers.push_back({.part = Bass, .pattern = t.bass});
  return layers;
}

SongScore IslandSong(const IslandTune& t) {
  // The six-step figure 1 3 5 8 5 3 fits twice into the 12 steps of the shuffle. The straight bar
  // has 16, so four more steps, 1 3 5 3, fill it up.
  const std::string arpeggio = t.feel == Feel::Straight ? "1 3 5 8 5 3 1 3 5 8 5 3 1 3 5 3" : "1 3 5 8 5 3 1 3 5 8 5 3";

  Section intro{.name = "intro", .chords = t.introChords, .layers = Groove(t, false)};
  intro.layers.push_back({.part = Marimba, .pattern = arpeggio});

  Section a{.name = "A", .chords = t.aChords, .layers = Groove(t, true), .lines = {{.part = Lead, .melody = t.aMelody}}};

  Section b{.name = "B", .chords = t.bChords, .layers = Groove(t, true), .lines = {{.part = Marimba, .melody = t.bMelody}}};
  // The parts change roles in B: the marimba has the melody, and the steel drums play chords on
  // steps 3 and 7 of 8.
  b.layers.push_back({.part = Lead, .pattern = ". . c . . . c ."});

  // Copied once A is complete, so a change to A above also reaches its return. The added line lets
  // the marimba double the tune 12 semitones, one octave, below the steel drums.
  Section again = a;
  again.name = "A again";
  again.lines.push_back({.part = Marimba, .melody = t.aMelody, .transpose = -12});

  Section ending{.name = "ending", .chords = t.endChords, .lines = {{.part = Lead, .melody = t.endMelody}}};
  // The ending has two chords, hence two bars. The groove is held to the first bar, which leaves
  // the last one to the single strokes added below; those come after the loop because it would
  // overwrite their repeat.
  for (auto layer : Groove(t, true)) {
    layer.repeat = Repeat::FirstBar;
    ending.layers.push_back(layer);
  }
  ending.layers.push_back({.part = Uke, .pattern = "c", .repeat = Repeat::LastBar});
  ending.layers.push_back({.part = Marimba, .pattern = "c", .repeat = Repeat::LastBar});
  ending.layers.push_back({.part = Bass, .pattern = "1", .repeat = Repeat::LastBar});
  ending.layers.push_back(Hits(gm::LowConga, "x...", Repeat::LastBar));
  ending.layers.push_back(Hits(gm::OpenTriangle, "x...", Repeat::LastBar));

  return {.title = t.title,
          .beatsPerMinute = t.beatsPerMinute,
          .key = t.key,
          .parts = IslandBand(),
          .sections = {intro, a, b, again, ending},
          .tailBeats = 4};
}

}  // namespace

std::vector<SongScore> IslandSongs() {
  // The two quoted halves of a melody join into one string, so the | that closes the first half is
  // needed to part bars four and five. With 4 bars of intro, 8 each for A, B and the return of A,
  // and 2 of ending, the song has 30 bars.
  const IslandTune sunrise{
      .title = "Tiki Sunrise",
      .beatsPerMinute = 112,
      .key = {65, Mode::Major},  // F
      .feel = Feel::Straight,
      .strum = "c . c c . c c .",
      .bass = "1 - - 5 1 - 5, .",
      .introChords = "1 4 5 1",
      .aChords = "1 4 5 1 1 4 5 1",
      .aMelody = "5 . 5 6 5 - 3 . | 6 . 6 1' 6 - 4 . | 5 - 7 2' 7 - 5 . | 1 - - 3 5 - - . |"
                 "5 . 5 6 5 - 3 . | 6 . 6 1' 6 - 4 . | 2' - 7 - 5 - 7 . | 1' - - - - - . .",
      .bChords = "4 5 3 6 2 5 1 5",
      .bMelody = "1' . 1' 1' 6 - 4 - | 7 . 7 7 5 - 2 - | 5 - 3 - 7, - 3 - | 6 - - - . 4 3 2 |"
                 "2 - 4 - 6 - 4 - | 5 - 4 3 2 - 7, - | 1 . 3 . 5 . 1' . | 2' - - - 7 - 5 -",
      .endChords = "5 1",
      .endMelody = "7 - 2' - 5 - 7 - | 1' - - - - - - -",
  };
  // In aChords, 4+5 is a single entry, which keeps the count at eight. The melody of that seventh
  // bar follows the change, with 4 and 6 in its first half and 5 and 2 in its second.
  const IslandTune lagoon{
      .title = "Lagoon Hop",
      .beatsPerMinute = 126,
      .key = {60, Mode::Major},  // C
      .feel = Feel::Straight,
      .strum = "c - . c . c c .",
      .bass = "1 . 5 . 1 . 5, .",
      .introChords = "1 6 4 5",
      .aChords = "1 6 4 5 1 6 4+5 1",
      .aMelody = "3 5 . 3 5 . 6 5 | 1' - 6 - 5 - 3 . | 4 . 4 6 . 4 3 2 | 5 - - - 7, - 2 - |"
                 "3 5 . 3 5 . 6 5 | 1' - 6 - 5 - 3 . | 4 - 6 - 5 - 2 - | 1 - - - . . . .",
      .bChords = "6 3 4 1 6 3 2 5",
      .bMelody = "6 - 1' - 3' - 1' - | 7 - 5 - 3 - 5 - | 6 - - 4 1 - 4 - | 5 - - - - - . . |"
                 "6 - 1' - 3' - 2' 1' | 7 - 5 - 3 - 7 - | 2' - - 1' 6 - 4 - | 5 - - - 2 - 7, -",
      .endChords = "5 1",
      .endMelody = "5 - 7 - 2' - 7 - | 1' - - - - - - -",
  };
  // Strum, bass and every melody bar have 12 steps here, to match the shuffle drums. Changing the
  // feel alone would set them against drum patterns of 16.
  const IslandTune shuffle{
      .title = "Coconut Shuffle",
      .beatsPerMinute = 96,
      .key = {67, Mode::Mixolydian},  // G with its flat seventh
      .feel = Feel::Shuffle,
      .strum = "c . c . . c c . c . . c",
      .bass = "1 - - 5, - 1 8 - - 5 - 3",
      .introChords = "1 7 4 1",
      .aChords = "1 7 4 1 1 7 4+5 1",
      .aMelody = "5 - 3 5 - 3 1 - - . . . | 4 - 6 1' - 6 4 - - . . 2 | 6 - 4 1' - 6 5 - - . . . | 5 - 4 3 - 2 1 - - - . . |"
                 "5 - 3 5 - 3 1' - - . . . | 1' - 6 4 - 6 7 - - . . . | 6 - 4 1' - - 2' - 7 5 - - | 1 - - - - - . . . . . .",
      .bChords = "4 7 1 6 4 7 5 5",
      .bMelody = "1' - 1' 1' - 6 4 - - . . . | 7 - 7 7 - 6 4 - - . . . | 5 - 5 5 - 3 1 - 3 5 - - | 6 - - - - - 5 - 3 - - - |"
                 "4 - 6 1' - 6 4 - 6 1' - - | 7 - 6 4 - 2 1 - - . . . | 5 - - 7 - - 2' - - 7 - - | 5 - - - - - . . . 2 3 4",
      .endChords = "7 1",
      .endMelody = "7 - 6 4 - 2 7, - - 2 - - | 1 - - - - - - - - - - -",
  };
  return {IslandSong(sunrise), IslandSong(lagoon), IslandSong(shuffle)};
}

}  // namespace tikirama
