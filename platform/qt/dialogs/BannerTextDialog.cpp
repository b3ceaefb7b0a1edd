#include "BannerTextDialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include "DialogFrame.h"
#include "FlatButton.h"
#include "GameFont.h"

namespace tikirama {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string BoxText(const QPlainTextEdit& box) {
  // The raw text keeps no-break spaces, which plain text would turn into blanks.
  QString text = box.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text.toStdString();
}

BannerTextDialog::BannerTextDialog(BannerTextModel& model, QWidget* parent)
    : QDialog(parent), model_(model), textBox_(new QPlainTextEdit(this)), okButton_(new FlatButton(this)) {
  setWindowTitle(FromUtf8(BannerTextModel::Caption));
  MakeFixedDialog(*this, QSize(491, 150));
  // The dialog carries no icon of its own; an empty picture keeps the window
  // system from putting the program's icon in its title bar.
  QPixmap noIcon(16, 16);
  noIcon.fill(Qt::transparent);
  setWindowIcon(QIcon(noIcon));
  // The dialog and its button have the colour of an input field's background
  // (white on most desktops), not the grey of ordinary dialogs. Both paint it
  // themselves: a palette made anew for each opening would leave new style
  // pictures in the pixmap cache every time.

  textBox_->setObjectName(QStringLiteral("TextBox"));
  textBox_->setGeometry(16, 8, 457, 97);
  textBox_->setFont(GameFont(FontStyle{12, Weight::Regular, Slant::Upright}));
  // The dialog's flat look: a plain one-pixel border instead of a sunken one.
  textBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
  textBox_->setLineWidth(1);
  textBox_->setPlainText(FromUtf8(model_.BoxText("\n")));
  textBox_->installEventFilter(this);

  okButton_->setObjectName(QStringLiteral("OkButton"));
  okButton_->setText(FromUtf8(BannerTextModel::OkCaption));
  okButton_->setGeometry(96, 112, 297, 33);
  okButton_->setFont(GameFont(FontStyle{12, Weight::Bold, Slant::Upright}));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &BannerTextDialog::Confirm);

  setTabOrder(textBox_, okButton_);
  textBox_->setFocus();
}

void BannerTextDialog::paintEvent(QPaintEvent* event) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Base));
  QDialog::paintEvent(event);
}

void BannerTextDialog::Confirm() {
  if (model_.Confirm(BoxText(*textBox_)) == DialogStep::Close) accept();
}

bool BannerTextDialog::eventFilter(QObject* watched, QEvent* event) {
  // In the text box Enter confirms the dialog like the default button, and
  // Ctrl+Enter is the way to start a new line.
  if (watched == textBox_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers().testFlag(Qt::ControlModifier)) {
        textBox_->textCursor().insertText(QStringLiteral("\n"));
      } else {
        okButton_->click();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tikirama
