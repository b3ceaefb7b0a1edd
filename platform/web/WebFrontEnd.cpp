#include "WebFrontEnd.h"

#include <emscripten.h>

#include "BannerTextCommand.h"
#include "BuiltInArt.h"
#include "HelpMenuCommands.h"
#include "LoadSaveCommand.h"
#include "MenuTable.h"
#include "SaveRecord.h"
#include "StartUp.h"

namespace tikirama::web {

namespace {

// Where the page's data files lie in the module's file system, and where
// the saved games and banner texts are kept.
constexpr const char* ProgramFolderPath = "/game";
constexpr const char* SaveFolderPath = "/saves";

EM_JS(void, web_menu_entry,
      (int kind, int depth, int item, int index, const char* caption, int mark, int checked, int enabled), {
        Tikirama.addMenuEntry({kind, depth, item, index, caption: UTF8ToString(caption), mark,
                               checked: checked !== 0, enabled: enabled !== 0});
      });
EM_JS(void, web_menu_state, (int item, int index, int checked, int enabled), {
  Tikirama.menuState(item, index, checked !== 0, enabled !== 0);
});
EM_JS(void, web_present, (const void* pixels, int width, int x, int y, int w, int h), {
  Tikirama.present(pixels, width, x, y, w, h);
});
EM_JS(void, web_set_caption, (const char* caption), { document.title = UTF8ToString(caption); });
EM_JS(void, web_bonus_caption, (const char* text, int x, int y, int w, int h), {
  Tikirama.bonusCaption(text ? UTF8ToString(text) : null, x, y, w, h);
});
EM_JS(void, web_menus_built, (), { Tikirama.menusBuilt(); });
EM_JS(void, web_icon, (const void* pixels, int width, int height), { Tikirama.icon(pixels, width, height); });
EM_JS(int, web_page_hidden, (), { return document.hidden ? 1 : 0; });
EM_JS(void, web_ended, (), { Tikirama.ended(); });
EM_JS(void, web_save_file, (const char* path), { Tikirama.saveFile(UTF8ToString(path)); });

int EntryState(bool value) { return value ? 1 : 0; }

}  // namespace

WebFrontEnd::WebFrontEnd()
    : clock_([this](const BrowserEvent& event) { Dispatch(event); }, [this] { FeedSound(); }),
      dialogs_([this](int timer) { timers_.Tick(timer); }, [this] { FeedSound(); }),
      files_([this](const std::string& path, const std::string& reason) {
        dialogs_.Warn("Storage Unavailable", "This browser does not keep the game's files (" + path + ": " + reason +
                                                 "). Your games and banner texts last until the page is closed.");
      }),
      random_(MakeClockSeededRandom()),
      graphics_(art::BuiltInArt()),
      sequencer_(synthesizer_, files_) {
  GameSession session = StartUpSession(ProgramFolder(ProgramFolderPath));
  session.SaveDir = SaveFolderPath;
  session.AboutText += "\r\n\r\nYour saved games are kept in this browser's storage for this page.";
  // The sounds are made for the machine's own session and marks as the
  // machine is made, before its load.
  const auto makeSounds = [this](GameSession& machineSession, MenuMarks& marks) -> SoundEffects& {
    auto output = std::make_unique<BrowserSoundOutput>();
    output_ = output.get();
    sound_.emplace(machineSession, files_, *random_, [this] { return Minimized(); }, marks, std::move(output),
                   std::make_unique<BrowserSoundWait>(clock_));
    return sound_->Effects();
  };
  machine_ = std::make_unique<Machine>(std::move(session), graphics_, *this,
                                       MachineServices{makeSounds, clock_, dialogs_, *random_, text_, timers_, files_});
  for (const MenuEntry& entry : MenuTable()) {
    const std::string caption(entry.caption);
    web_menu_entry(static_cast<int>(entry.kind), entry.depth, static_cast<int>(entry.id.item), entry.id.index,
                   caption.c_str(), static_cast<int>(entry.mark), EntryState(machine_->Marks().Checked(entry.id)),
                   EntryState(machine_->Marks().Enabled(entry.id)));
  }
  web_menus_built();
  const PixelBuffer& icon = graphics_.Icon.Pixels();
  web_icon(icon.Data(), icon.Width(), icon.Height());
  machine_->Marks().Watch(this);

  GameSession& s = machine_->Session();
  music_ = std::make_unique<MusicPlayer>(s, sequencer_, dialogs_, timers_);
  sound_->SetMusicSwitch(music_.get());
  sound_->SetMusicSource(&sequencer_);
  savedGames_ = std::make_unique<SavedGames>(s, *machine_, machine_->Marks(), dialogs_, files_);
  machine_->SetCommands({
      .loadSave = [this](int index) { RunLoadSaveCommand(*savedGames_, dialogs_, index); },
      .bannerText = [this] { ChangeBannerText(machine_->Session(), dialogs_, files_, dialogs_); },
      .about = [this] { ShowAbout(machine_->Session(), dialogs_); },
      .manual = [this] { OpenManual(machine_->Session(), dialogs_); },
      .catalog = [this] { ShowCatalog(machine_->Session(), dialogs_); },
      .sound = [this](MenuId id) { sound_->Menu().Choose(id); },
      .closing = [this] { sound_->Shutdown(); },
  });
}

WebFrontEnd::~WebFrontEnd() {
  if (machine_) machine_->Marks().Watch(nullptr);
}

void WebFrontEnd::Run() {
  machine_->Load();
  while (!ended_) {
    try {
      clock_.DispatchWaiting();
    } catch (const MachineClosed&) {
      // The machine was closed during a play, which has unwound: the program ends.
      EndProgram();
    }
    if (ended_) break;
    FeedSound();
    WaitForBrowser(-1, Wake::OnEvents);
  }
}

void WebFrontEnd::Dispatch(const BrowserEvent& event) {
  switch (event.kind) {
    case EventKind::Press: pressed_ = ClickAreaAt({event.a, event.b}); break;
    case EventKind::Release: Released({event.a, event.b}); break;
    case EventKind::Key:
      if (event.b == 1) {
        // The manual opens also while a play runs: it changes nothing in the game.
        OpenManual(machine_->Session(), dialogs_);
      } else {
        machine_->KeyDown(event.a);
      }
      break;
    case EventKind::MenuChoice: machine_->Choose({static_cast<MenuItem>(event.a), event.b}); break;
    case EventKind::MenuOpening: machine_->MenuOpening({static_cast<MenuItem>(event.a), 0}); break;
    case EventKind::TimerTick: timers_.Tick(event.a); break;
    case EventKind::DialogPress: break;  // a dialog closed meanwhile
    case EventKind::SaveUpload: UploadSave(event.text); break;
  }
}

void WebFrontEnd::Released(Point at) {
  // A click is a press and a release in the same click area.
  const auto pressed = pressed_;
  pressed_.reset();
  if (!pressed || !*pressed || ClickAreaAt(at) != *pressed) return;
  machine_->Click(at);
}

void WebFrontEnd::UploadSave(const std::string& bytes) {
  // A save file from the computer replaces the current game's save file when
  // it has the size of one; File > Load then lists its games.
  if (bytes.size() != static_cast<std::size_t>(SaveFileSize)) {
    dialogs_.Warn("Cannot Read Save File", "The chosen file is not a saved-game file of Tikirama Slots: it has " +
                                               std::to_string(bytes.size()) + " bytes, a save file " +
                                               std::to_string(SaveFileSize) + ".");
    return;
  }
  const std::string path = savedGames_->SaveFilePath();
  if (const auto failure = files_.ReplaceAll(path, bytes)) {
    dialogs_.Warn("Save Failed", "The file " + path + " cannot be written: " + failure->Reason + ".");
  }
}

void WebFrontEnd::FeedSound() {
  if (output_) output_->Feed();
}

void WebFrontEnd::Present(Rect area) {
  const Surface& screen = machine_->Screen();
  web_present(screen.Pixels().Data(), screen.Pixels().Width(), area.x, area.y, area.w, area.h);
}

void WebFrontEnd::SetCaption(const std::string& caption) {
  web_set_caption(caption.c_str());
  // The caption changes with the game played, and so does the save file
  // that the page offers for download.
  web_save_file(savedGames_->SaveFilePath().c_str());
}

void WebFrontEnd::ShowBonusCaption(const std::string& text) {
  const Rect at = BonusCaptionArea;
  web_bonus_caption(text.c_str(), at.x, at.y, at.w, at.h);
}

void WebFrontEnd::HideBonusCaption() { web_bonus_caption(nullptr, 0, 0, 0, 0); }

bool WebFrontEnd::Minimized() const { return web_page_hidden() != 0; }

void WebFrontEnd::StopWaiting() { clock_.MachineClosing(); }

void WebFrontEnd::EndProgram() {
  ended_ = true;
  web_ended();
}

void WebFrontEnd::CheckChanged(MenuId id, bool checked) {
  web_menu_state(static_cast<int>(id.item), id.index, EntryState(checked), EntryState(machine_->Marks().Enabled(id)));
}

void WebFrontEnd::EnabledChanged(MenuId id, bool enabled) {
  web_menu_state(static_cast<int>(id.item), id.index, EntryState(machine_->Marks().Checked(id)), EntryState(enabled));
}

}  // namespace tikirama::web
