#include "MachineFrontEnd.h"

#include "BuiltInArt.h"
#include "MenuTable.h"
#include "SaveFolder.h"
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

}  // namespace

MachineFrontEnd::MachineFrontEnd(HINSTANCE instance)
    : clock_([this] { return game_ && TheMachine().Closed(); },
             [this] {
               if (game_) CloseRequested();
             }),
      dialogs_(files_, warnings_),
      timers_(instance),
      menus_(MenuTable()) {
  const std::string programFolder = ProgramDirectory();
  // Opening the wave device takes a tenth of a second under wine (its audio
  // driver starts and meets the sound server), which the first frame need
  // not wait for.
  auto sound = std::make_unique<LateDeviceOutput>();
  sound_ = sound.get();
  game_ = std::make_unique<RunningGame>(FrontEnd{
      .gameFolder = programFolder,
      .saveFolder = SaveFolderFor(programFolder, files_),
      .folderSeparator = '\\',
      .builtInArt = art::BuiltInArt(),
      .clock = clock_,
      .timers = timers_,
      .text = text_,
      .messages = warnings_,
      .files = files_,
      .dialogs = {dialogs_, dialogs_, dialogs_, dialogs_, dialogs_},
      .soundOutput = std::move(sound),
      .music = &midi_,
      .playHistory = &dialogs_,
  });
  window_ = std::make_unique<MainWindow>(instance, TheMachine().Screen().Pixels(), menus_.Handle(), *this);
  menus_.GivenToWindow(window_->Handle());
  warnings_.SetOwner(window_->Handle());
  dialogs_.SetOwner(window_->Handle());
  dialogs_.SetHelp([this] { game_->OpenManual(); });
  game_->Start(*this);
}

MachineFrontEnd::~MachineFrontEnd() = default;

int MachineFrontEnd::Run(int showCommand) {
  window_->Show(showCommand);
  // The messages the showing brought are handled, the first paint among
  // them, until none waits (where wine puts the frame on the screen); only
  // then does the sound device open.
  clock_.LetEventsIn();
  sound_->OpenDevice(std::make_unique<WaveOutput>());
  MSG message;
  while (!ended_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(window_->Handle(), menus_.Shortcuts(), &message)) continue;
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

void MachineFrontEnd::Pressed(Point machine) { TheMachine().Press(machine, MouseButton::Left); }

void MachineFrontEnd::Released(Point machine) {
  Play([&] { TheMachine().Release(machine, MouseButton::Left); });
}

bool MachineFrontEnd::KeyDown(KeyPress key) {
  bool used = false;
  Play([&] { used = TheMachine().KeyDown(key); });
  return used;
}

void MachineFrontEnd::Command(int commandId) {
  if (const auto item = menus_.CommandItem(commandId)) Play([&] { TheMachine().Choose(*item); });
}

void MachineFrontEnd::MenuOpening(HMENU menu) {
  if (const auto id = menus_.MenuOf(menu)) TheMachine().MenuOpening(*id);
}

void MachineFrontEnd::CloseRequested() { TheMachine().Close(); }

void MachineFrontEnd::Present(Rect area) { window_->Present(area); }

void MachineFrontEnd::SetCaption(const std::string& caption) { window_->SetCaption(caption); }

void MachineFrontEnd::ShowBonusCaption(const std::string& text) { window_->ShowCaption(text, BonusCaptionArea); }

void MachineFrontEnd::HideBonusCaption() { window_->HideCaption(); }

bool MachineFrontEnd::Minimized() const { return window_ && window_->Minimized(); }

// The clock asks the play guard after every message whether the machine has
// been closed, so a wait ends without being told.
void MachineFrontEnd::StopWaiting() {}

void MachineFrontEnd::EndProgram() {
  ended_ = true;
  if (window_) window_->Close();
}

void MachineFrontEnd::CheckChanged(MenuId id, bool checked) { menus_.CheckChanged(id, checked); }

void MachineFrontEnd::EnabledChanged(MenuId id, bool enabled) { menus_.EnabledChanged(id, enabled); }

}  // namespace tikirama::win32
