#include "MachineFrontEnd.h"

#include "ScreenScale.h"

namespace tikirama::win32 {

namespace {

std::vector<MenuNode> StandInMenus() {
  return {
      {"&File", MenuId{MenuItem::FileMenu}, MenuMark::None, false,
       {{"Load ", MenuId{MenuItem::LoadSave, 0}, MenuMark::None, false, {}}, {"Save", MenuId{MenuItem::LoadSave, 1}, MenuMark::None, false, {}}, {"", std::nullopt, MenuMark::None, false, {}}, {"Quit", MenuId{MenuItem::Quit}, MenuMark::None, false, {}}}},
      {"Auto Play", MenuId{MenuItem::AutoPlayMenu}, MenuMark::None, false,
       {{"Auto Spin", MenuId{MenuItem::AutoSpin}, MenuMark::Toggle, false, {}}}},
  };
}

void FillBox(PixelBuffer& screen, const Rect& box, Colour colour) {
  for (int y = box.y; y < box.Bottom(); ++y) {
    for (int x = box.x; x < box.Right(); ++x) screen.Set(x, y, colour);
  }
}

}  // namespace

MachineFrontEnd::MachineFrontEnd(HINSTANCE instance) : screen_(MachineWidth, MachineHeight, Colour{0, 0, 255}) {
  for (int y = 0; y < screen_.Height(); ++y) {
    for (int x = 0; x < 353; ++x) screen_.Set(x, y, Colour{static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 64});
  }
  menus_ = std::make_unique<MenuBar>(StandInMenus());
  window_ = std::make_unique<MainWindow>(instance, screen_, menus_->Handle(), *this);
  menus_->GivenToWindow(window_->Handle());
  timers_ = std::make_unique<WindowTimers>(window_->Handle());
  warnings_.SetOwner(window_->Handle());
  window_->SetCaption("Tropical Tikirama 95");
  banner_ = timers_->MakeTimer([this] {
    ++bannerStep_;
    for (int y = 222; y < 242; ++y) {
      for (int x = 42; x < 322; ++x) screen_.Set(x, y, ((x + bannerStep_) / 10) % 2 ? White : Black);
    }
    window_->Present({42, 222, 280, 20});
  });
  banner_->Start(80);
  sound_ = std::make_unique<WaveOutput>(44100, [this](std::span<std::int16_t> frames) {
    for (std::size_t i = 0; i < frames.size(); i += 2) {
      const int left = toneLeft_.load();
      const std::int16_t sample = left > 0 && (left / 50) % 2 ? 12000 : (left > 0 ? -12000 : 0);
      if (left > 0) toneLeft_ = left - 1;
      frames[i] = frames[i + 1] = sample;
    }
  });
}

MachineFrontEnd::~MachineFrontEnd() = default;

int MachineFrontEnd::Run(int showCommand) {
  window_->Show(showCommand);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

template <typename Input>
void MachineFrontEnd::Play(Input input) {
  FineTimerResolution fine;
  banner_->Stop();
  ++playsRunning_;
  try {
    input();
  } catch (const MachineClosed&) {
    closeAfterPlay_ = true;
  }
  --playsRunning_;
  if (playsRunning_ == 0 && closeAfterPlay_) window_->Close();
  else if (playsRunning_ == 0) banner_->Start(80);
}

void MachineFrontEnd::Pressed(Point) {}

void MachineFrontEnd::Released(Point machine) {
  Play([&] {
    if (Rect{64, 0, 273, 49}.Contains(machine)) {
      ++coins_;
      toneLeft_ = 8820;
      FillBox(screen_, {89, 52, 116, 21}, Colour{static_cast<std::uint8_t>(coins_ * 70), 255, 0});
      window_->Present({89, 52, 116, 21});
    }
    if (coins_ == 3 || Rect{152, 128, 297, 65}.Contains(machine)) {
      coins_ = 0;
      for (int frame = 0; frame < 94; ++frame) {
        FillBox(screen_, {55, 83, 254, 132}, Colour{static_cast<std::uint8_t>(frame * 2), 0, 0});
        window_->Present({55, 83, 254, 132});
        clock_.WaitUntil(clock_.NowMs() + 25);
        clock_.LetEventsIn();
      }
    }
  });
}

bool MachineFrontEnd::KeyDown(int virtualKey) {
  if (virtualKey == VK_RETURN) {
    Released({200, 150});
    return true;
  }
  if (virtualKey == 'B' || virtualKey == VK_RWIN) {
    Released({100, 10});
    return true;
  }
  return false;
}

void MachineFrontEnd::Command(int commandId) {
  const auto item = menus_->CommandItem(commandId);
  if (!item) return;
  if (item->item == MenuItem::Quit) CloseRequested();
  if (item->item == MenuItem::AutoSpin) menus_->SetChecked(*item, !menus_->Checked(*item));
  if (item->item == MenuItem::LoadSave) warnings_.Warn("No Wager Placed", "Nothing yet.");
}

void MachineFrontEnd::MenuOpening(HMENU) {}

void MachineFrontEnd::CloseRequested() {
  if (playsRunning_ > 0) {
    clock_.MachineClosing();
    closeAfterPlay_ = true;
    return;
  }
  window_->Close();
}

void MachineFrontEnd::Timer(UINT_PTR timerId) { timers_->Tick(timerId); }

}  // namespace tikirama::win32
