/*
 * Turns game events into play requests. Each play method asks a gate and, when it is open, either
 * hands the player bytes loaded by the constructor or names a file for the player to read. The win
 * and lose methods also reseed the random source they share with the reels and draw a file name
 * from it.
 */
#include "SoundBoard.h"

#include <algorithm>

namespace tikirama {

namespace {

constexpr SoundFlags FromMemory = SoundFlags::ReturnAtOnce | SoundFlags::SilentIfUnplayable | SoundFlags::InMemory;
constexpr std::string_view WinLetters = "ABCDE";
constexpr int LoseSoundCount = 6;

// The k-th of `count` equal parts of [0, 1) that r falls in.
std::size_t Pick(double r, std::size_t count) {
  // With r = 0.5 and count = 5 the product 2.5 truncates to 2; the cap keeps the index valid
  // should r reach 1.
  return std::min(static_cast<std::size_t>(r * static_cast<double>(count)), count - 1);
}

}  // namespace

SoundBoard::SoundBoard(GameSession& session, const FileStore& files, RandomSource& random, SoundPlayer& player,
                       const SoundSwitches& switches, std::function<bool()> windowMinimized)
    : session_(session),
      random_(random),
      player_(player),
      switches_(switches),
      windowMinimized_(std::move(windowMinimized)),
      stopImage_(LoadSoundImage(files, session, "TIKIR6.WAV")),
      spinImage_(LoadSoundImage(files, session, "TIKIR9.WAV")),
      jackpotImage_(LoadSoundImage(files, session, "TIKIR8.WAV")),
      creditImage_(LoadSoundImage(files, session, "TIKIRG.WAV")) {}

// With no callback the window counts as not minimized.
bool SoundBoard::GateOpen() const { return !(windowMinimized_ && windowMinimized_()) && session_.SoundOn; }

bool SoundBoard::GateOpen(SoundItem item) const { return GateOpen() && switches_.IsChecked(item); }

// An image that failed to load is empty and still goes to the player, where SilentIfUnplayable
// keeps the default sound from standing in.
void SoundBoard::PlayImage(const SoundImage& image) {
  player_.Play(std::string_view(image.data(), image.size()), FromMemory);
}

void SoundBoard::PlayFile(const std::string& name, SoundFlags flags) {
  player_.Play(AppFile(session_, name), flags);
}

void SoundBoard::PlaySpinSound() {
  if (GateOpen(SoundItem::Spin)) PlayImage(spinImage_);
}

void SoundBoard::PlayStopSound() {
  if (GateOpen(SoundItem::Stop)) PlayImage(stopImage_);
}

void SoundBoard::PlayWinSound() {
  // The generator is reseeded even when no sound plays, so the reels draw
  // from the same kind of seed whatever the menu says.
  random_.Reseed();
  if (!GateOpen(SoundItem::Win)) return;
  const char letter = WinLetters[Pick(random_.Uniform(), WinLetters.size())];
  PlayFile(std::string("TIKIR") + letter + ".WAV", SoundFlags::WaitForEnd);
}

void SoundBoard::PlayLoseSound() {
  random_.Reseed();
  if (!GateOpen(SoundItem::Lose)) return;
  // Gives TIKIR0.WAV to TIKIR5.WAV; a larger count would run into the stop sound's TIKIR6.WAV.
  const auto digit = static_cast<char>('0' + Pick(random_.Uniform(), LoseSoundCount));
  PlayFile(std::string("TIKIR") + digit + ".WAV", SoundFlags::WaitForEnd);
}

void SoundBoard::PlayCoinSound() {
  // Without SilentIfUnplayable, a missing coin file is answered with the default sound.
  if (GateOpen(SoundItem::Coin)) PlayFile("TIKIR7.WAV", SoundFlags::ReturnAtOnce);
}

void SoundBoard::PlayCreditSound() {
  if (GateOpen(SoundItem::Credit)) PlayImage(creditImage_);
}

void SoundBoard::PlayJackpotSound() {
  if (GateOpen()) PlayImage(jackpotImage_);
}

void SoundBoard::PlayBonusSound() {
  if (GateOpen()) PlayFile("TIKIRF.WAV", SoundFlags::WaitForEnd);
}

void SoundBoard::CloseMusic() {
  if (music_) music_->CloseMusic();
}

}  // namespace tikirama
