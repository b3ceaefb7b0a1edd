#pragma once

#include <filesystem>
#include <optional>

namespace tikirama {

// Where Debian's General MIDI SoundFont packages install their banks.
inline const std::filesystem::path SystemSoundFontDir{"/usr/share/sounds/sf2"};
inline constexpr const char* PreferredSoundFont = "TimGM6mb.sf2";

// The SoundFont the music is played with: TimGM6mb.sf2 in `dir` when it is
// there, otherwise the first .sf2 file of `dir` in name order.
std::optional<std::filesystem::path> FindSoundFont(const std::filesystem::path& dir = SystemSoundFontDir);

}  // namespace tikirama
