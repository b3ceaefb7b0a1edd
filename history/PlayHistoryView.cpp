/*
 * Turns the history into a model and its layout, which the view shows modally.
 */
#include "PlayHistoryView.h"

namespace tikirama {

void ShowPlayHistory(PlayHistory& history, const GameSession& s, const Surface& reelBitmap, PlayHistoryView& view) {
  const PlayHistoryModel model(history, s, reelBitmap);
  view.RunPlayHistory(PlayHistoryLayout(model));
}

}  // namespace tikirama
