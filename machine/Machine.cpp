/*
 * Joins the game rules to the window: input arrives through the mouse, key and menu methods, and
 * the rules call back into the same object to draw, animate and switch menus. Spins, coins and
 * menu commands other than Quit run inside guard_, which reports errors to Failed. Drawing goes
 * into screen_, and Present hands the changed rectangle to the host, which is known only between
 * Load and Unload. The menu marks hold state as well: automatic play and the pace of the spin
 * sounds are read from them.
 */
#include "Machine.h"

#include <array>

#include "BannerFile.h"
#include "Drawing.h"
#include "HelpKey.h"
#include "KeyCodes.h"
#include "ScreenStage.h"
#include "SpinAnimation.h"
#include "StartSettings.h"

namespace tikirama {

namespace {

constexpr Point BeaconAt{24, 4};
constexpr Rect WholeScreen{0, 0, ScreenWidth, ScreenHeight};

}  // namespace

// The callbacks given to the guard and the banner capture this, so the machine must stay at one
// address while they exist. Sounds and rules are built on session_, since the parameter has been
// moved from.
Machine::Machine(GameSession session, Graphics& graphics, MachineServices services)
    : session_(std::move(session)),
      graphics_(graphics),
      sounds_(services.sounds(session_, marks_)),
      messages_(services.messages),
      text_(services.text),
      screen_(ScreenWidth, ScreenHeight, Colour{0, 0, 255}),
      guard_(
          services.clock, [this] {
            if (host_) host_->EndProgram();
          }, [this](const std::string& what) { Failed(what); }),
      reelPictures_(graphics, services.files),
      rules_(session_, SystemLayer{*this, sounds_, guard_.PlayClock(), services.messages, services.random,
                                   reelPictures_}),
      banner_(std::make_unique<Banner>(
          session_, graphics, screen_,
          BannerServices{services.text, services.timers, marks_,
                         [&files = services.files](const GameSession& s) { return ReadBannerFile(files, BannerFilePath(s)); },
                         [this] { guard_.Run([this] { rules_.JackpotShow(); }); },
                         [this](Rect changed) { Present(changed); }})) {}

// The host is set first, so that what NewGame draws can reach the window.
void Machine::Load(MachineHost& host) {
  host_ = &host;
  marks_.Watch(host_);
  // The opening jackpot show is armed with the banner's timer below.
  rules_.NewGame(0);
  banner_->ArmAtLoad();
  rules_.SetRestingReels();
  // NewGame drew before the reels had their resting places.
  RepaintMachine();
}

void Machine::Press(Point at, MouseButton button) {
  pressedArea_.reset();
  if (button == MouseButton::Left) pressedArea_ = ClickAreaAt(at);
}

// A click counts only if it starts and ends in the same area: pressed at (200, 150) in Spin and
// released at (200, 20) in Coin, it does nothing. Any release, even of another button, ends the
// press.
void Machine::Release(Point at, MouseButton button) {
  const auto pressed = pressedArea_;
  pressedArea_.reset();
  if (button != MouseButton::Left || !pressed || ClickAreaAt(at) != pressed) return;
  PlayFromArea(*pressed);
}

void Machine::Click(Point at) {
  Press(at, MouseButton::Left);
  Release(at, MouseButton::Left);
}

// The result says whether the key is consumed, not whether it did something: Enter is consumed
// even while the machine is busy, and a coin key inserts a coin yet returns false.
bool Machine::KeyDown(KeyPress key) {
  if (HelpKey(key)) return true;
  if (key.code == KeyEnter) {
    PlayFromArea(ClickArea::Spin);
    return true;
  }
  if (key.code == KeyB || key.code == KeyRightWindows) PlayFromArea(ClickArea::Coin);
  return false;
}

void Machine::Unload() {
  marks_.Watch(nullptr);
  host_ = nullptr;
}

bool Machine::KeyDownInOtherWindow(KeyPress key) { return HelpKey(key); }

// The manual opens also while a play runs, outside the play guard: it
// changes nothing in the game.
bool Machine::HelpKey(KeyPress key) { return AnswerHelpKey(key, commands_.manual); }

void Machine::PlayFromArea(ClickArea area) {
  // Input during a play is dropped, not kept for later.
  if (!session_.Ready) return;
  guard_.Run([this, area] {
    if (area == ClickArea::Spin) {
      rules_.StartSpin();
    } else {
      rules_.InsertCoin();
    }
  });
}

// Unknown ids, entries that are not items, and items disabled themselves or through their top menu
// are ignored.
void Machine::Choose(MenuId id) {
  const auto entry = FindEntry(id);
  if (!entry || entry->kind != EntryKind::Item || !marks_.Enabled(id)) return;
  const auto top = TopMenuOf(id);
  if (top && !marks_.Enabled(*top)) return;
  // Quit stays outside the guard, because Close must be able to abandon a play the guard is
  // running.
  if (id.item == MenuItem::Quit) {
    Close();
    return;
  }
  guard_.Run([this, id] { Dispatch(id); });
}

void Machine::Dispatch(MenuId id) {
  const auto run = [](const std::function<void()>& command) {
    if (command) command();
  };
  switch (id.item) {
    case MenuItem::ChangeGame: rules_.ChangeGame(id.index); break;
    case MenuItem::NewGame: rules_.NewGame(id.index); break;
    case MenuItem::LoadSave:
      if (commands_.loadSave) commands_.loadSave(id.index);
      break;
    case MenuItem::BetAmount: SelectBetAmount(id.index); break;
    case MenuItem::DigitColor: SelectDigitColour(id.index); break;
    case MenuItem::Banner: banner_->SwitchChosen(id.index); break;
    case MenuItem::SpinSpeed: SelectSpinSpeed(id.index); break;
    // These three menus share one command, which gets the whole id to tell them apart.
    case MenuItem::SoundSwitch:
    case MenuItem::SoundGroup:
    case MenuItem::Music:
      if (commands_.sound) commands_.sound(id);
      break;
    case MenuItem::BannerText: run(commands_.bannerText); break;
    case MenuItem::Borrow: rules_.Borrow(id.index); break;
    // Automatic play is a plain toggle: the rules read its mark after every play.
    case MenuItem::AutoSpin: marks_.Toggle(id); break;
    case MenuItem::About: run(commands_.about); break;
    case MenuItem::Manual: run(commands_.manual); break;
    case MenuItem::Catalog: run(commands_.catalog); break;
    case MenuItem::PlayHistory: run(commands_.playHistory); break;
    default: break;
  }
}

void Machine::MenuOpening(MenuId menu) {
  if (menu.item != MenuItem::FileMenu) return;
  // The game being played cannot be changed to itself, so its entry is disabled.
  for (int t = 0; t < ThemeCount; ++t) marks_.SetEnabled({MenuItem::ChangeGame, t}, t != session_.CurrentTheme);
}

void Machine::Close() {
  if (guard_.Closed()) return;
  if (commands_.closing) commands_.closing();
  // Noted before the guard is closed; only an unfinished play makes the host stop waiting.
  const bool abandoning = guard_.Running();
  guard_.Close();
  if (abandoning && host_) host_->StopWaiting();
}

void Machine::SelectDigitColour(int index) {
  if (index < 0 || index >= static_cast<int>(DigitLabelColors.size())) return;
  const auto k = static_cast<std::size_t>(index);
  // SmallLedFace reads this sheet, so credits, wager and spin count change colour when next drawn,
  // while the jackpot uses the large digits and keeps its own.
  graphics_.SmallDigits = graphics_.ColouredDigits[k];
  marks_.SetChecked({MenuItem::DigitColor, index}, true);
  session_.LabelColor = DigitLabelColors[k];
  RepaintMachine();
}

void Machine::SelectSpinSpeed(int index) {
  if (index < 0 || index >= static_cast<int>(FrameDelays.size())) return;
  session_.FrameDelay = FrameDelays[static_cast<std::size_t>(index)];
  marks_.SetChecked({MenuItem::SpinSpeed, index}, true);
}

// A command stopped by an error the game did not expect: the player hears
// of it, and a machine left busy by an unfinished play becomes ready again.
void Machine::Failed(const std::string& what) {
  std::string text = "The play was stopped by an error: ";
  text += what;
  messages_.Warn("Play Stopped", text);
  // A play still running keeps its state, and a ready machine needs no repair. Otherwise
  // PlayFromArea would go on refusing every spin and coin.
  if (guard_.Running() || session_.Ready) return;
  rules_.SetBusy(MachineState::Ready);
  RestartBanner();
}

// The beacon lamp is a picture of its own on the machine, not part of the
// repaint: it keeps showing whatever the jackpot show last gave it.
void Machine::DrawBeacon() {
  const Surface& lamp = graphics_.BeaconLamps[static_cast<std::size_t>(beaconPicture_)];
  CopyRect(screen_, BeaconAt.x, BeaconAt.y, lamp.Width(), lamp.Height(), lamp, 0, 0);
}

void Machine::Present(Rect changed) {
  if (host_ && !changed.Empty()) host_->Present(changed);
}

// Presentation: every drawing goes into the picture and the changed part is
// put on the screen at once, since a play lets window events in only at a
// few points.
void Machine::ShowMeters() { Present(tikirama::ShowMeters(View())); }

void Machine::ShowCredits() { Present(tikirama::ShowCredits(View())); }

void Machine::ShowSpinCount() { Present(tikirama::ShowSpinCount(View())); }

void Machine::ShowPayAmounts(int wager) { Present(tikirama::ShowPayAmounts(View(), wager)); }

void Machine::ShowRowAmount(int row, int amount) { Present(tikirama::ShowRowAmount(View(), row, amount)); }

void Machine::ShowStats() { Present(tikirama::ShowStats(View())); }

void Machine::RepaintMachine() {
  tikirama::RepaintMachine(View());
  // The lamp is added before Present, so that it reaches the window together with the repainted
  // machine.
  DrawBeacon();
  Present(WholeScreen);
}

void Machine::AnimateSpin() {
  ScreenStage stage(View(), *host_);
  // The first speed entry plays only every second copy of the spin sound; the mark decides this,
  // not FrameDelay.
  const auto pace = marks_.Checked({MenuItem::SpinSpeed, 0}) ? SpinSoundPace::EverySecondCopy : SpinSoundPace::EveryCopy;
  tikirama::AnimateSpin(session_, graphics_, stage, guard_.PlayClock(), sounds_, pace);
}

void Machine::ShowBeacon(int picture) {
  if (picture < 0 || picture >= static_cast<int>(graphics_.BeaconLamps.size())) return;
  // Remembered so that later repaints draw the same lamp again; a picture number out of range
  // changes nothing.
  beaconPicture_ = picture;
  DrawBeacon();
  const Surface& lamp = graphics_.BeaconLamps[static_cast<std::size_t>(picture)];
  Present({BeaconAt.x, BeaconAt.y, lamp.Width(), lamp.Height()});
}

void Machine::StopBanner() { banner_->StopBanner(); }

void Machine::RestartBanner() { banner_->RestartBanner(); }

void Machine::LoadBannerText() { banner_->LoadBannerText(); }

void Machine::ShowBonusCaption(const std::string& caption) {
  if (host_) host_->ShowBonusCaption(caption);
}

void Machine::HideBonusCaption() {
  if (host_) host_->HideBonusCaption();
  // The caption was never drawn into screen_, so presenting its area brings back the machine
  // picture there.
  Present(BonusCaptionArea);
}

void Machine::SetCaption(const std::string& caption) {
  if (host_) host_->SetCaption(caption);
}

void Machine::SetTopMenus(MenuState state) {
  // Choose also refuses the items below a top menu disabled here.
  for (MenuItem menu : MenusLockedDuringPlay) marks_.SetEnabled({menu, 0}, state == MenuState::Enabled);
}

void Machine::CheckGameItem(int theme) { marks_.SetChecked({MenuItem::NewGame, theme}, true); }

void Machine::CheckBetItem(int index) { marks_.SetChecked({MenuItem::BetAmount, index}, true); }

bool Machine::AutoSpinChecked() { return marks_.Checked({MenuItem::AutoSpin, 0}); }

}  // namespace tikirama
