/*
 * Fills the text box from the model when the dialog is built and hands the edited text back on OK;
 * only a Close answer ends the dialog, otherwise it stays open with the text as typed.
 */
#include "BannerTextDialog.h"

#include "BannerTextLayout.h"

namespace tikirama {

std::string BoxText(const QPlainTextEdit& box) {
  // The raw text keeps no-break spaces, which plain text would turn into blanks.
  QString text = box.document()->toRawText();
  // The raw text parts paragraphs with U+2029 and soft breaks with U+2028; both become LF.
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
  okButton_->setObjectName(QStringLiteral("OkButton"));
  connect(okButton_, &QPushButton::clicked, this, &BannerTextDialog::Confirm);
}

void BannerTextDialog::Confirm() {
  if (model_.Confirm(BoxText(*textBox_)) == DialogStep::Close) accept();
}

}  // namespace tikirama
