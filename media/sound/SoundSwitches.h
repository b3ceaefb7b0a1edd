#pragma once

namespace tikirama {

// The six sounds that the Sound menu switches one by one, in menu order.
enum class SoundItem { Spin = 0, Stop = 1, Win = 2, Lose = 3, Coin = 4, Credit = 5 };
inline constexpr int SoundItemCount = 6;

// The check marks of the six sound items, as the play operations read them.
class SoundSwitches {
 public:
  virtual ~SoundSwitches() = default;
  virtual bool IsChecked(SoundItem item) const = 0;
};

}  // namespace tikirama
