#pragma once

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "DialogLayout.h"

namespace tikirama {

// A Qt dialog made from one of the game's dialog layouts: a fixed frame
// centred on the screen, the caption, the icon, the font, and a native widget
// for each control at its place, in its tab order, the first of them focused.
// Labels and pictures are QLabels, buttons, slots and page tabs QPushButtons
// (FlatButtons in the flat look), edit boxes QLineEdits, text areas
// QPlainTextEdits and frames QGroupBoxes, which hold their controls. In a
// text area Enter presses the layout's default button, as everywhere in the
// dialog, and Ctrl+Enter starts a new line.
class LaidOutDialog : public QDialog {
  Q_OBJECT

 public:
  // Makes the widget of a control in place of the usual one, or returns
  // nullptr to leave it to the dialog.
  using WidgetMaker = std::function<QWidget*(const DialogControl& control, QWidget* parent)>;

  // `icon` is the main window's: the title bar's where the layout shows an
  // icon there, and every picture's that shows no payoff symbol.
  LaidOutDialog(const DialogLayout& layout, const QIcon& icon, QWidget* parent, const WidgetMaker& maker = {});

  // The widget of the control with this id, or nullptr.
  QWidget* Control(int id) const;
  template <typename Widget>
  Widget* ControlAs(int id) const {
    return qobject_cast<Widget*>(Control(id));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* Make(const DialogControl& control, QWidget* parent, const QIcon& icon, DialogLayout::Look look);

  // Painted rather than set in a palette of the dialog: a palette of its own,
  // made anew for each opening, would give the buttons new style pictures
  // every time, and those pile up in the pixmap cache.
  std::optional<QColor> fill_;
  bool flat_ = false;
  std::map<int, QWidget*> controls_;
  int defaultId_ = 0;
};

QString FromUtf8(std::string_view text);

}  // namespace tikirama
