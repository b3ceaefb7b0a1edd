/*
 * Turns a layout description into a window of Qt widgets. The constructor makes the frames, then
 * the other controls in layout order, and records each by id in the map that Control and ControlAs
 * read. Make picks the widget type and sets its contents and colours, while the constructor adds
 * font, place, visibility and tab order. Later the event filter handles Enter in text areas, using
 * the default button's id stored during construction, and paintEvent lays the background.
 */
#include "LaidOutDialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include "DialogFrame.h"
#include "DialogPicture.h"
#include "DiskFileStore.h"
#include "FlatButton.h"
#include "GameFont.h"
#include "QtPictures.h"

namespace tikirama {

namespace {

using Kind = DialogControl::Kind;

QColor QtColour(Colour colour) { return {colour.r, colour.g, colour.b}; }

QRect QtRect(const Rect& place) { return {place.x, place.y, place.w, place.h}; }

// A picture control's image, or the main window's icon where it has none.
QPixmap PictureOf(const DialogControl& control, const QIcon& icon) {
  // The image is copied: it would otherwise use the pixels of the buffer.
  if (const auto picture = DialogPicture(control, DiskFileStore())) return QPixmap::fromImage(ImageOf(*picture).copy());
  return icon.pixmap(QSize(control.place.w, control.place.h));
}

// A slot's caption: a name too long for the button loses its end, never its
// start, and "&" shows as itself instead of marking a shortcut. A name cut
// short shows whole when the pointer rests on its button.
void NameSlot(QPushButton& button, const QString& name) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = name;
  // The room is what the style leaves inside its borders, so the button must already have its font
  // and final size.
  const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
  const QString caption = button.fontMetrics().elidedText(name, Qt::ElideRight, room);
  // Doubled only after cutting, so that the extra signs take no room: "A&B" is measured as three
  // characters and set as "A&&B".
  button.setText(QString(caption).replace('&', "&&"));
  if (caption != name) button.setToolTip(Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
}

// Without a colour the widget keeps its palette; with one, only that role changes, so calls for
// text and background add up.
void Paint(QWidget& widget, QPalette::ColorRole role, const std::optional<Colour>& colour) {
  if (!colour) return;
  QPalette colours = widget.palette();
  colours.setColor(role, QtColour(*colour));
  widget.setPalette(colours);
}

}  // namespace

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The maker runs before the derived class's members exist: it may capture the derived object for
// later but must not use those members yet.
LaidOutDialog::LaidOutDialog(const DialogLayout& layout, const QIcon& icon, QWidget* parent, const WidgetMaker& maker)
    : QDialog(parent), flat_(layout.look == DialogLayout::Look::Flat) {
  if (layout.fill) fill_ = QtColour(*layout.fill);
  setWindowTitle(FromUtf8(layout.caption));
  if (layout.titleIcon) {
    if (!icon.isNull()) setWindowIcon(icon);
  } else {
    // An empty picture keeps the window system from putting the program's
    // icon in the title bar.
    QPixmap noIcon(16, 16);
    noIcon.fill(Qt::transparent);
    setWindowIcon(QIcon(noIcon));
  }
  setFont(GameFont(layout.font));
  MakeFixedDialog(*this, QSize(layout.width, layout.height));

  // Frames first, so that they stand beneath what they hold.
  for (const DialogControl& control : layout.controls) {
    // Make also places a frame at once, because the next loop reads its position.
    if (control.kind == Kind::Frame) controls_[control.id] = Make(control, this, icon, layout.look);
  }
  QWidget* previous = nullptr;
  for (const DialogControl& control : layout.controls) {
    if (control.kind == Kind::Frame) continue;
    // A control's frame id must name a frame of this same layout, as the holder is dereferenced
    // below.
    QWidget* holder = control.frame == DialogControl::NoFrame ? this : Control(control.frame);
    QWidget* widget = maker ? maker(control, holder) : nullptr;
    if (!widget) widget = Make(control, holder, icon, layout.look);
    widget->setFont(GameFont(control.font));
    // Layout places count from the dialog, child geometry from the parent: x 30 inside a frame at
    // x 20 becomes x 10.
    const QPoint corner = holder == this ? QPoint() : holder->pos();
    widget->setGeometry(QtRect(control.place).translated(-corner));
    // The cast is unchecked, so a maker that replaces a slot must return a QPushButton.
    if (control.kind == Kind::Slot) NameSlot(*static_cast<QPushButton*>(widget), FromUtf8(control.caption));
    // A child hidden explicitly stays hidden when the dialog opens, until it is shown itself.
    if (!control.shown) widget->hide();
    controls_[control.id] = widget;
    if (control.isDefault) defaultId_ = control.id;
    if (!control.TakesFocus()) continue;
    // Linking each focusable control to the one before it makes the layout order the tab order.
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
  if (const DialogControl* first = layout.FirstFocus()) Control(first->id)->setFocus();
}

QWidget* LaidOutDialog::Control(int id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

QWidget* LaidOutDialog::Make(const DialogControl& control, QWidget* parent, const QIcon& icon,
                             DialogLayout::Look look) {
  const QString caption = FromUtf8(control.caption);
  QWidget* widget = nullptr;
  switch (control.kind) {
    case Kind::Label: {
      auto* label = new QLabel(parent);
      // Left to detect the format itself, QLabel could render a caption that looks like markup as
      // rich text.
      label->setTextFormat(Qt::PlainText);
      label->setText(caption);
      label->setWordWrap(control.wraps);
      // A label of several lines starts at the top of its place.
      const Qt::Alignment across = control.align == DialogControl::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
      label->setAlignment(across | (control.wraps ? Qt::AlignTop : Qt::AlignVCenter));
      Paint(*label, QPalette::WindowText, control.text);
      widget = label;
      break;
    }
    case Kind::Button:
    case Kind::Slot:
    case Kind::PageTab: {
      QPushButton* button = look == DialogLayout::Look::Flat ? new FlatButton(parent) : new QPushButton(parent);
      // A slot's caption waits for NameSlot, which needs the final width.
      if (control.kind != Kind::Slot) button->setText(caption);
      button->setDefault(control.isDefault);
      Paint(*button, QPalette::ButtonText, control.text);
      widget = button;
      break;
    }
    case Kind::EditBox: {
      auto* box = new QLineEdit(caption, parent);
      box->setReadOnly(control.readOnly);
      Paint(*box, QPalette::Text, control.text);
      Paint(*box, QPalette::Base, control.fill);
      widget = box;
      break;
    }
    case Kind::TextArea: {
      auto* area = new QPlainTextEdit(parent);
      area->setPlainText(caption);
      if (control.readOnly) {
        area->setReadOnly(true);
        // Only for reading, and for copying.
        area->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        area->setTabChangesFocus(true);
      }
      if (look == DialogLayout::Look::Flat) {
        area->setFrameStyle(QFrame::Box | QFrame::Plain);
        area->setLineWidth(1);
      }
      Paint(*area, QPalette::Text, control.text);
      Paint(*area, QPalette::Base, control.fill);
      // The filter sees Enter before the area can insert a line for it.
      area->installEventFilter(this);
      widget = area;
      break;
    }
    case Kind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setPixmap(PictureOf(control, icon));
      widget = picture;
      break;
    }
    case Kind::Frame:
      widget = new QGroupBox(parent);
      widget->setGeometry(QtRect(control.place));
      break;
  }
  return widget;
}

bool LaidOutDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* area = qobject_cast<QPlainTextEdit*>(watched);
  if (!area || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
  // In a read-only area Ctrl+Enter falls through and presses the default button like plain Enter.
  if (key->modifiers().testFlag(Qt::ControlModifier) && !area->isReadOnly()) {
    // The cursor is a copy, yet inserting through it edits the document and replaces any
    // selection.
    area->textCursor().insertText(QStringLiteral("\n"));
    return true;
  }
  // If the stored id leads to no push button, Enter is swallowed without effect.
  if (auto* button = ControlAs<QPushButton>(defaultId_)) button->click();
  return true;
}

void LaidOutDialog::paintEvent(QPaintEvent* event) {
  // The layout's own fill wins over the flat look's base colour; with neither, Qt's usual
  // background remains.
  if (fill_ || flat_) QPainter(this).fillRect(rect(), fill_ ? *fill_ : palette().color(QPalette::Base));
  QDialog::paintEvent(event);
}

}  // namespace tikirama
