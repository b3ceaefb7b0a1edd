#pragma once

namespace tikirama {

// The keys the machine answers to. Every front end maps its own key events
// to these codes (they are those of the Windows virtual-key table) and hands
// every other key over as KeyNone.
inline constexpr int KeyNone = 0;
inline constexpr int KeyEnter = 13;         // either Enter key: spins, and is consumed
inline constexpr int KeyB = 66;             // inserts a coin
inline constexpr int KeyRightWindows = 92;  // the right Windows logo key: inserts a coin

}  // namespace tikirama
