#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Colour.h"
#include "FontStyle.h"
#include "Geometry.h"
#include "PixelBuffer.h"

namespace tikirama {

// The look of one of the game's dialogs, written once for every front end:
// its caption, its client area and the controls on it. A front end walks the
// controls in their order and makes a native control of each kind at its
// place, with its caption, font and colours; it decides nothing of its own
// about where a control stands or what it says. The game's models say what
// changes while the dialog is open (a page's text, a control shown later).
//
// How to walk a layout:
//  - Places are whole pixels of the dialog's client area at 96 dots per inch,
//    origin top left, every control's in the same client coordinates, also
//    those inside a frame. A front end on a denser screen scales them all
//    alike; one that nests controls in their frame subtracts the frame's
//    corner.
//  - The order of `controls` is the tab order of those that can have the
//    focus (TakesFocus), and FirstFocus has it when the dialog opens. Frames
//    stand beneath the controls they hold.
//  - A control's `id` is unique within its dialog and is what a press of it
//    reports; each dialog names its ids in its own header.
//  - Captions are UTF-8. On buttons and page tabs "&" marks the letter of the
//    key that presses them ("&&" is an ampersand); labels and slots show
//    their captions as they are.
//  - Colours left empty are the desktop's own for that kind of control.
//  - Enter presses the default button, also in a text area; there Ctrl+Enter
//    starts a new line. Escape and the frame's close box cancel.
//
// The game's dialogs: LoadSaveLayout, BannerTextLayout, AboutLayout and
// CatalogLayout, each in its header of that name; DialogPicture says what a
// picture shows.
struct DialogControl {
  enum class Kind {
    Label,     // one or more lines of text, never focused
    Button,    // a push button
    Slot,      // a push button that stands for one item of a list, captioned with its name
    PageTab,   // a push button that shows one page of a text area
    EditBox,   // one line of text the player types
    TextArea,  // several lines of text, scrolled up and down
    Picture,   // an image without a caption
    Frame,     // a plain frame without a caption around a group of controls
  };
  enum class Align { Left, Centre };

  Kind kind = Kind::Label;
  int id = 0;
  Rect place;
  std::string caption;
  FontStyle font;
  std::optional<Colour> text;  // the colour of its text
  std::optional<Colour> fill;  // its background
  Align align = Align::Left;
  // A label's text breaks between words onto the next lines of its place.
  bool wraps = false;
  // Shown when the dialog opens; the game's model says when it appears.
  bool shown = true;
  // The button that Enter presses when the focus is on no other button.
  bool isDefault = false;
  // A text area or edit box whose text the player cannot change.
  bool readOnly = false;
  // For a picture: the payoff-table sheet whose wild symbol (symbol 0) it
  // shows. Empty, or a sheet that cannot be read: the main window's icon.
  std::string picture;
  // For a picture: the pixels it shows, where the game has them itself (the
  // play history's symbols); they take the place of a sheet.
  std::optional<PixelBuffer> pixels;
  // The id of the frame that holds this control, or NoFrame.
  int frame = NoFrame;

  static constexpr int NoFrame = 0;

  // Whether the control can have the focus: any kind but labels, pictures
  // and frames.
  constexpr bool TakesFocus() const { return kind != Kind::Label && kind != Kind::Picture && kind != Kind::Frame; }
};

// The frame around a dialog: fixed, without minimize or maximize boxes,
// centred on the screen when it opens.
struct DialogLayout {
  // The dialog's surface.
  enum class Look {
    Raised,  // the desktop's usual dialog: its face colour, raised buttons
    Flat,    // the colour of input fields for the dialog and its buttons, flat buttons, plain one-pixel borders
  };

  std::string caption;
  int width = 0;   // of the client area, pixels
  int height = 0;
  Look look = Look::Raised;
  // The dialog's own background; empty for the colour its look gives.
  std::optional<Colour> fill;
  // The font of the dialog itself, for anything that does not name one.
  FontStyle font;
  // Whether the title bar shows the main window's icon.
  bool titleIcon = true;
  std::vector<DialogControl> controls;

  // Adds a control with the other fields at their defaults; the reference
  // serves to set them, until the next control is added.
  DialogControl& Add(DialogControl::Kind kind, int id, Rect place, std::string caption = {}, FontStyle font = {}) {
    DialogControl& control = controls.emplace_back();
    control.kind = kind;
    control.id = id;
    control.place = place;
    control.caption = std::move(caption);
    control.font = font;
    return control;
  }

  // The control that has the focus when the dialog opens: the first shown
  // one that can have it; nullptr when there is none.
  const DialogControl* FirstFocus() const {
    for (const DialogControl& control : controls) {
      if (control.shown && control.TakesFocus()) return &control;
    }
    return nullptr;
  }

  // The control with this id, or nullptr.
  const DialogControl* Find(int id) const {
    for (const DialogControl& control : controls) {
      if (control.id == id) return &control;
    }
    return nullptr;
  }
  // The control with this id; std::out_of_range when the layout has none.
  const DialogControl& At(int id) const {
    if (const DialogControl* control = Find(id)) return *control;
    throw std::out_of_range("no dialog control " + std::to_string(id));
  }
};

}  // namespace tikirama
