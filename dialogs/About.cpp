/*
 * Builds the About dialog from Qt widgets and runs it modally. The constructor fills a left frame
 * with the icons, the title lines and a read-only text area, and a right frame with four buttons
 * that share one handler. A click passes the button's index to that handler, which either puts
 * another text into the area through ShowText or closes the dialog. The session is kept by
 * reference, so it must outlive the box.
 */
#include "About.h"

#include <QKeyEvent>

#include "AboutTexts.h"
#include "Blanks.h"
#include "DialogFrame.h"
#include "GameFont.h"

namespace tikirama {

namespace {

// A title line longer than this many characters is shown in the small font,
// so that it still fits between the two icons.
constexpr qsizetype LongTitle = 20;

QFont ButtonFont() { return GameFont(FontSpec{9.75, Weight::Regular, Slant::Upright}); }

// A frame that only groups its controls; it has no caption.
QGroupBox* PlainFrame(QWidget* parent, QRect place) {
  auto* frame = new QGroupBox(parent);
  frame->setGeometry(place);
  return frame;
}

}  // namespace

// Members are initialised in the order the class declares them, so each frame exists before the
// controls made as its children. Parents delete their children, so the raw pointers need no
// delete. Child positions count from the frame's corner: Text1 at 8, 64 inside Frame1 at 8, 8
// lands at 16, 72 of the dialog.
About::About(const GameSession& session, const QIcon& icon, QWidget* parent)
    : QDialog(parent),
      Frame1(PlainFrame(this, QRect(8, 8, 313, 297))),
      AboutIcon{new QLabel(Frame1), new QLabel(Frame1)},
      label1{new QLabel(Frame1), new QLabel(Frame1)},
      Text1(new QPlainTextEdit(Frame1)),
      Frame2(PlainFrame(this, QRect(328, 8, 105, 297))),
      Command2{new QPushButton(Frame2), new QPushButton(Frame2), new QPushButton(Frame2),
               new QPushButton(Frame2)},
      s_(session) {
  setWindowTitle(QString::fromStdString("About " + TrimBlanks(s_.ThemeInfo.AboutName)));
  setWindowIcon(icon);
  MakeFixedDialog(*this, QSize(436, 313));
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame2->setObjectName(QStringLiteral("Frame2"));

  const QPixmap picture = icon.pixmap(32, 32);
  AboutIcon[0]->setGeometry(8, 16, 32, 32);
  AboutIcon[1]->setGeometry(272, 16, 32, 32);
  for (std::size_t i = 0; i < AboutIcon.size(); ++i) {
    AboutIcon[i]->setObjectName(QStringLiteral("AboutIcon(%1)").arg(i));
    AboutIcon[i]->setPixmap(picture);
  }

  const std::string titleLine = s_.ProductTitle + " " + s_.VersionText;
  const QString title = QString::fromStdString(titleLine);
  label1[0]->setObjectName(QStringLiteral("label1(0)"));
  label1[0]->setGeometry(40, 16, 233, 25);
  label1[0]->setAlignment(Qt::AlignCenter);
  label1[0]->setText(title);
  // Only blanks are trimmed before counting; other characters take room.
  const double titlePoints = QString::fromStdString(TrimBlanks(titleLine)).size() > LongTitle ? 8 : 12;
  // Exactly 20 characters still take 12 points; 21 take 8.
  label1[0]->setFont(GameFont(FontSpec{titlePoints, Weight::Bold, Slant::Upright}));

  label1[1]->setObjectName(QStringLiteral("label1(1)"));
  label1[1]->setGeometry(48, 40, 217, 25);
  label1[1]->setAlignment(Qt::AlignCenter);
  label1[1]->setText(QString::fromStdString(AboutSubtitle()));
  label1[1]->setFont(GameFont(FontSpec{9.75, Weight::Regular, Slant::Italic}));

  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(8, 64, 297, 225);
  Text1->setFont(GameFont(FontSpec{9.75, Weight::Regular, Slant::Upright}));
  QPalette colours = Text1->palette();
  colours.setColor(QPalette::Base, QColor(0, 128, 128));
  colours.setColor(QPalette::Text, Qt::white);
  Text1->setPalette(colours);
  // What is typed here would be used nowhere, so the text is only for reading
  // (and copying).
  Text1->setReadOnly(true);
  // setReadOnly sets the interaction flags itself, so this call has to follow it, or selecting
  // with the keyboard would be lost.
  Text1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  Text1->setTabChangesFocus(true);
  Text1->installEventFilter(this);
  ShowText(s_.AboutText);

  const char* captions[] = {"&Program", "&Company", "&Internet", "&OK"};
  // The captions must stay in the order of the cases in Command2_Click. The tops come out at 32,
  // 96, 160 and 224 inside Frame2.
  for (int i = 0; i < 4; ++i) {
    QPushButton* button = Command2[static_cast<std::size_t>(i)];
    button->setObjectName(QStringLiteral("Command2(%1)").arg(i));
    button->setText(QString::fromLatin1(captions[i]));
    button->setGeometry(8, 32 + 64 * i, 89, 49);
    button->setFont(ButtonFont());
    // The lambda copies i, so each button keeps its own index after the loop ends.
    connect(button, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  }
  Command2[3]->setDefault(true);

  // Each call puts its second widget right after its first, so the chain is built from front to
  // back.
  setTabOrder(Command2[0], Command2[1]);
  setTabOrder(Command2[1], Command2[2]);
  setTabOrder(Command2[2], Command2[3]);
  setTabOrder(Command2[3], Text1);
  Command2[0]->setFocus();
}

void About::Command2_Click(int Index) {
  switch (Index) {
    case 0: ShowText(s_.AboutText); break;
    case 1: ShowText(CompanyText()); break;
    case 2: ShowText(InternetText()); break;
    case 3: accept(); break;
    default: break;
  }
}

bool About::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the text area presses OK, the default button, as everywhere
  // else in the box.
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // click() takes the same path as the mouse, through Command2_Click(3); returning true keeps
      // the key from the text area.
      Command2[3]->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void About::ShowText(const std::string& crlfText) {
  QString text = QString::fromStdString(crlfText);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text1->setPlainText(text);
}

void mnuAbout_Click(const GameSession& s, const QIcon& icon, QWidget* parent) {
  // exec returns only once the box is closed, so the session and the icon are borrowed no longer
  // than this call.
  About box(s, icon, parent);
  box.exec();
}

}  // namespace tikirama
