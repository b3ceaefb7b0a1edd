#pragma once

#include <cstdint>

namespace tikirama {

// The largest file of each kind the game reads, and the longest sound and
// song it plays. Each limit lies far beyond anything the game ships or
// writes, and low enough that a damaged or hostile file cannot make the game
// fill the memory or wait for minutes: a file over its limit is refused
// before a byte of it is read, and the player hears why (TooLargeReason in
// FileFailureReasons.h).
inline constexpr std::uint64_t KiB = 1024;
inline constexpr std::uint64_t MiB = 1024 * KiB;

// A theme bitmap: 32 MB holds a 3000 x 3000 picture at 24 bits a pixel;
// the game's own are 110 KB.
inline constexpr std::uint64_t MaxPictureFileBytes = 32 * MiB;

// A wave sound plays for at most a minute; a minute of the richest form the
// game reads (192 kHz, stereo, 16 bits) takes 46 080 000 bytes.
inline constexpr std::int64_t MaxSoundMicros = 60'000'000;
inline constexpr std::uint64_t MaxSoundFileBytes = 48 * MiB;

// A song lasts at most an hour; the game's own last about a minute and take
// at most 15 KB.
inline constexpr std::int64_t MaxSongMicros = 3'600'000'000;
inline constexpr std::uint64_t MaxSongFileBytes = 1 * MiB;

// A banner text of 64 KB scrolls for more than half an hour.
inline constexpr std::uint64_t MaxBannerFileBytes = 64 * KiB;

// A theme's play history; the game writes at most 1121 bytes.
inline constexpr std::uint64_t MaxHistoryFileBytes = 16 * KiB;

// The manual the F1 key opens; the game's own is about 20 KB.
inline constexpr std::uint64_t MaxManualFileBytes = 4 * MiB;

}  // namespace tikirama
