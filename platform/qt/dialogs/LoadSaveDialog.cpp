#include "LoadSaveDialog.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <functional>

#include "GameFont.h"

namespace tikirama {

namespace {

constexpr int ClientWidth = 312;
constexpr int ClientHeight = 273;
const QColor LabelBlue(0, 0, 255);

// The name box tells the dialog when it receives the focus.
class FocusReportingBox final : public QLineEdit {
 public:
  FocusReportingBox(QWidget* parent, std::function<void()> gotFocus)
      : QLineEdit(parent), gotFocus_(std::move(gotFocus)) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    gotFocus_();
  }

 private:
  std::function<void()> gotFocus_;
};

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A slot button's caption: a name too long for the button loses its end,
// never its start, and "&" shows as itself instead of marking a shortcut.
QString SlotCaption(const QPushButton& button, const QString& name) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = name;
  const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
  return button.fontMetrics().elidedText(name, Qt::ElideRight, room);
}

}  // namespace

QColor LoadSaveDialog::Background() { return {192, 192, 192}; }

LoadSaveDialog::LoadSaveDialog(LoadSaveModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(model) {
  setWindowTitle(FromUtf8(model_.Caption()));
  setFixedSize(ClientWidth, ClientHeight);
  setFont(GameFont({8.25, Weight::Bold, Slant::Upright}));
  // The grey is painted rather than set in a palette of the dialog: a palette
  // of its own, made anew for each opening, would give the buttons new style
  // pictures every time, and those pile up in the pixmap cache.

  // Every button stays auto-default: Enter presses the button that has the
  // focus, and the default button only while the focus is elsewhere (the name
  // box), as in the game's dialogs on its original platform.
  const QFont slotFont = GameFont({8.25, Weight::Regular, Slant::Upright});
  for (int slot = 0; slot < SlotCount; ++slot) {
    auto* button = new QPushButton(this);
    const int column = slot / 5;
    const int row = slot % 5;
    button->setGeometry(column == 0 ? 8 : 160, 40 + 32 * row, 145, 25);
    button->setFont(slotFont);
    const QString name = FromUtf8(model_.SlotName(slot));
    const QString caption = SlotCaption(*button, name);
    button->setText(QString(caption).replace('&', "&&"));
    // A name cut short shows whole when the pointer rests on its button.
    if (caption != name) button->setToolTip(Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
    button->setObjectName(QStringLiteral("SlotButton%1").arg(slot + 1));
    connect(button, &QPushButton::clicked, this, [this, slot] { PickSlot(slot); });
    slotButtons_[static_cast<std::size_t>(slot)] = button;
  }

  nameLabel_ = new QLabel(FromUtf8(LoadSaveModel::NameLabel), this);
  nameLabel_->setObjectName(QStringLiteral("NameLabel"));
  nameLabel_->setGeometry(8, 8, 129, 25);
  nameLabel_->setFont(GameFont({9.75, Weight::Bold, Slant::Upright}));
  QPalette blueText = nameLabel_->palette();
  blueText.setColor(QPalette::WindowText, LabelBlue);
  nameLabel_->setPalette(blueText);
  nameLabel_->hide();

  nameBox_ = new FocusReportingBox(this, [this] { NameBoxFocused(); });
  nameBox_->setObjectName(QStringLiteral("NameBox"));
  nameBox_->setGeometry(144, 8, 161, 19);
  nameBox_->hide();

  cancelButton_ = new QPushButton(FromUtf8(LoadSaveModel::CancelCaption), this);
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  cancelButton_->setGeometry(24, 224, 113, 33);
  cancelButton_->setDefault(true);
  connect(cancelButton_, &QPushButton::clicked, this, &LoadSaveDialog::reject);

  okButton_ = new QPushButton(FromUtf8(LoadSaveModel::OkCaption), this);
  okButton_->setObjectName(QStringLiteral("OkButton"));
  okButton_->setGeometry(176, 224, 113, 33);
  okButton_->hide();
  connect(okButton_, &QPushButton::clicked, this, &LoadSaveDialog::ConfirmName);

  // Tab order: the slots by number, Cancel, OK, then the name box.
  QWidget* previous = slotButtons_[0];
  for (int slot = 1; slot < SlotCount; ++slot) {
    setTabOrder(previous, SlotButton(slot));
    previous = SlotButton(slot);
  }
  setTabOrder(previous, cancelButton_);
  setTabOrder(cancelButton_, okButton_);
  setTabOrder(okButton_, nameBox_);
  slotButtons_[0]->setFocus();

  CentreOnScreen();
}

void LoadSaveDialog::paintEvent(QPaintEvent* event) {
  QPainter(this).fillRect(rect(), Background());
  QDialog::paintEvent(event);
}

void LoadSaveDialog::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void LoadSaveDialog::PickSlot(int slot) {
  const DialogStep step = model_.PickSlot(slot);
  if (model_.AsksForName() && step == DialogStep::Stay) {
    nameLabel_->show();
    nameBox_->setText(FromUtf8(model_.SlotName(model_.SaveSlot())));
    nameBox_->show();
    okButton_->show();
    cancelButton_->setDefault(false);
    okButton_->setDefault(true);
    nameBox_->setFocus(Qt::OtherFocusReason);
    // Without the window's focus there is no focus event; the name is
    // selected all the same.
    NameBoxFocused();
  }
  Follow(step);
}

void LoadSaveDialog::ConfirmName() { Follow(model_.ConfirmName(nameBox_->text().toStdString())); }

void LoadSaveDialog::reject() {
  model_.Cancel();
  QDialog::reject();
}

void LoadSaveDialog::NameBoxFocused() {
  nameBox_->setSelection(0, LoadSaveModel::NameSelectionLength(nameBox_->text().toStdString()));
}

void LoadSaveDialog::Follow(DialogStep step) {
  if (step == DialogStep::Close) accept();
}

}  // namespace tikirama
