#pragma once

#include <vector>

#include "SongArrangement.h"

namespace tikirama {

// The three songs of each theme, in the order of their song digit.
std::vector<SongScore> IslandSongs();   // theme 0, Tropical Tikirama
std::vector<SongScore> ReefSongs();     // theme 1, Coral Reef
std::vector<SongScore> SavannaSongs();  // theme 2, Safari Beats

}  // namespace tikirama
