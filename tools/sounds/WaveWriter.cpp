/*
 * Builds the complete file in memory, header first, then writes it in one go. Every number goes
 * out lowest byte first through one helper, whatever the byte order of the machine.
 */
#include "WaveWriter.h"

#include <fstream>

namespace soundsynth {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr int channels = 1;
  constexpr int bytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
  std::string out = "RIFF";
  // This size excludes the 8 bytes of the tag and the size itself: 44 - 8 = 36.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate * channels * bytesPerSample), 4);
  PutLittleEndian(out, channels * bytesPerSample, 2);
  PutLittleEndian(out, 8 * bytesPerSample, 2);
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  for (const auto s : samples) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open also leaves the stream in a failed state, so this test reports it too.
  return static_cast<bool>(file);
}

}  // namespace soundsynth
