/*
 * Walks the chunks of a RIFF file held in memory and turns its first "data" chunk into a clip in
 * the mix format. The format chunk has to come first, since its checked values decide how the data
 * is measured and decoded. Each failure leaves through Refuse with a text and no clip.
 */
#include "WaveReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "FileLimits.h"
#include "MixConversion.h"

namespace tikirama {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr int LowestRate = 4000;
constexpr int HighestRate = 192000;

// Builds the number from its highest byte down, so the bytes 44 AC (hex) give 0xAC44, which is
// 44100. The caller makes sure that `width` bytes, at most four, exist from `at`.
std::uint32_t Little(std::span<const char> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

bool IdIs(std::span<const char> bytes, std::size_t at, std::string_view id) {
  return std::string_view(bytes.data() + at, 4) == id;
}

struct PcmFormat {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int blockAlign = 0;
};

WaveReadResult Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

// Reads the "fmt " chunk body; returns an error text when the format cannot be played.
std::string ReadFormat(std::span<const char> body, PcmFormat& format) {
  if (body.size() < 16) return "the format chunk is too short";
  std::uint32_t tag = Little(body, 0, 2);
  // An extensible header keeps its real format code in the first two bytes of the sub-format, at
  // offset 24. With a body under 40 bytes the tag stays 0xFFFE and is refused below.
  if (tag == FormatExtensible && body.size() >= 40) tag = Little(body, 24, 2);  // the sub-format
  if (tag != FormatPcm)
    return "the sound is not uncompressed PCM (format " + std::to_string(tag) + ")";
  format.channels = static_cast<int>(Little(body, 2, 2));
  format.rate = static_cast<int>(Little(body, 4, 4));
  format.blockAlign = static_cast<int>(Little(body, 12, 2));
  format.bits = static_cast<int>(Little(body, 14, 2));
  if (format.channels != 1 && format.channels != 2)
    return std::to_string(format.channels) + " channels cannot be played (mono or stereo only)";
  if (format.bits != 8 && format.bits != 16)
    return std::to_string(format.bits) + "-bit samples cannot be played (8 or 16 bits only)";
  // A stored rate of 2^31 or more has turned negative in the int, so the lower limit refuses it
  // too.
  if (format.rate < LowestRate || format.rate > HighestRate)
    return "a rate of " + std::to_string(format.rate) + " Hz cannot be played";
  // 16-bit stereo must give 2 * 16 / 8 = 4. Passing this check also means blockAlign is 1, 2 or 4,
  // so later divisions by it cannot be by zero.
  if (format.blockAlign != format.channels * format.bits / 8)
    return "the frame size does not match the sample format";
  return {};
}

std::vector<std::int16_t> DecodeSamples(std::span<const char> data, const PcmFormat& format) {
  const auto bytesPerSample = static_cast<std::size_t>(format.bits / 8);
  // Drops an incomplete last frame: 10 bytes of 16-bit stereo leave 8 usable bytes, or 4 samples.
  const auto usable = data.size() - data.size() % static_cast<std::size_t>(format.blockAlign);
  std::vector<std::int16_t> samples(usable / bytesPerSample);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Scaling by 256 spreads the 8-bit range over 16 bits: 0 becomes -32768 and 255 becomes 32512.
    if (bytesPerSample == 1) {
      // 8-bit samples are unsigned with silence at 128.
      samples[i] = static_cast<std::int16_t>((static_cast<int>(static_cast<unsigned char>(data[i])) - 128) * 256);
    } else {
      // The cast restores the sign, so 0xFFFF becomes -1.
      samples[i] = static_cast<std::int16_t>(Little(data, 2 * i, 2));
    }
  }
  return samples;
}

}  // namespace

WaveReadResult ReadWave(std::span<const char> bytes) {
  if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "WAVE"))
    return Refuse("not a RIFF wave file");

  PcmFormat format;
  bool haveFormat = false;
  // Chunks follow each other, each padded to an even length. The RIFF size
  // field is not trusted: the file's own size bounds the walk.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const auto size = static_cast<std::size_t>(Little(bytes, at + 4, 4));
    const auto bodyStart = at + 8;
    // The loop condition keeps bodyStart within the file, so this subtraction cannot wrap, whereas
    // adding a huge size to bodyStart could where size_t is 32 bits.
    const bool fits = size <= bytes.size() - bodyStart;
    if (IdIs(bytes, at, "fmt ")) {
      if (!fits) return Refuse("the format chunk is cut short");
      if (auto error = ReadFormat(bytes.subspan(bodyStart, size), format); !error.empty())
        return Refuse(std::move(error));
      haveFormat = true;
    } else if (IdIs(bytes, at, "data")) {
      if (!haveFormat) return Refuse("the sound data comes before its format");
      if (!fits) return Refuse("the sound data is cut short");
      const auto frames = static_cast<std::int64_t>(size / static_cast<std::size_t>(format.blockAlign));
      // Multiplying first keeps fractions of a second: 11025 frames at 22050 Hz give 500000
      // microseconds. Even the largest 32-bit size fits the 64-bit product. The check precedes
      // decoding, so an overlong sound costs no memory.
      if (frames * 1'000'000 / format.rate > MaxSoundMicros) return Refuse("the sound lasts longer than a minute");
      const auto samples = DecodeSamples(bytes.subspan(bodyStart, size), format);
      return {ToMixFormat(samples, format.channels, format.rate), {}};
    } else if (!fits) {
      // Nothing can follow a chunk that runs past the end, so the walk stops and the refusal below
      // names what was still lacking.
      break;
    }
    // An odd body has one padding byte: a body of 5 bytes at 20 puts the next chunk at 26.
    at = bodyStart + size + (size & 1);
  }
  return Refuse(haveFormat ? "the file holds no sound data" : "the file has no format chunk");
}

}  // namespace tikirama
