#include "AboutBox.h"

#include <QFontMetricsF>
#include <algorithm>

#include "AboutLayout.h"

namespace tikirama {

AboutBox::AboutBox(AboutModel& model, const QIcon& icon, QWidget* parent)
    : LaidOutDialog(AboutLayout(model), icon, parent),
      model_(model),
      textArea_(ControlAs<QPlainTextEdit>(AboutControls::TextArea)) {
  ShowPage();
  for (int i = 0; i < AboutButtonCount; ++i) {
    const auto button = static_cast<AboutButton>(i);
    connect(Button(button), &QPushButton::clicked, this, [this, button] { Press(button); });
  }
}

QGroupBox* AboutBox::TextFrame() const { return ControlAs<QGroupBox>(AboutControls::TextFrame); }
QGroupBox* AboutBox::ButtonFrame() const { return ControlAs<QGroupBox>(AboutControls::ButtonFrame); }
QLabel* AboutBox::Icon(int index) const {
  return ControlAs<QLabel>(index == 0 ? AboutControls::LeftIcon : AboutControls::RightIcon);
}
QLabel* AboutBox::TitleLabel() const { return ControlAs<QLabel>(AboutControls::TitleLine); }
QLabel* AboutBox::SubtitleLabel() const { return ControlAs<QLabel>(AboutControls::Subtitle); }
QPushButton* AboutBox::Button(AboutButton button) const {
  return ControlAs<QPushButton>(AboutControls::Of(button));
}

void AboutBox::Press(AboutButton button) {
  if (model_.Press(button) == DialogStep::Close) {
    accept();
    return;
  }
  ShowPage();
}

void AboutBox::ShowPage() {
  // Every value starts one gap past the widest label, so a value never shares
  // its line with a tab stop it cannot reach and wraps only if it could not
  // fit the area at all.
  const QFontMetricsF metrics(textArea_->font());
  qreal widest = 0;
  for (const auto& label : model_.PageLabels()) widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(label)));
  textArea_->setTabStopDistance(widest > 0 ? widest + AboutModel::LabelGap : 80);
  QString text = FromUtf8(model_.PageText());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  textArea_->setPlainText(text);
}

}  // namespace tikirama
