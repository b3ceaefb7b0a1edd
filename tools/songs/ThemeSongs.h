#pragma once

#include <vector>

#include "SongArrangement.h"

namespace tikirama {

// The three songs of each theme, in the order of their song digit.
std::vector<SongSpec> IslandSongs();   // theme 0, Tropical Tikirama
std::vector<SongSpec> ReefSongs();     // theme 1, Coral Reef
std::vector<SongSpec> SavannaSongs();  // theme 2, Safari Beats

}  // namespace tikirama
