#pragma once

#include "CatalogModel.h"
#include "DialogLayout.h"

namespace tikirama {

// The ids of the catalog's controls: game g (0 to 2) has its picture, name
// and description at FirstGame + 3 g, + 1 and + 2.
struct CatalogControls {
  enum : int { Ok = 1, Heading, FirstGame };
  static constexpr int Picture(int game) { return FirstGame + 3 * game; }
  static constexpr int Name(int game) { return Picture(game) + 1; }
  static constexpr int Description(int game) { return Picture(game) + 2; }
};

// The catalog: a heading, then a row for each game with its icon, its name
// and a description that has room for two lines, and OK, the default button,
// at the bottom right.
DialogLayout CatalogLayout(const CatalogModel& model);

}  // namespace tikirama
