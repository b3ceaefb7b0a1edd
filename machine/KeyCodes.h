#pragma once

namespace tikirama {

// The keys the machine answers to. Every front end maps its own key events
// to these codes (they are those of the Windows virtual-key table) and hands
// every other key over as KeyNone.
inline constexpr int KeyNone = 0;
inline constexpr int KeyEnter = 13;         // either Enter key: spins, and is consumed
inline constexpr int KeyB = 66;             // inserts a coin
inline constexpr int KeyRightWindows = 92;  // the right Windows logo key: inserts a coin
inline constexpr int KeyF1 = 112;           // opens the manual, in every window of the program

// The modifier keys held with a key, as bits; a keypad key's own flag is no
// modifier.
enum class KeyModifiers : unsigned {
  None = 0,
  Shift = 1,
  Control = 2,
  Alt = 4,
  Logo = 8,  // a Windows logo, Super or Meta key
};

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// One key going down, as the front end reports it: the key's neutral code,
// whether it is an auto-repeat of a key held down, and the modifiers held.
struct KeyPress {
  // A plain first press of `code`; the tests and a front end that knows no
  // more give just the code.
  constexpr KeyPress(int code, bool repeat = false, KeyModifiers modifiers = KeyModifiers::None)
      : code(code), repeat(repeat), modifiers(modifiers) {}

  int code;
  bool repeat;
  KeyModifiers modifiers;
};

// The mouse buttons the machine tells apart.
enum class MouseButton { Left, Other };

}  // namespace tikirama
