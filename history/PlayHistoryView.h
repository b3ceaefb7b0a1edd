#pragma once

#include "PlayHistoryLayout.h"

namespace tikirama {

// The front end's Play History dialog: lays out the layout, shows the
// dialog modally over the main window and returns once it has closed.
class PlayHistoryView {
 public:
  virtual ~PlayHistoryView() = default;
  virtual void RunPlayHistory(const DialogLayout& layout) = 0;
};

// Help > Play History: the current theme's last plays, shown modally.
// `reelBitmap` is the theme's reel-symbol bitmap, which the symbols are cut from.
void ShowPlayHistory(PlayHistory& history, const GameSession& s, const Surface& reelBitmap, PlayHistoryView& view);

}  // namespace tikirama
