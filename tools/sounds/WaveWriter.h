#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

// Writes a canonical 44-byte-header PCM wave file, 16-bit mono. Returns false
// when the file cannot be written.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace soundsynth
