#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "GameFont.h"
#include "QtKeys.h"
#include "QtPictures.h"

namespace tikirama {

namespace {

QLabel* MakeBonusCaption(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("Spin 'til You Win!"), parent);
  label->setObjectName(QStringLiteral("BonusCaption"));
  const Rect at = BonusCaptionArea;
  label->setGeometry(at.x, at.y, at.w, at.h);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  // The machine's pixels, whatever the screen's dots per inch: the points
  // of that height at the machine's 96 dots per inch.
  QFont font = GameFont({BonusCaptionPixelHeight * 72.0 / 96.0, Weight::Bold, Slant::Upright});
  font.setPixelSize(BonusCaptionPixelHeight);
  label->setFont(font);
  QPalette palette = label->palette();
  const Colour colour = BonusCaptionColour;
  palette.setColor(QPalette::WindowText, QColor(colour.r, colour.g, colour.b));
  label->setPalette(palette);
  label->setAutoFillBackground(false);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->hide();
  return label;
}

}  // namespace

MainWindow::MainWindow(Machine& machine)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      machine_(machine) {
  setObjectName(QStringLiteral("MainWindow"));
  screen_ = new MachineWidget(machine_, this);
  setCentralWidget(screen_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(machine_.Pictures().Icon.Pixels()))));
  bonusCaption_ = MakeBonusCaption(screen_);
  menus_ = std::make_unique<QtMenuBar>(
      *menuBar(), machine_.Marks(), [this](MenuId id) { machine_.Choose(id); },
      [this](MenuId id) { machine_.MenuOpening(id); });
  CenterOnScreen();
}

MainWindow::~MainWindow() { machine_.Unload(); }

void MainWindow::CenterOnScreen() {
  adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // Centred in what panels leave free, but never above or left of it, so the
  // title and menu bars stay on the screen even where the window is larger.
  const QRect area = screen->availableGeometry();
  const QSize size = frameGeometry().size();
  move(area.x() + std::max(0, (area.width() - size.width()) / 2),
       area.y() + std::max(0, (area.height() - size.height()) / 2));
}

void MainWindow::Present(Rect area) { screen_->Show(area); }

void MainWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void MainWindow::ShowBonusCaption(const std::string& text) {
  bonusCaption_->setText(QString::fromStdString(text));
  bonusCaption_->show();
  bonusCaption_->repaint();
}

void MainWindow::HideBonusCaption() { bonusCaption_->hide(); }

void MainWindow::StopWaiting() {
  if (EndWaits) EndWaits();
}

void MainWindow::EndProgram() {
  close();
  QCoreApplication::quit();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (machine_.KeyDown(MachineKeyPress(*event))) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  machine_.Close();
  event->accept();
}

}  // namespace tikirama
