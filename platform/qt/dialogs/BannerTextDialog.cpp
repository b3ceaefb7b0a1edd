#include "BannerTextDialog.h"

#include <QKeyEvent>

#include "BannerTextLayout.h"

namespace tikirama {

std::string BoxText(const QPlainTextEdit& box) {
  // The raw text keeps no-break spaces, which plain text would turn into blanks.
  QString text = box.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text.toStdString();
}

BannerTextDialog::BannerTextDialog(BannerTextModel& model, QWidget* parent)
    : LaidOutDialog(BannerTextLayout(), QIcon(), parent),
      model_(model),
      textBox_(ControlAs<QPlainTextEdit>(BannerTextControls::TextBox)),
      okButton_(ControlAs<QPushButton>(BannerTextControls::Ok)) {
  textBox_->setObjectName(QStringLiteral("TextBox"));
  textBox_->setPlainText(FromUtf8(model_.BoxText("\n")));
  textBox_->installEventFilter(this);
  okButton_->setObjectName(QStringLiteral("OkButton"));
  connect(okButton_, &QPushButton::clicked, this, &BannerTextDialog::Confirm);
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
