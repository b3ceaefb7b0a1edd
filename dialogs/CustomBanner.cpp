#include "CustomBanner.h"

#include <QKeyEvent>
#include <QPixmap>

#include "BannerFile.h"
#include "Blanks.h"
#include "DialogFrame.h"
#include "GameFont.h"

namespace tikirama {

namespace {

// The blanks appended to every confirmed text.
constexpr int GapBlanks = 20;

// The box shows each CR LF (or lone CR or LF) of the banner text as a line break.
QString ForTheBox(const std::string& utf8) {
  QString text = QString::fromStdString(utf8);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Cuts a text to at most `limit` characters without splitting a surrogate pair.
QString CutTo(QString text, qsizetype limit) {
  if (text.size() <= limit) return text;
  if (limit > 0 && text.at(limit - 1).isHighSurrogate()) --limit;
  text.truncate(limit);
  return text;
}

}  // namespace

std::string BoxText(const QPlainTextEdit& box) {
  // The raw text keeps no-break spaces, which plain text would turn into blanks.
  QString text = box.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text.toStdString();
}

CustomBanner::CustomBanner(GameSession& session, QWidget* parent)
    : QDialog(parent), Text1(new QPlainTextEdit(this)), Command1(new QPushButton(this)), s_(session) {
  setWindowTitle(QStringLiteral("Change the Banner Text"));
  MakeFixedDialog(*this, QSize(491, 150));
  // The dialog carries no icon of its own; an empty picture keeps the window
  // system from putting the program's icon in its title bar.
  QPixmap noIcon(16, 16);
  noIcon.fill(Qt::transparent);
  setWindowIcon(QIcon(noIcon));
  // The dialog and its button have the colour of an input field's background
  // (white on most desktops), not the grey of ordinary dialogs.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Base));
  colours.setColor(QPalette::Button, colours.color(QPalette::Base));
  setPalette(colours);
  setAutoFillBackground(true);

  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(16, 8, 457, 97);
  Text1->setFont(GameFont(FontSpec{12, Weight::Regular, Slant::Upright}));
  // The dialog's flat look: a plain one-pixel border instead of a sunken one.
  Text1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Text1->setLineWidth(1);
  Text1->setPlainText(ForTheBox(s_.BannerText));
  Text1->installEventFilter(this);

  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("&OK"));
  Command1->setGeometry(96, 112, 297, 33);
  Command1->setFont(GameFont(FontSpec{12, Weight::Bold, Slant::Upright}));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &CustomBanner::Command1_Click);

  setTabOrder(Text1, Command1);
  Text1->setFocus();
}

void CustomBanner::Command1_Click() {
  // The text is cut so that, with its gap, it still fits what a banner file
  // is read back with.
  const QString trimmed = QString::fromStdString(TrimBlanks(BoxText(*Text1)));
  const QString kept = CutTo(trimmed, static_cast<qsizetype>(MaxBannerBytes) - GapBlanks);
  s_.BannerEdit = kept.toStdString() + std::string(GapBlanks, ' ');
  accept();
}

bool CustomBanner::eventFilter(QObject* watched, QEvent* event) {
  // In the text box Enter confirms the dialog like the default button, and
  // Ctrl+Enter is the way to start a new line.
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers().testFlag(Qt::ControlModifier)) {
        Text1->textCursor().insertText(QStringLiteral("\n"));
      } else {
        Command1->click();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tikirama
