/*
 * Turns the bytes of a SoundFont 2 file into tables and back. Reading splits the RIFF body into
 * lists and the lists into chunks, decodes the nine tables of the pdta list, then checks the
 * indexes between them; the first problem found becomes the reason returned. Those checks rely on
 * each table having its terminal record, so they run only after all tables have been read. INFO
 * and the sample data stay views into the input and are copied only on writing. Writing nests the
 * chunks and fills in the size of an enclosing chunk once its body is done.
 */
#include "SoundFontFile.h"

#include <algorithm>
#include <concepts>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace tikirama {

namespace {

// Each record's fields in the order the file stores them; reading, writing
// and sizing a record all walk this one list.
template <class F>
void Fields(SoundFontPreset& r, F&& f) {
  f(r.name), f(r.program), f(r.bank), f(r.bag), f(r.library), f(r.genre), f(r.morphology);
}
template <class F>
void Fields(SoundFontInstrument& r, F&& f) {
  f(r.name), f(r.bag);
}
template <class F>
void Fields(SoundFontBag& r, F&& f) {
  f(r.generator), f(r.modulator);
}
template <class F>
void Fields(SoundFontModulator& r, F&& f) {
  f(r.source), f(r.destination), f(r.amount), f(r.amountSource), f(r.transform);
}
template <class F>
void Fields(SoundFontGenerator& r, F&& f) {
  f(r.kind), f(r.amount);
}
template <class F>
void Fields(SoundFontSample& r, F&& f) {
  f(r.name), f(r.start), f(r.end), f(r.loopStart), f(r.loopEnd), f(r.rate), f(r.originalKey), f(r.correction),
      f(r.link), f(r.type);
}

// Adds up the fields rather than taking sizeof(Record), which would count padding: a preset takes
// 20 + 3 * 2 + 3 * 4 = 38 bytes in the file, though its struct is usually 40.
template <class Record>
std::size_t RecordSize() {
  Record record;
  std::size_t size = 0;
  Fields(record, [&](const auto& field) { size += sizeof(field); });
  return size;
}

// Needs at least RecordSize<Record>() bytes, since nothing here checks the length.
template <class Record>
Record Decode(std::span<const char> bytes) {
  Record record;
  std::size_t at = 0;
  Fields(record, [&](auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    if constexpr (std::integral<Field>) {
      std::make_unsigned_t<Field> value = 0;
      // Runs from the last byte to the first, so the bytes 34 12 give 0x1234 whatever the byte
      // order of the machine. Building the value unsigned and casting at the end keeps negative
      // fields right: FF in an 8-bit signed field becomes -1.
      for (std::size_t i = sizeof(Field); i-- > 0;)
        value = static_cast<decltype(value)>((value << 8) | static_cast<unsigned char>(bytes[at + i]));
      field = static_cast<Field>(value);
    } else {
      std::memcpy(field.data(), bytes.data() + at, field.size());
    }
    at += sizeof(Field);
  });
  return record;
}

// Writes the lowest `width` bytes, lowest first: 0x1234 with a width of 2 becomes 34 12.
void AppendLittle(std::vector<char>& out, std::uint32_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Takes the record by value because Fields wants a reference it could write through, while the
// tables being written are const.
template <class Record>
void Encode(Record record, std::vector<char>& out) {
  Fields(record, [&](const auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::integral<Field>) {
      AppendLittle(out, static_cast<std::make_unsigned_t<Field>>(field), sizeof(Field));
    } else {
      out.insert(out.end(), field.begin(), field.end());
    }
  });
}

// The caller must have checked that `width` bytes, at most 4, are there from `at` on.
std::uint32_t Little(std::span<const char> bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string_view IdAt(std::span<const char> bytes, std::size_t at) { return {bytes.data() + at, 4}; }

// Both members view the file's bytes, so they are valid only as long as those are. `body` leaves
// out the header and any pad byte.
struct Chunk {
  std::string_view id;
  std::span<const char> body;
};

// Splits the body of a list into its chunks; each chunk of odd size is
// followed by a pad byte, which the last one may lack.
std::string SplitChunks(std::span<const char> body, std::string_view list, std::vector<Chunk>& chunks) {
  std::size_t at = 0;
  while (at < body.size()) {
    if (body.size() - at < 8) return "the " + std::string(list) + " list ends inside a chunk header";
    const auto id = IdAt(body, at);
    const std::size_t size = Little(body, at + 4, 4);
    // Compares against the bytes left rather than adding to `at`, so a huge size cannot wrap
    // around. The header check above keeps the subtraction from going below zero.
    if (size > body.size() - at - 8)
      return "the chunk '" + std::string(id) + "' runs past the end of the " + std::string(list) + " list";
    chunks.push_back({id, body.subspan(at + 8, size)});
    // Without the last pad byte this steps one past the end, which just ends the loop: a 3-byte
    // chunk alone in an 11-byte list moves `at` to 12.
    at += 8 + size + size % 2;
  }
  return {};
}

// The first of several chunks with the same id wins. The pointer goes into `chunks` and is good
// only until that vector changes.
const Chunk* Find(const std::vector<Chunk>& chunks, std::string_view id) {
  const auto found = std::ranges::find(chunks, id, &Chunk::id);
  return found == chunks.end() ? nullptr : &*found;
}

template <class Record>
std::string ReadTable(const std::vector<Chunk>& chunks, std::string_view id, std::vector<Record>& table) {
  const Chunk* chunk = Find(chunks, id);
  if (!chunk) return "there is no '" + std::string(id) + "' table";
  const std::size_t size = RecordSize<Record>();
  if (chunk->body.size() % size != 0)
    return "the '" + std::string(id) + "' table is not a whole number of records";
  // Zero bytes pass the check for whole records, so an empty table needs this one. The later
  // checks call back() and subtract one from table sizes, which an empty table would break.
  if (chunk->body.empty()) return "the '" + std::string(id) + "' table has no terminal record";
  for (std::size_t at = 0; at < chunk->body.size(); at += size)
    table.push_back(Decode<Record>(chunk->body.subspan(at, size)));
  return {};
}

// Checks that `first` (read from each of `owners`) never goes back and that
// the terminal owner's index is the terminal record of `owned`.
template <class Owner, class Index>
std::string CheckRanges(const std::vector<Owner>& owners, Index Owner::*first, std::size_t ownedSize,
                        std::string_view owner, std::string_view owned) {
  // Indexes that never fall and end on the last record are all in range, so zones can be walked
  // without further checks. For example, 0, 2, 2 passes against 3 records: the first owner has
  // records 0 and 1, the second none, and the terminal index 2 names the terminal record.
  for (std::size_t i = 1; i < owners.size(); ++i) {
    if (owners[i].*first < owners[i - 1].*first)
      return "the " + std::string(owner) + " " + std::to_string(i) + " starts before the one ahead of it";
  }
  if (owners.back().*first != ownedSize - 1)
    return "the " + std::string(owner) + " table's terminal record does not close the " + std::string(owned);
  return {};
}

// The terminal generator belongs to no zone.
std::string CheckLinks(const std::vector<SoundFontGenerator>& generators, std::uint16_t kind, std::size_t targets,
                       std::string_view target) {
  for (const auto& generator : std::span(generators).first(generators.size() - 1)) {
    // The terminal record is no valid target: with 4 instruments counting the terminal one, a zone
    // may name 0 to 2, and 3 is refused.
    if (generator.kind == kind && generator.amount >= targets - 1)
      return "a zone names " + std::string(target) + " " + std::to_string(generator.amount) + " of " +
             std::to_string(targets - 1);
  }
  return {};
}

std::string CheckSamples(const SoundFont& font) {
  const std::size_t points = font.points.size() / 2;
  for (std::size_t i = 0; i + 1 < font.samples.size(); ++i) {
    const auto& sample = font.samples[i];
    // A name that fills all 20 characters has no closing zero, so the length is bounded by the
    // array.
    const std::string name(sample.name.data(), strnlen(sample.name.data(), sample.name.size()));
    if (sample.type & RomSample) return "the sample '" + name + "' is in a ROM";
    if (sample.type & CompressedSample) return "the sample '" + name + "' is compressed";
    // `end` is exclusive, so a sample may end exactly at the number of points.
    if (sample.start > sample.end || sample.end > points)
      return "the sample '" + name + "' lies outside the sample data";
    // The link is checked only for samples whose type says they have a partner; in others its
    // value is ignored.
    if ((sample.type & (LeftSample | RightSample | LinkedSample)) && sample.link >= font.samples.size() - 1)
      return "the sample '" + name + "' is linked to a sample that is not there";
  }
  return {};
}

std::string CheckTables(const SoundFont& font) {
  // All the checks run before the loop looks at the first result, so none may depend on an earlier
  // one having passed. The loop then reports the first failure in this order.
  for (const auto& error : {
           CheckRanges(font.presets, &SoundFontPreset::bag, font.presetBags.size(), "preset", "preset zones"),
           CheckRanges(font.presetBags, &SoundFontBag::generator, font.presetGenerators.size(), "preset zone",
                       "preset generators"),
           CheckRanges(font.presetBags, &SoundFontBag::modulator, font.presetModulators.size(), "preset zone",
                       "preset modulators"),
           CheckRanges(font.instruments, &SoundFontInstrument::bag, font.instrumentBags.size(), "instrument",
                       "instrument zones"),
           CheckRanges(font.instrumentBags, &SoundFontBag::generator, font.instrumentGenerators.size(),
                       "instrument zone", "instrument generators"),
           CheckRanges(font.instrumentBags, &SoundFontBag::modulator, font.instrumentModulators.size(),
                       "instrument zone", "instrument modulators"),
           CheckLinks(font.presetGenerators, InstrumentGenerator, font.instruments.size(), "instrument"),
           CheckLinks(font.instrumentGenerators, SampleGenerator, font.samples.size(), "sample"),
           CheckSamples(font),
       }) {
    if (!error.empty()) return error;
  }
  return {};
}

SoundFontReadResult Refuse(std::string why) { return {std::nullopt, "the SoundFont cannot be read: " + why}; }

// No pad byte is needed: the records are 38, 22, 4, 10 or 46 bytes long, so a table's size is
// even.
template <class Record>
void WriteTable(std::vector<char>& out, std::string_view id, const std::vector<Record>& table) {
  out.insert(out.end(), id.begin(), id.end());
  AppendLittle(out, static_cast<std::uint32_t>(table.size() * RecordSize<Record>()), 4);
  for (const auto& record : table) Encode(record, out);
}

void WriteChunk(std::vector<char>& out, std::string_view id, std::span<const char> body) {
  out.insert(out.end(), id.begin(), id.end());
  AppendLittle(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  // The pad byte is not counted in the size written above, just as SplitChunks expects.
  if (body.size() % 2) out.push_back(0);
}

// Writes the header of a chunk whose size is known once its body is written.
std::size_t BeginChunk(std::vector<char>& out, std::string_view id, std::string_view type) {
  out.insert(out.end(), id.begin(), id.end());
  AppendLittle(out, 0, 4);
  out.insert(out.end(), type.begin(), type.end());
  // The position of the type, right behind the size field; EndChunk needs it to find that field
  // and to measure the body.
  return out.size() - 4;
}

// The size counts the type but not the pad byte. Inner chunks must be ended before outer ones, so
// that their bytes and padding count in the outer size. For a RIFF chunk begun at offset 0,
// `begun` is 8, the size goes to offset 4, and 100 bytes of output give 92.
void EndChunk(std::vector<char>& out, std::size_t begun) {
  std::vector<char> size;
  AppendLittle(size, static_cast<std::uint32_t>(out.size() - begun), 4);
  std::ranges::copy(size, out.begin() + static_cast<std::ptrdiff_t>(begun) - 4);
  if ((out.size() - begun) % 2) out.push_back(0);
}

}  // namespace

SoundFontReadResult ReadSoundFont(std::span<const char> bytes) {
  if (bytes.size() < 12 || IdAt(bytes, 0) != "RIFF" || IdAt(bytes, 8) != "sfbk") return Refuse("not a SoundFont file");
  const std::size_t riffSize = Little(bytes, 4, 4);
  // At least 4 for the type, or the subtraction below would wrap. Bytes after the RIFF chunk are
  // ignored.
  if (riffSize < 4 || riffSize > bytes.size() - 8) return Refuse("the file is cut short");
  std::vector<Chunk> top;
  if (auto error = SplitChunks(bytes.subspan(12, riffSize - 4), "RIFF", top); !error.empty()) return Refuse(error);
  // Each of these holds at most one entry, the list's body without its type; empty means the list
  // has not been seen.
  std::vector<Chunk> info, sampleData, tables;
  for (const auto& chunk : top) {
    if (chunk.id != "LIST" || chunk.body.size() < 4) continue;
    const auto type = IdAt(chunk.body, 0);
    auto* list = type == "INFO" ? &info : type == "sdta" ? &sampleData : type == "pdta" ? &tables : nullptr;
    if (!list) continue;
    if (!list->empty()) return Refuse("there are two " + std::string(type) + " lists");
    list->push_back({type, chunk.body.subspan(4)});
  }
  if (info.empty() || sampleData.empty() || tables.empty()) return Refuse("a list of the SoundFont is missing");

  SoundFont font;
  font.info = info.front().body;
  std::vector<Chunk> chunks;
  if (auto error = SplitChunks(font.info, "INFO", chunks); !error.empty()) return Refuse(error);
  const Chunk* version = Find(chunks, "ifil");
  if (!version || version->body.size() < 4) return Refuse("the SoundFont has no version");
  // Only the major version, the first word, is checked; any minor version is accepted.
  if (Little(version->body, 0, 2) != 2) return Refuse("only SoundFont 2 files are read");

  // Clearing invalidates `version`, which is not used again. What the font keeps are spans into
  // `bytes`, so reusing the vector does not touch them.
  chunks.clear();
  if (auto error = SplitChunks(sampleData.front().body, "sdta", chunks); !error.empty()) return Refuse(error);
  const Chunk* points = Find(chunks, "smpl");
  if (!points || points->body.size() % 2) return Refuse("the sample data is missing or cut short");
  font.points = points->body;
  // Low bytes that do not match the points in number are not used: the
  // synthesizer then plays the 16-bit points alone.
  const Chunk* lowPoints = Find(chunks, "sm24");
  const std::size_t pointCount = font.points.size() / 2;
  // Accepts a size rounded up to even as well: 5 points may come with 5 or 6 low bytes.
  if (lowPoints && (lowPoints->body.size() == pointCount || lowPoints->body.size() == pointCount + pointCount % 2))
    font.lowPoints = lowPoints->body;

  chunks.clear();
  if (auto error = SplitChunks(tables.front().body, "pdta", chunks); !error.empty()) return Refuse(error);
  for (const auto& error : {
           ReadTable(chunks, "phdr", font.presets),
           ReadTable(chunks, "pbag", font.presetBags),
           ReadTable(chunks, "pmod", font.presetModulators),
           ReadTable(chunks, "pgen", font.presetGenerators),
           ReadTable(chunks, "inst", font.instruments),
           ReadTable(chunks, "ibag", font.instrumentBags),
           ReadTable(chunks, "imod", font.instrumentModulators),
           ReadTable(chunks, "igen", font.instrumentGenerators),
           ReadTable(chunks, "shdr", font.samples),
       }) {
    if (!error.empty()) return Refuse(error);
  }
  if (auto error = CheckTables(font); !error.empty()) return Refuse(error);
  return {std::move(font), {}};
}

std::vector<char> WriteSoundFont(const SoundFont& font) {
  std::vector<char> out;
  const auto riff = BeginChunk(out, "RIFF", "sfbk");
  const auto info = BeginChunk(out, "LIST", "INFO");
  // The INFO chunks already carry their own headers and padding, so they are copied as they are.
  out.insert(out.end(), font.info.begin(), font.info.end());
  EndChunk(out, info);
  const auto sampleData = BeginChunk(out, "LIST", "sdta");
  WriteChunk(out, "smpl", font.points);
  if (!font.lowPoints.empty()) WriteChunk(out, "sm24", font.lowPoints);
  EndChunk(out, sampleData);
  const auto tables = BeginChunk(out, "LIST", "pdta");
  WriteTable(out, "phdr", font.presets);
  WriteTable(out, "pbag", font.presetBags);
  WriteTable(out, "pmod", font.presetModulators);
  WriteTable(out, "pgen", font.presetGenerators);
  WriteTable(out, "inst", font.instruments);
  WriteTable(out, "ibag", font.instrumentBags);
  WriteTable(out, "imod", font.instrumentModulators);
  WriteTable(out, "igen", font.instrumentGenerators);
  WriteTable(out, "shdr", font.samples);
  EndChunk(out, tables);
  EndChunk(out, riff);
  return out;
}

}  // namespace tikirama
