#pragma once

#include <functional>

namespace tikirama {

// The music player as the Sound menu, the theme commands and the main window
// see it.
class MusicSwitch {
 public:
  virtual ~MusicSwitch() = default;
  virtual void SwitchOn() = 0;    // the "Music" item was checked
  virtual void SwitchOff() = 0;   // the "Music" item was unchecked
  virtual void SoundOff() = 0;    // Options > Sound > Off closes an open song
  virtual void CloseMusic() = 0;  // New Game and Change Game close an open song
  virtual void Shutdown() = 0;    // the main window closes
  virtual bool MidiOpen() const = 0;

  // Set by the Sound menu: called when an error has switched the music off,
  // so that the "Music" item loses its check mark.
  std::function<void()> SwitchedOff;
};

}  // namespace tikirama
