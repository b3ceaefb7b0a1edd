#include "MachineFrontEnd.h"

#include "BannerTextCommand.h"
#include "BuiltInArt.h"
#include "HelpMenuCommands.h"
#include "KeyCodes.h"
#include "LoadSaveCommand.h"
#include "MenuTable.h"
#include "StartUp.h"
#include "Utf16.h"
#include "WaveOutput.h"

namespace tikirama::win32 {

namespace {

// The folder of the program, in UTF-8: the game's files lie beside it.
std::string ProgramDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto slash = path.find_last_of(L"\\/");
  return Utf8(slash == std::wstring::npos ? std::wstring() : path.substr(0, slash));
}

// The machine's neutral code of a key; KeyNone for every key it does not know.
int MachineKey(int virtualKey) {
  switch (virtualKey) {
    case VK_RETURN: return KeyEnter;
    case 'B': return KeyB;
    case VK_RWIN: return KeyRightWindows;
    default: return KeyNone;
  }
}

}  // namespace

MachineFrontEnd::MachineFrontEnd(HINSTANCE instance)
    : instance_(instance),
      dialogs_(files_, warnings_),
      timers_(instance),
      random_(MakeClockSeededRandom()),
      graphics_(art::BuiltInArt()),
      sequencer_(midi_, files_),
      menus_(MenuTable()) {
  GameSession session = StartUpSession(ProgramFolder(ProgramDirectory()));
  // The sounds are made for the machine's own session and marks as the
  // machine is made, before its load; they ask the window whether it is
  // minimized.
  const auto makeSounds = [this](GameSession& machineSession, MenuMarks& marks) -> SoundEffects& {
    sound_.emplace(machineSession, files_, *random_, [this] { return Minimized(); }, marks,
                   std::make_unique<WaveOutput>());
    return sound_->Effects();
  };
  machine_ = std::make_unique<Machine>(std::move(session), graphics_, *this,
                                       MachineServices{makeSounds, clock_, warnings_, *random_, text_, timers_, files_});
  window_ = std::make_unique<MainWindow>(instance, machine_->Screen().Pixels(), menus_.Handle(), *this);
  menus_.GivenToWindow(window_->Handle());
  warnings_.SetOwner(window_->Handle());
  dialogs_.SetOwner(window_->Handle());
  dialogs_.SetHelp([this] { OpenManual(machine_->Session(), dialogs_); });
  machine_->Marks().Watch(this);
  // The marks set while the machine was made (the Sound menu's) reach the
  // menus now.
  for (const MenuEntry& entry : MenuTable()) {
    if (entry.kind == EntryKind::Separator) continue;
    menus_.CheckChanged(entry.id, machine_->Marks().Checked(entry.id));
    menus_.EnabledChanged(entry.id, machine_->Marks().Enabled(entry.id));
  }

  GameSession& s = machine_->Session();
  music_ = std::make_unique<MusicPlayer>(s, sequencer_, warnings_, timers_);
  sound_->SetMusicSwitch(music_.get());
  savedGames_ = std::make_unique<SavedGames>(s, *machine_, machine_->Marks(), warnings_, files_);
  machine_->SetCommands({
      .loadSave = [this](int index) { RunLoadSaveCommand(*savedGames_, dialogs_, index); },
      .bannerText = [this] { ChangeBannerText(machine_->Session(), dialogs_, files_, warnings_); },
      .about = [this] { ShowAbout(machine_->Session(), dialogs_); },
      .manual = [this] { OpenManual(machine_->Session(), dialogs_); },
      .catalog = [this] { ShowCatalog(machine_->Session(), dialogs_); },
      .sound = [this](MenuId id) { sound_->Menu().Choose(id); },
      .closing = [this] { sound_->Shutdown(); },
  });
  machine_->Load();
}

MachineFrontEnd::~MachineFrontEnd() {
  if (machine_) machine_->Marks().Watch(nullptr);
}

int MachineFrontEnd::Run(int showCommand) {
  window_->Show(showCommand);
  MSG message;
  while (!ended_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

template <typename Input>
void MachineFrontEnd::Play(Input input) {
  FineTimerResolution fine;
  input();
}

void MachineFrontEnd::Pressed(Point machine) { pressed_ = ClickAreaAt(machine); }

void MachineFrontEnd::Released(Point machine) {
  // A click is a press and a release in the same click area.
  const auto pressed = pressed_;
  pressed_.reset();
  if (!pressed || !*pressed || ClickAreaAt(machine) != *pressed) return;
  Play([&] { machine_->Click(machine); });
}

bool MachineFrontEnd::KeyDown(int virtualKey) {
  if (virtualKey == VK_F1) {
    // The manual opens also while a play runs: it changes nothing in the game.
    OpenManual(machine_->Session(), dialogs_);
    return true;
  }
  bool used = false;
  Play([&] { used = machine_->KeyDown(MachineKey(virtualKey)); });
  return used;
}

void MachineFrontEnd::Command(int commandId) {
  if (const auto item = menus_.CommandItem(commandId)) Play([&] { machine_->Choose(*item); });
}

void MachineFrontEnd::MenuOpening(HMENU menu) {
  if (const auto id = menus_.MenuOf(menu)) machine_->MenuOpening(*id);
}

void MachineFrontEnd::CloseRequested() { machine_->Close(); }

void MachineFrontEnd::Present(Rect area) { window_->Present(area); }

void MachineFrontEnd::SetCaption(const std::string& caption) { window_->SetCaption(caption); }

void MachineFrontEnd::ShowBonusCaption(const std::string& text) { window_->ShowCaption(text, BonusCaptionArea); }

void MachineFrontEnd::HideBonusCaption() { window_->HideCaption(); }

bool MachineFrontEnd::Minimized() const { return window_ && window_->Minimized(); }

void MachineFrontEnd::StopWaiting() { clock_.MachineClosing(); }

void MachineFrontEnd::EndProgram() {
  ended_ = true;
  if (window_) window_->Close();
}

void MachineFrontEnd::CheckChanged(MenuId id, bool checked) { menus_.CheckChanged(id, checked); }

void MachineFrontEnd::EnabledChanged(MenuId id, bool enabled) { menus_.EnabledChanged(id, enabled); }

}  // namespace tikirama::win32
