#include "SoundFontSubset.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "SoundFontFile.h"

namespace tikirama {

namespace {

// The points that follow each sample in the sample data: the synthesizer
// may read into them.
constexpr std::uint32_t GuardPoints = 46;

// Copies the presets of a SoundFont that it is asked for into a new one,
// taking each instrument and sample the first time a zone names it.
class SubsetBuilder {
 public:
  explicit SubsetBuilder(const SoundFont& whole)
      : whole_(whole),
        instrumentIndex_(whole.instruments.size() - 1, Unmapped),
        sampleIndex_(whole.samples.size() - 1, Unmapped) {
    part_.info = whole.info;
  }

  void KeepPreset(std::size_t index) {
    SoundFontPreset preset = whole_.presets[index];
    preset.bag = Index(part_.presetBags.size());
    part_.presets.push_back(preset);
    for (std::size_t bag = whole_.presets[index].bag; bag < whole_.presets[index + 1].bag; ++bag) {
      CopyZone(whole_.presetBags, bag, whole_.presetGenerators, whole_.presetModulators, part_.presetBags,
               part_.presetGenerators, part_.presetModulators, InstrumentGenerator,
               [this](std::uint16_t instrument) { return KeepInstrument(instrument); });
    }
  }

  // Finishes the tables: the other halves of the stereo samples kept, and
  // every table's terminal record. Returns why the bank cannot be cut down,
  // if it cannot.
  std::string Finish() {
    for (std::size_t i = 0; i < part_.samples.size(); ++i) {
      if (part_.samples[i].type & (LeftSample | RightSample | LinkedSample))
        part_.samples[i].link = KeepSample(whole_.samples[sampleOrigin_[i]].link);
    }
    part_.presets.push_back(whole_.presets.back());
    part_.presets.back().bag = Index(part_.presetBags.size());
    part_.presetBags.push_back({Index(part_.presetGenerators.size()), Index(part_.presetModulators.size())});
    part_.presetGenerators.push_back(whole_.presetGenerators.back());
    part_.presetModulators.push_back(whole_.presetModulators.back());
    part_.instruments.push_back(whole_.instruments.back());
    part_.instruments.back().bag = Index(part_.instrumentBags.size());
    part_.instrumentBags.push_back(
        {Index(part_.instrumentGenerators.size()), Index(part_.instrumentModulators.size())});
    part_.instrumentGenerators.push_back(whole_.instrumentGenerators.back());
    part_.instrumentModulators.push_back(whole_.instrumentModulators.back());
    part_.samples.push_back(whole_.samples.back());
    if (!whole_.lowPoints.empty()) lowPoints_.resize(lowPoints_.size() + lowPoints_.size() % 2, 0);
    return error_;
  }

  std::vector<char> Write() {
    part_.points = points_;
    part_.lowPoints = lowPoints_;
    return WriteSoundFont(part_);
  }

 private:
  static constexpr std::uint16_t Unmapped = std::numeric_limits<std::uint16_t>::max();

  static std::uint16_t Index(std::size_t index) { return static_cast<std::uint16_t>(index); }

  // Copies zone `bag` with its generators and modulators, renumbering what
  // the generator `link` names through `keep`.
  template <class Keep>
  static void CopyZone(const std::vector<SoundFontBag>& bags, std::size_t bag,
                       const std::vector<SoundFontGenerator>& generators,
                       const std::vector<SoundFontModulator>& modulators, std::vector<SoundFontBag>& toBags,
                       std::vector<SoundFontGenerator>& toGenerators, std::vector<SoundFontModulator>& toModulators,
                       std::uint16_t link, Keep keep) {
    toBags.push_back({Index(toGenerators.size()), Index(toModulators.size())});
    toModulators.insert(toModulators.end(), modulators.begin() + bags[bag].modulator,
                        modulators.begin() + bags[bag + 1].modulator);
    for (std::size_t g = bags[bag].generator; g < bags[bag + 1].generator; ++g) {
      SoundFontGenerator generator = generators[g];
      if (generator.kind == link) generator.amount = keep(generator.amount);
      toGenerators.push_back(generator);
    }
  }

  std::uint16_t KeepInstrument(std::uint16_t index) {
    if (instrumentIndex_[index] != Unmapped) return instrumentIndex_[index];
    instrumentIndex_[index] = Index(part_.instruments.size());
    SoundFontInstrument instrument = whole_.instruments[index];
    instrument.bag = Index(part_.instrumentBags.size());
    part_.instruments.push_back(instrument);
    for (std::size_t bag = whole_.instruments[index].bag; bag < whole_.instruments[index + 1].bag; ++bag) {
      CopyZone(whole_.instrumentBags, bag, whole_.instrumentGenerators, whole_.instrumentModulators,
               part_.instrumentBags, part_.instrumentGenerators, part_.instrumentModulators, SampleGenerator,
               [this](std::uint16_t sample) { return KeepSample(sample); });
    }
    return instrumentIndex_[index];
  }

  // Appends the sample's points, and the points after it, to the new sample
  // data; a sample at the very end of a file without them gets zeros.
  std::uint16_t KeepSample(std::uint16_t index) {
    if (sampleIndex_[index] != Unmapped) return sampleIndex_[index];
    sampleIndex_[index] = Index(part_.samples.size());
    sampleOrigin_.push_back(index);
    SoundFontSample sample = whole_.samples[index];
    const std::int64_t shift = static_cast<std::int64_t>(points_.size() / 2) - sample.start;
    const auto moved = [&](std::uint32_t point) {
      const std::int64_t to = point + shift;
      if (to < 0 || to > std::numeric_limits<std::uint32_t>::max()) error_ = "a sample loops outside the sample data";
      return static_cast<std::uint32_t>(to);
    };
    const std::size_t from = sample.start;
    const std::size_t to = std::size_t{sample.end} + GuardPoints;
    // Samples that share their points get a copy each; a bank that would
    // grow past its own size that way is not worth cutting down.
    if (points_.size() / 2 + (to - from) > PointLimit()) {
      error_ = "the samples kept would be longer than all of the bank's";
    } else {
      CopyPoints(whole_.points, 2, from, to, points_);
      if (!whole_.lowPoints.empty()) CopyPoints(whole_.lowPoints, 1, from, to, lowPoints_);
    }
    sample.start = moved(sample.start);
    sample.end = moved(sample.end);
    sample.loopStart = moved(sample.loopStart);
    sample.loopEnd = moved(sample.loopEnd);
    part_.samples.push_back(sample);
    return sampleIndex_[index];
  }

  std::size_t PointLimit() const { return whole_.points.size() / 2 + GuardPoints * whole_.samples.size(); }

  static void CopyPoints(std::span<const char> data, std::size_t width, std::size_t from, std::size_t to,
                         std::vector<char>& out) {
    const std::size_t there = std::clamp(to, from, data.size() / width);
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(from * width),
               data.begin() + static_cast<std::ptrdiff_t>(there * width));
    out.resize(out.size() + (to - there) * width, 0);
  }

  const SoundFont& whole_;
  SoundFont part_;
  std::vector<char> points_;
  std::vector<char> lowPoints_;
  std::vector<std::uint16_t> instrumentIndex_;
  std::vector<std::uint16_t> sampleIndex_;
  std::vector<std::uint16_t> sampleOrigin_;  // for each sample kept, its index in the whole bank
  std::string error_;
};

}  // namespace

SoundFontSubsetResult MakeSoundFontSubset(std::span<const char> soundFont, std::span<const MidiInstrument> instruments) {
  auto read = ReadSoundFont(soundFont);
  if (!read.font) return {{}, read.error};
  const SoundFont& whole = *read.font;
  const auto presets = std::span(whole.presets).first(whole.presets.size() - 1);
  std::set<MidiInstrument> wanted;
  for (const auto& instrument : instruments) {
    wanted.insert(instrument);
    const bool there = std::ranges::any_of(presets, [&](const SoundFontPreset& preset) {
      return MidiInstrument{preset.bank, preset.program} == instrument;
    });
    if (!there)
      wanted.insert(instrument.bank == DrumBank ? MidiInstrument{DrumBank, 0} : MidiInstrument{0, instrument.program});
  }
  SubsetBuilder builder(whole);
  for (std::size_t i = 0; i < presets.size(); ++i) {
    if (wanted.contains({presets[i].bank, presets[i].program})) builder.KeepPreset(i);
  }
  if (auto error = builder.Finish(); !error.empty()) return {{}, "the SoundFont cannot be cut down: " + error};
  return {builder.Write(), {}};
}

}  // namespace tikirama
