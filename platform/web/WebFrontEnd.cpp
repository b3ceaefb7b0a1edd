/*
 * Joins the machine to the page in both directions. The EM_JS functions carry menus, pixels,
 * captions and file paths out to the page's Tikirama object, while browser events come in through
 * the clock and the dialogs and end in Dispatch, which calls the machine. The constructor must
 * make the game before it builds the menus, because their marks are read from the machine. Run
 * then starts the game and alternates between handling events, feeding sound and waiting, until
 * EndProgram sets the flag they share.
 */
#include "WebFrontEnd.h"

#include <emscripten.h>

#include "BuiltInArt.h"
#include "KeyCodes.h"
#include "MenuTable.h"
#include "SaveRecord.h"

namespace tikirama::web {

namespace {

// Where the page's data files lie in the module's file system; the saved
// games and banner texts are kept beside them.
constexpr const char* GameFolder = "/game";

// Flags cross as integers and text as an address in the module's memory, so the script turns them
// back into booleans and strings here.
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
// A null text means that the caption is hidden. It is tested first because UTF8ToString turns a
// null address into an empty string, which the page could not tell from an empty caption.
EM_JS(void, web_bonus_caption, (const char* text, int x, int y, int w, int h), {
  Tikirama.bonusCaption(text ? UTF8ToString(text) : null, x, y, w, h);
});
EM_JS(void, web_menus_built, (), { Tikirama.menusBuilt(); });
EM_JS(void, web_icon, (const void* pixels, int width, int height), { Tikirama.icon(pixels, width, height); });
EM_JS(int, web_page_hidden, (), { return document.hidden ? 1 : 0; });
EM_JS(void, web_ended, (), { Tikirama.ended(); });
EM_JS(void, web_save_file, (const char* path), { Tikirama.saveFile(UTF8ToString(path)); });

int EntryState(bool value) { return value ? 1 : 0; }

// The flags of a key event (page/tikirama.js): the key went down in
// another window of the program (a dialog, a menu, the manual), it repeats,
// and the modifiers held.
constexpr int OtherWindowKey = 1;
constexpr int RepeatedKey = 2;
// The modifiers lie above the two flag bits and are cast to KeyModifiers as they stand, so the
// page must use the same bit values. An event.b of 6 is a repeated key (6 & 2) from the game's own
// window (6 & 1 is 0) with modifiers 6 >> 2 = 1.
constexpr int ModifierShift = 2;

MouseButton ButtonOf(const BrowserEvent& event) { return event.c == 0 ? MouseButton::Left : MouseButton::Other; }

KeyPress KeyOf(const BrowserEvent& event) {
  return {event.a, (event.b & RepeatedKey) != 0, static_cast<KeyModifiers>(event.b >> ModifierShift)};
}

}  // namespace

// Members are made in the order of the header, not of this list. The callback of files_ uses
// dialogs_, which is made before it, while dialogs_ is handed a reference to files_ before that
// one is constructed. The clock's last callback tests game_ because the clock exists before the
// game does. As game_ is declared after the parts it refers to, it is destroyed before them.
WebFrontEnd::WebFrontEnd()
    : clock_([this](const BrowserEvent& event) { Dispatch(event); }, [this] { FeedSound(); },
             [this] { return game_ && TheMachine().Closed(); }),
      dialogs_([this](const BrowserEvent& event) { Dispatch(event); }, [this] { FeedSound(); }, files_),
      files_([this](const std::string& path, const std::string& reason) {
        dialogs_.Warn("Storage Unavailable", "This browser does not keep the game's files (" + path + ": " + reason +
                                                 "). Your games and banner texts last until the page is closed.");
      }) {
  // The plain pointer is taken before the output moves into the game, so that FeedSound can still
  // reach it afterwards.
  auto output = std::make_unique<BrowserSoundOutput>();
  output_ = output.get();
  game_ = std::make_unique<RunningGame>(FrontEnd{
      .gameFolder = GameFolder,
      .saveFolder = {},
      .builtInArt = art::BuiltInArt(),
      .clock = clock_,
      .timers = timers_,
      .text = text_,
      .messages = dialogs_,
      .files = files_,
      .dialogs = {dialogs_, dialogs_, dialogs_, dialogs_, dialogs_},
      .soundOutput = std::move(output),
      .music = &synthesizer_,
      .soundWait = std::make_unique<BrowserSoundWait>(clock_),
      .playHistory = &dialogs_,
  });
  // The entries go out in table order with their depth, from which the page builds its menus, and
  // web_menus_built marks the end. Later changes arrive through CheckChanged and EnabledChanged.
  for (const MenuEntry& entry : MenuTable()) {
    // The copy gives the caption the closing zero that UTF8ToString reads up to.
    const std::string caption(entry.caption);
    web_menu_entry(static_cast<int>(entry.kind), entry.depth, static_cast<int>(entry.id.item), entry.id.index,
                   caption.c_str(), static_cast<int>(entry.mark), EntryState(TheMachine().Marks().Checked(entry.id)),
                   EntryState(TheMachine().Marks().Enabled(entry.id)));
  }
  web_menus_built();
  const PixelBuffer& icon = game_->Pictures().Icon.Pixels();
  web_icon(icon.Data(), icon.Width(), icon.Height());
}

WebFrontEnd::~WebFrontEnd() = default;

void WebFrontEnd::Run() {
  game_->Start(*this);
  while (!ended_) {
    clock_.DispatchWaiting();
    // An event just handled may have called EndProgram; without this test the loop would wait for
    // one more event before it ended.
    if (ended_) break;
    // Sound is fed before the wait, since this loop does nothing more until the browser wakes it.
    FeedSound();
    WaitForBrowser(-1, Wake::OnEvents);
  }
}

// The meaning of a, b and c depends on the kind: a position and a button for the mouse, a key and
// its flags for the keyboard, an item and its index for a menu choice, and a timer's number for a
// tick.
void WebFrontEnd::Dispatch(const BrowserEvent& event) {
  Machine& machine = TheMachine();
  switch (event.kind) {
    case EventKind::Press: machine.Press({event.a, event.b}, ButtonOf(event)); break;
    case EventKind::Release: machine.Release({event.a, event.b}, ButtonOf(event)); break;
    case EventKind::Key:
      if (event.b & OtherWindowKey) {
        machine.KeyDownInOtherWindow(KeyOf(event));
      } else {
        machine.KeyDown(KeyOf(event));
      }
      break;
    // The item and index are the pair that web_menu_entry gave the page, sent back unchanged.
    case EventKind::MenuChoice: machine.Choose({static_cast<MenuItem>(event.a), event.b}); break;
    case EventKind::MenuOpening: machine.MenuOpening({static_cast<MenuItem>(event.a), 0}); break;
    case EventKind::TimerTick: timers_.Tick(event.a); break;
    case EventKind::DialogPress: break;  // a dialog closed meanwhile
    case EventKind::SaveUpload: UploadSave(event.text); break;
  }
}

// A file of another size is turned down before anything is written, so the present save file stays
// as it was.
void WebFrontEnd::UploadSave(const std::string& bytes) {
  // A save file from the computer replaces the current game's save file when
  // it has the size of one; File > Load then lists its games.
  if (bytes.size() != static_cast<std::size_t>(SaveFileSize)) {
    dialogs_.Warn("Cannot Read Save File", "The chosen file is not a saved-game file of " TIKIRAMA_PRODUCT ": it has " +
                                               std::to_string(bytes.size()) + " bytes, a save file " +
                                               std::to_string(SaveFileSize) + ".");
    return;
  }
  const std::string path = game_->Saves().SaveFilePath();
  // ReplaceAll gives back a value only when it fails; success passes without a message.
  if (const auto failure = files_.ReplaceAll(path, bytes)) {
    dialogs_.Warn("Save Failed", "The file " + path + " cannot be written: " + failure->Reason + ".");
  }
}

// The clock and the dialogs hold callbacks to this from the constructor on, before output_ is set,
// hence the test.
void WebFrontEnd::FeedSound() {
  if (output_) output_->Feed();
}

// The page gets the start of the whole screen picture, and the width lets it step from row to row
// to find the changed area.
void WebFrontEnd::Present(Rect area) {
  const Surface& screen = TheMachine().Screen();
  web_present(screen.Pixels().Data(), screen.Pixels().Width(), area.x, area.y, area.w, area.h);
}

void WebFrontEnd::SetCaption(const std::string& caption) {
  web_set_caption(caption.c_str());
  // The caption changes with the game played, and so does the save file
  // that the page offers for download.
  web_save_file(game_->Saves().SaveFilePath().c_str());
}

void WebFrontEnd::ShowBonusCaption(const std::string& text) {
  const Rect at = BonusCaptionArea;
  web_bonus_caption(text.c_str(), at.x, at.y, at.w, at.h);
}

void WebFrontEnd::HideBonusCaption() { web_bonus_caption(nullptr, 0, 0, 0, 0); }

// A page in a background tab counts as minimized.
bool WebFrontEnd::Minimized() const { return web_page_hidden() != 0; }

// The clock asks the play guard after every event whether the machine has
// been closed, so a wait ends without being told.
void WebFrontEnd::StopWaiting() {}

// Only sets the flag and tells the page; Run leaves its loop once the current event has been
// handled.
void WebFrontEnd::EndProgram() {
  ended_ = true;
  web_ended();
}

// The page takes both states of an entry at once, so the one that did not change is read from the
// machine's marks.
void WebFrontEnd::CheckChanged(MenuId id, bool checked) {
  web_menu_state(static_cast<int>(id.item), id.index, EntryState(checked), EntryState(TheMachine().Marks().Enabled(id)));
}

void WebFrontEnd::EnabledChanged(MenuId id, bool enabled) {
  web_menu_state(static_cast<int>(id.item), id.index, EntryState(TheMachine().Marks().Checked(id)), EntryState(enabled));
}

}  // namespace tikirama::web
