#pragma once

#include "DialogViews.h"
#include "GameSession.h"

namespace tikirama {

// Help > About: the About box for the current theme, shown modally.
void ShowAbout(const GameSession& s, AboutView& view);

// Help > Catalog: the games of the product, shown modally.
void ShowCatalog(const GameSession& s, CatalogView& view);

// Help > Manual and F1 in any window: the manual at its contents.
void OpenManual(const GameSession& s, ManualView& view);

}  // namespace tikirama
