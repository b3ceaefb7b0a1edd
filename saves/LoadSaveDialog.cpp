/*
 * Builds the Load/Save window from Qt widgets and carries out its clicks. The constructor creates
 * all controls at once and hides those for the name. In Load mode a slot click records the slot in
 * the session and closes the window. In Save mode it reveals the name box and OK, and only OK
 * writes the game, to the slot remembered in saveSlot_.
 */
#include "LoadSaveDialog.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "Blanks.h"
#include "GameFont.h"

namespace tikirama {

namespace {

constexpr int ClientWidth = 312;
constexpr int ClientHeight = 273;
const QColor LightGrey(192, 192, 192);
const QColor LabelBlue(0, 0, 255);

// The name box tells the dialog when it receives the focus.
class NameBox final : public QLineEdit {
 public:
  NameBox(QWidget* parent, std::function<void()> gotFocus) : QLineEdit(parent), gotFocus_(std::move(gotFocus)) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The base class handles the event first, so that the selection made by the callback is the
    // one that remains.
    QLineEdit::focusInEvent(event);
    gotFocus_();
  }

 private:
  std::function<void()> gotFocus_;
};

// A button caption shows "&" itself instead of taking it as a shortcut mark.
QString ButtonText(const std::string& name) { return QString::fromStdString(name).replace('&', "&&"); }

QString TrimmedBlanks(const QString& text) { return QString::fromStdString(TrimBlanks(text.toStdString())); }

}  // namespace

LoadSave::LoadSave(SavedGames& games, const std::array<std::string, SlotCount>& names, DialogMode mode,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      games_(games),
      mode_(mode),
      names_(names) {
  setWindowTitle(mode == DialogMode::Load ? "Load a Game" : "Save a Game");
  setFixedSize(ClientWidth, ClientHeight);
  setFont(GameFont({8.25, Weight::Bold, Slant::Upright}));
  QPalette background = palette();
  background.setColor(QPalette::Window, LightGrey);
  setPalette(background);
  setAutoFillBackground(true);

  // Every button stays auto-default: Enter presses the button that has the
  // focus, and the default button only while the focus is elsewhere (the name
  // box), as in the game's dialogs on its original platform.
  const QFont slotFont = GameFont({8.25, Weight::Regular, Slant::Upright});
  for (int index = 0; index < SlotCount; ++index) {
    auto* button = new QPushButton(ButtonText(names_[static_cast<std::size_t>(index)]), this);
    // Slots fill the left column from top to bottom, then the right one. Index 7 gives column 1
    // and row 2, so its button stands at x 160, y 40 + 64 = 104.
    const int column = index / 5;
    const int row = index % 5;
    button->setGeometry(column == 0 ? 8 : 160, 40 + 32 * row, 145, 25);
    button->setFont(slotFont);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    command1_[static_cast<std::size_t>(index)] = button;
  }

  label1_ = new QLabel("Name of Game:", this);
  label1_->setGeometry(8, 8, 129, 25);
  label1_->setFont(GameFont({9.75, Weight::Bold, Slant::Upright}));
  QPalette blueText = label1_->palette();
  blueText.setColor(QPalette::WindowText, LabelBlue);
  label1_->setPalette(blueText);
  label1_->hide();

  text1_ = new NameBox(this, [this] { Text1_GotFocus(); });
  text1_->setGeometry(144, 8, 161, 19);
  text1_->hide();

  command2_ = new QPushButton("&Cancel", this);
  command2_->setGeometry(24, 224, 113, 33);
  command2_->setDefault(true);
  connect(command2_, &QPushButton::clicked, this, &LoadSave::Command2_Click);

  command3_ = new QPushButton("&OK", this);
  command3_->setGeometry(176, 224, 113, 33);
  command3_->hide();
  connect(command3_, &QPushButton::clicked, this, &LoadSave::Command3_Click);

  // Tab order: the slots by number, Cancel, OK, then the name box.
  QWidget* previous = command1_[0];
  for (int index = 1; index < SlotCount; ++index) {
    setTabOrder(previous, command1_[static_cast<std::size_t>(index)]);
    previous = command1_[static_cast<std::size_t>(index)];
  }
  setTabOrder(previous, command2_);
  setTabOrder(command2_, command3_);
  setTabOrder(command3_, text1_);
  command1_[0]->setFocus();

  saveSlot_ = -1;
  // Cleared on opening, so that after Cancel the session holds -1 and not a slot chosen in an
  // earlier dialog.
  games_.Session().LoadSlot = -1;
  CentreOnScreen();
}

void LoadSave::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen the window stays where it is. Otherwise half the spare space goes on each side:
  // on a 1920 by 1080 screen at 0, 0 it moves to 804, 403.
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void LoadSave::Command1_Click(int Index) {
  if (mode_ == DialogMode::Save) {
    // The dialog stays open, so another slot can still be clicked. That replaces the remembered
    // slot and refills the box with the new slot's name, dropping what was typed.
    saveSlot_ = Index;
    label1_->show();
    text1_->setText(QString::fromStdString(names_[static_cast<std::size_t>(Index)]));
    text1_->show();
    command3_->show();
    command2_->setDefault(false);
    command3_->setDefault(true);
    text1_->setFocus(Qt::OtherFocusReason);
    // Without the window's focus there is no focus event; the name is
    // selected all the same.
    Text1_GotFocus();
    return;
  }
  // Nothing is loaded here; the slot number has to be in the session before accept() ends the
  // dialog.
  games_.Session().LoadSlot = Index;
  accept();
}

void LoadSave::Command3_Click() {
  const QString name = TrimmedBlanks(text1_->text());
  // Without a picked slot or with a blank name nothing is written, yet the dialog closes all the
  // same.
  if (saveSlot_ >= 0 && !name.isEmpty()) games_.SaveGame(saveSlot_, name.toStdString());
  accept();
}

void LoadSave::Command2_Click() { reject(); }

void LoadSave::Text1_GotFocus() {
  const QString text = text1_->text();
  // Qt counts a selection in UTF-16 units, which is also what QString's size() gives. A
  // four-letter name followed by three blanks selects 4, and an empty name selects nothing.
  text1_->setSelection(0, static_cast<int>(TrimmedBlanks(text).size()));
}

}  // namespace tikirama
