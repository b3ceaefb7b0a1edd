#pragma once

namespace tikirama {

// What a press in one of the game's dialogs leaves the front end to do: keep
// the dialog open (and show what changed) or close it.
enum class DialogStep { Stay, Close };

}  // namespace tikirama
