/*
 * Shows modal dialogs by sending their JSON to the page and looping over queued events until a
 * press answers Close. Most Run methods pass two callbacks: one builds a description from the
 * model, the other turns a button number into a DialogStep. RunJson alternates them, so a change
 * that a press makes in the model shows in the next description. Pictures travel separately and
 * have to reach the page before the dialog that uses them. The loops share depth_, since a dialog
 * opened from a callback runs its own loop inside the outer one.
 */
#include "BrowserDialogs.h"

#include <emscripten.h>

#include "CatalogLayout.h"
#include "DialogPicture.h"
#include "LayoutJson.h"
#include "Manual.h"
#include "SaveRecord.h"

namespace tikirama::web {

namespace {

// `depth` counts the dialogs open, this one included: a warning box over a
// dialog is shown over it and closes back to it.
EM_JS(void, web_show_dialog, (const char* json, int depth), {
  Tikirama.showDialog(JSON.parse(UTF8ToString(json)), depth);
});
EM_JS(void, web_close_dialog, (int depth), { Tikirama.closeDialog(depth); });
// The pictures of the next dialog, in the order of its lines with a label;
// a null picture stands for the main window's icon.
EM_JS(void, web_dialog_picture, (int index, const void* pixels, int width, int height), {
  Tikirama.dialogPicture(index, pixels, width, height);
});
// The pixels of the next laid-out dialog's pictures that carry their own,
// numbered as LayoutJson numbers them.
EM_JS(void, web_layout_picture, (int index, const void* pixels, int width, int height), {
  Tikirama.layoutPicture(index, pixels, width, height);
});
EM_JS(void, web_show_manual, (const char* name, const char* anchor), {
  Tikirama.showManual(UTF8ToString(name), UTF8ToString(anchor));
});

// The lines of a text with CR LF, CR or LF between them.
std::vector<std::string> Lines(std::string_view text) {
  // Starting with one empty line means an empty text gives one line, and a text ending in a break
  // gives a last empty one: "a\n" becomes "a" and "".
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // Steps over the LF of a CR LF pair, which would otherwise count as a second break: "a\r\nb"
      // gives two lines, "a\n\nb" three.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

// Lines with a label before a tab show the label in a column of its own.
std::vector<DialogLine> PageLines(std::string_view text) {
  std::vector<DialogLine> lines;
  for (const std::string& line : Lines(text)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) {
      lines.push_back({.text = line});
    } else {
      // Only the first tab splits; later ones stay in the text. "F1\tHelp" gives the text "Help"
      // with the label "F1".
      lines.push_back({line.substr(tab + 1), line.substr(0, tab)});
    }
  }
  return lines;
}

// RunLoadSave numbers its slot buttons from 0 and tests for them first, so these two numbers must
// stay at or above SlotCount.
constexpr int OkPress = 100;
constexpr int CancelButton = 101;

}  // namespace

BrowserDialogs::BrowserDialogs(std::function<void(const BrowserEvent&)> background, std::function<void()> feedSound,
                               const FileStore& files)
    : background_(std::move(background)), feedSound_(std::move(feedSound)), files_(files) {}

void BrowserDialogs::Run(const std::function<DialogDescription()>& describe,
                         const std::function<DialogStep(int, const std::string&)>& press) {
  RunJson([&describe] { return DialogJson(describe()); }, press);
}

void BrowserDialogs::RunJson(const std::function<std::string()>& json,
                             const std::function<DialogStep(int, const std::string&)>& press) {
  // Counted before the first show, so this dialog has its own level and Open() is already true
  // while the callbacks run. The matching decrement comes after the close, which still needs this
  // level.
  ++depth_;
  web_show_dialog(json().c_str(), depth_);
  for (bool open = true; open;) {
    // The negative time sets no limit. The sound's wish for samples also ends the wait, so a wake
    // may bring no event at all, and the sound is fed before the queue is looked at.
    WaitForBrowser(-1, Wake::OnEvents);
    feedSound_();
    // Takes events until the queue is empty. A closing press ends the loop at once and leaves
    // later events queued for whoever reads next, such as the dialog beneath.
    while (open) {
      auto event = NextBrowserEvent();
      if (!event) break;
      if (event->kind == EventKind::DialogPress) {
        // The callback may run a whole dialog of its own before it returns; by then depth_ is back
        // at this dialog's level.
        if (press(event->a, event->text) == DialogStep::Close) {
          open = false;
        } else {
          // The description is built anew, because the press may have changed the model.
          web_show_dialog(json().c_str(), depth_);
        }
      } else if (event->kind == EventKind::TimerTick || event->kind == EventKind::Key) {
        // Canvas presses, menu events and uploads match neither branch: they are taken from the
        // queue and dropped while a dialog is open.
        background_(*event);
      }
    }
  }
  web_close_dialog(depth_);
  --depth_;
}

// One dialog serves both steps: when a picked slot makes the model ask for a name, the next
// description adds the text box and the OK button.
void BrowserDialogs::RunLoadSave(LoadSaveModel& model) {
  Run(
      [&model] {
        DialogDescription dialog{.kind = "loadSave", .caption = std::string(model.Caption())};
        for (int slot = 0; slot < SlotCount; ++slot) dialog.slotButtons.push_back({slot, model.SlotName(slot)});
        if (model.AsksForName()) {
          dialog.hasBox = true;
          dialog.boxLabel = LoadSaveModel::NameLabel;
          dialog.boxText = model.SlotName(model.SaveSlot());
          dialog.boxSelection = LoadSaveModel::NameSelectionLength(dialog.boxText);
          dialog.buttons.push_back({OkPress, std::string(LoadSaveModel::OkCaption), true});
        }
        // Cancel is the default only while OK is absent, so there is one default button in either
        // step.
        dialog.buttons.push_back({CancelButton, std::string(LoadSaveModel::CancelCaption), !model.AsksForName()});
        return dialog;
      },
      [&model](int button, const std::string& text) {
        // A slot's number is its index. Whatever is neither a slot nor an OK with a name asked
        // for, CancelPress (-1) included, cancels.
        if (button >= 0 && button < SlotCount) return model.PickSlot(button);
        if (button == OkPress && model.AsksForName()) return model.ConfirmName(text);
        return model.Cancel();
      });
}

void BrowserDialogs::RunBannerText(BannerTextModel& model) {
  Run(
      [&model] {
        DialogDescription dialog{.kind = "bannerText", .caption = std::string(BannerTextModel::Caption)};
        dialog.hasBox = true;
        dialog.boxMultiline = true;
        dialog.boxText = model.BoxText("\n");
        dialog.buttons.push_back({OkPress, std::string(BannerTextModel::OkCaption), true});
        return dialog;
      },
      [&model](int button, const std::string& text) {
        // Other presses close without calling Confirm, so the model never receives the box's text.
        if (button == OkPress) return model.Confirm(text);
        return DialogStep::Close;
      });
}

void BrowserDialogs::RunAbout(AboutModel& model) {
  Run(
      [&model] {
        DialogDescription dialog{.kind = "about", .caption = model.Caption()};
        dialog.lines.push_back({model.TitleLine(), "", model.TitleLinePoints(), true});
        dialog.lines.push_back({.text = model.Subtitle()});
        for (DialogLine& line : PageLines(model.PageText())) dialog.lines.push_back(std::move(line));
        for (int i = 0; i < AboutButtonCount; ++i) {
          // The button's number is its AboutButton value, which lets the press handler cast it
          // straight back.
          dialog.buttons.push_back({i, std::string(AboutModel::ButtonCaptions[static_cast<std::size_t>(i)]),
                                    static_cast<AboutButton>(i) == AboutButton::Ok});
        }
        return dialog;
      },
      [&model](int button, const std::string&) {
        // The range check has to precede the cast: CancelPress (-1) is no AboutButton and simply
        // closes the dialog.
        if (button < 0 || button >= AboutButtonCount) return DialogStep::Close;
        return model.Press(static_cast<AboutButton>(button));
      });
}

void BrowserDialogs::RunCatalog(const CatalogModel& model) {
  // Each game shows the wild symbol of its payoff-table sheet.
  int index = 0;
  for (const DialogControl& control : CatalogLayout(model).controls) {
    if (control.kind != DialogControl::Kind::Picture) continue;
    const auto picture = DialogPicture(control, files_);
    // The index advances even when no picture was found, so a gap does not shift the later
    // pictures onto the wrong games. The layout's pictures must therefore come in the order of
    // model.Entries().
    web_dialog_picture(index++, picture ? picture->Data() : nullptr, picture ? picture->Width() : 0,
                       picture ? picture->Height() : 0);
  }
  Run(
      [&model] {
        DialogDescription dialog{.kind = "catalog", .caption = std::string(CatalogModel::Caption)};
        // The heading has no label, so it takes no picture and the first entry keeps index 0.
        dialog.lines.push_back({model.Heading(), "", 0, true});
        for (const CatalogEntry& entry : model.Entries()) dialog.lines.push_back({entry.Description, entry.Name});
        dialog.buttons.push_back({OkPress, std::string(CatalogModel::OkCaption), true});
        return dialog;
      },
      [](int, const std::string&) { return DialogStep::Close; });
}

void BrowserDialogs::ShowManual(const std::string& helpFilePath) {
  // The page gets the bare file name: "help/manual.html" becomes "manual.html", and a path without
  // a slash passes whole. No loop runs here, so the call returns without waiting for the reader.
  const auto slash = helpFilePath.find_last_of('/');
  const std::string anchor(ManualContentsAnchor);
  web_show_manual((slash == std::string::npos ? helpFilePath : helpFilePath.substr(slash + 1)).c_str(),
                  anchor.c_str());
}

void BrowserDialogs::RunPlayHistory(const DialogLayout& layout) {
  int index = 0;
  for (const DialogControl& control : layout.controls) {
    // Unlike in RunCatalog, a picture without pixels takes no index. This count has to agree with
    // the numbering in LayoutJson, or pictures land in the wrong controls.
    if (control.kind != DialogControl::Kind::Picture || !control.pixels) continue;
    web_layout_picture(index++, control.pixels->Data(), control.pixels->Width(), control.pixels->Height());
  }
  // OK, Escape and the close box are the dialog's only presses.
  RunJson([&layout] { return LayoutJson(layout); }, [](int, const std::string&) { return DialogStep::Close; });
}

void BrowserDialogs::Warn(const std::string& title, const std::string& text) {
  // Capturing by reference works because Run returns only after the box has closed, while title
  // and text are still alive.
  Run(
      [&] {
        DialogDescription dialog{.kind = "warning", .caption = title};
        for (const std::string& line : Lines(text)) dialog.lines.push_back({.text = line});
        dialog.buttons.push_back({OkPress, "OK", true});
        return dialog;
      },
      [](int, const std::string&) { return DialogStep::Close; });
}

}  // namespace tikirama::web
