#include "AboutBox.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <algorithm>

#include "DialogFrame.h"
#include "GameFont.h"

namespace tikirama {

namespace {

// The room between the widest label of the contacts and their values.
constexpr qreal LabelGap = 12;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont TextFont() { return GameFont(FontStyle{9.75, Weight::Regular, Slant::Upright}); }

// A frame that only groups its controls; it has no caption.
QGroupBox* PlainFrame(QWidget* parent, QRect place, const char* name) {
  auto* frame = new QGroupBox(parent);
  frame->setGeometry(place);
  frame->setObjectName(QString::fromLatin1(name));
  return frame;
}

}  // namespace

AboutBox::AboutBox(AboutModel& model, const QIcon& icon, QWidget* parent)
    : QDialog(parent),
      model_(model),
      textFrame_(PlainFrame(this, QRect(8, 8, 313, 297), "TextFrame")),
      icons_{new QLabel(textFrame_), new QLabel(textFrame_)},
      titleLabel_(new QLabel(textFrame_)),
      subtitleLabel_(new QLabel(textFrame_)),
      textArea_(new QPlainTextEdit(textFrame_)),
      buttonFrame_(PlainFrame(this, QRect(328, 8, 105, 297), "ButtonFrame")),
      buttons_{new QPushButton(buttonFrame_), new QPushButton(buttonFrame_), new QPushButton(buttonFrame_),
               new QPushButton(buttonFrame_)} {
  setWindowTitle(FromUtf8(model_.Caption()));
  setWindowIcon(icon);
  MakeFixedDialog(*this, QSize(436, 313));

  const QPixmap picture = icon.pixmap(32, 32);
  icons_[0]->setGeometry(8, 16, 32, 32);
  icons_[1]->setGeometry(272, 16, 32, 32);
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    icons_[i]->setObjectName(QStringLiteral("Icon%1").arg(i));
    icons_[i]->setPixmap(picture);
  }

  titleLabel_->setObjectName(QStringLiteral("TitleLabel"));
  titleLabel_->setGeometry(40, 16, 233, 25);
  titleLabel_->setAlignment(Qt::AlignCenter);
  titleLabel_->setText(FromUtf8(model_.TitleLine()));
  titleLabel_->setFont(GameFont(FontStyle{model_.TitleLinePoints(), Weight::Bold, Slant::Upright}));

  subtitleLabel_->setObjectName(QStringLiteral("SubtitleLabel"));
  subtitleLabel_->setGeometry(48, 40, 217, 25);
  subtitleLabel_->setAlignment(Qt::AlignCenter);
  subtitleLabel_->setText(FromUtf8(model_.Subtitle()));
  subtitleLabel_->setFont(GameFont(FontStyle{9.75, Weight::Regular, Slant::Italic}));

  textArea_->setObjectName(QStringLiteral("TextArea"));
  textArea_->setGeometry(8, 64, 297, 225);
  textArea_->setFont(TextFont());
  QPalette colours = textArea_->palette();
  colours.setColor(QPalette::Base, QColor(0, 128, 128));
  colours.setColor(QPalette::Text, Qt::white);
  textArea_->setPalette(colours);
  // What is typed here would be used nowhere, so the text is only for reading
  // (and copying).
  textArea_->setReadOnly(true);
  textArea_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  textArea_->setTabChangesFocus(true);
  textArea_->installEventFilter(this);
  ShowPage();

  for (int i = 0; i < AboutButtonCount; ++i) {
    QPushButton* button = buttons_[static_cast<std::size_t>(i)];
    button->setObjectName(QStringLiteral("Button%1").arg(i));
    button->setText(FromUtf8(AboutModel::ButtonCaptions[static_cast<std::size_t>(i)]));
    button->setGeometry(8, 32 + 64 * i, 89, 49);
    button->setFont(TextFont());
    connect(button, &QPushButton::clicked, this, [this, i] { Press(static_cast<AboutButton>(i)); });
  }
  Button(AboutButton::Ok)->setDefault(true);

  for (int i = 1; i < AboutButtonCount; ++i) {
    setTabOrder(buttons_[static_cast<std::size_t>(i - 1)], buttons_[static_cast<std::size_t>(i)]);
  }
  setTabOrder(Button(AboutButton::Ok), textArea_);
  Button(AboutButton::Program)->setFocus();
}

void AboutBox::Press(AboutButton button) {
  if (model_.Press(button) == DialogStep::Close) {
    accept();
    return;
  }
  ShowPage();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the text area presses OK, the default button, as everywhere
  // else in the box.
  if (watched == textArea_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Button(AboutButton::Ok)->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AboutBox::ShowPage() {
  // Every value starts one gap past the widest label, so a value never shares
  // its line with a tab stop it cannot reach and wraps only if it could not
  // fit the area at all.
  const QFontMetricsF metrics(textArea_->font());
  qreal widest = 0;
  for (const auto& label : model_.PageLabels()) widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(label)));
  textArea_->setTabStopDistance(widest > 0 ? widest + LabelGap : 80);
  QString text = FromUtf8(model_.PageText());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  textArea_->setPlainText(text);
}

}  // namespace tikirama
