#pragma once

#include <QWidget>

#include "GameSession.h"

namespace tikirama {

// Help > Catalog: a modal window listing the three games of Tikirama Slots,
// each with its icon and a one-line description. OK or Escape closes it.
void ShowCatalog(const GameSession& s, QWidget* parent);

}  // namespace tikirama
