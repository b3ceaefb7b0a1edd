#include "SmfReader.h"

#include <cstddef>
#include <limits>
#include <string_view>

#include "FileLimits.h"
#include "SongTimeline.h"

namespace tikirama {
namespace {

// Reads big-endian numbers and variable-length quantities from a byte range,
// remembering when it ran past the end so that callers check once per event.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Failed() const { return failed_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }

  std::uint8_t Byte() {
    if (pos_ >= bytes_.size()) {
      failed_ = true;
      return 0;
    }
    return bytes_[pos_++];
  }

  std::uint8_t PeekByte() {
    if (pos_ >= bytes_.size()) {
      failed_ = true;
      return 0;
    }
    return bytes_[pos_];
  }

  std::uint32_t BigEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | Byte();
    return value;
  }

  // Standard MIDI Files allow at most four bytes in a quantity.
  std::uint32_t Quantity() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    failed_ = true;
    return 0;
  }

  std::span<const std::uint8_t> Take(std::size_t count) {
    if (count > bytes_.size() - pos_) {
      failed_ = true;
      pos_ = bytes_.size();
      return {};
    }
    const auto taken = bytes_.subspan(pos_, count);
    pos_ += count;
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

int DataBytesOf(std::uint8_t status) {
  const int kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

std::optional<SmfTrack> ReadTrack(std::span<const std::uint8_t> chunk) {
  ByteCursor in(chunk);
  SmfTrack track;
  std::uint64_t tick = 0;
  std::uint8_t runningStatus = 0;
  while (!in.AtEnd()) {
    // Ticks are counted in 32 bits; a track whose deltas add up to more
    // would wrap around to the start of the song.
    tick += in.Quantity();
    if (tick > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    SmfEvent event{static_cast<std::uint32_t>(tick), {}};
    std::uint8_t status = in.PeekByte();
    if (status >= 0x80) {
      in.Byte();
    } else if (runningStatus != 0) {
      status = runningStatus;
    } else {
      return std::nullopt;  // data byte with no status to repeat
    }

    if (status == MetaEvent) {
      const std::uint8_t type = in.Byte();
      const auto data = in.Take(in.Quantity());
      if (in.Failed()) return std::nullopt;
      if (type == MetaEndOfTrack) {
        track.endTick = static_cast<std::uint32_t>(tick);
        return track;
      }
      event.message = {MetaEvent, type};
      event.message.insert(event.message.end(), data.begin(), data.end());
    } else if (status == 0xF0 || status == 0xF7) {
      const auto data = in.Take(in.Quantity());
      event.message = {status};
      event.message.insert(event.message.end(), data.begin(), data.end());
    } else if (status >= 0xF1) {
      return std::nullopt;  // real-time and common messages do not belong in files
    } else {
      runningStatus = status;
      event.message = {status};
      for (int i = 0; i < DataBytesOf(status); ++i) event.message.push_back(in.Byte() & 0x7F);
    }
    if (in.Failed()) return std::nullopt;
    track.endTick = static_cast<std::uint32_t>(tick);
    track.events.push_back(std::move(event));
  }
  // A track without its end-of-track event is damaged; it ends at its last event.
  return track;
}

}  // namespace

std::optional<SmfFile> ReadSmf(std::span<const std::uint8_t> bytes) {
  ByteCursor in(bytes);
  const auto id = in.Take(4);
  if (in.Failed() || std::string_view(reinterpret_cast<const char*>(id.data()), 4) != "MThd") {
    return std::nullopt;
  }
  const std::uint32_t headerLength = in.BigEndian(4);
  const auto header = in.Take(headerLength);
  if (in.Failed() || headerLength < 6) return std::nullopt;

  SmfFile file;
  file.format = (header[0] << 8) | header[1];
  const int trackCount = (header[2] << 8) | header[3];
  file.ticksPerQuarter = (header[4] << 8) | header[5];
  if (file.format > 1 || (file.format == 0 && trackCount != 1)) return std::nullopt;
  if (file.ticksPerQuarter == 0 || (file.ticksPerQuarter & 0x8000) != 0) return std::nullopt;

  while (static_cast<int>(file.tracks.size()) < trackCount) {
    const auto chunkId = in.Take(4);
    const std::uint32_t length = in.BigEndian(4);
    const auto chunk = in.Take(length);
    if (in.Failed()) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(chunkId.data()), 4) != "MTrk") continue;
    auto track = ReadTrack(chunk);
    if (!track) return std::nullopt;
    file.tracks.push_back(std::move(*track));
  }
  // A song that plays for more than an hour is a damaged file, and its times
  // would not fit the sample counts of the synthesizer.
  if (SongLengthMicros(file) > MaxSongMicros) return std::nullopt;
  return file;
}

}  // namespace tikirama
