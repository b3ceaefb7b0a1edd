#pragma once

#include <span>

namespace soundsynth {

// The loudness of a mono sound the way broadcast meters measure it: the
// samples are K-weighted (a high shelf for the ear's presence boost and a
// high-pass that ignores rumble), their mean square is taken over 400 ms
// blocks stepping by 100 ms, and the blocks softer than -70 LUFS or more than
// 10 LU below the rest are left out. A sound shorter than one block is
// measured as one block of its own length, so the short ticks and blips of
// the game get a figure too. Samples are full scale at 1.0; the result is in
// LUFS, or -infinity for silence.
double IntegratedLoudness(std::span<const double> samples, int sampleRate);

}  // namespace soundsynth
