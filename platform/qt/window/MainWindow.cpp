#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "GameFont.h"
#include "QtKeys.h"
#include "QtPictures.h"

namespace tikirama {

namespace {

// The bonus caption, placed and sized by MainWindow::PlaceBonusCaption.
QLabel* MakeBonusCaption(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("Spin 'til You Win!"), parent);
  label->setObjectName(QStringLiteral("BonusCaption"));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  // The points of the caption's height at the machine's 96 dots per inch;
  // its pixel height is set where it is placed.
  label->setFont(GameFont({BonusCaptionPixelHeight * 72.0 / 96.0, Weight::Bold, Slant::Upright}));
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
  PlaceBonusCaption();
  FitToScreen();
  CenterOnScreen();
}

MainWindow::~MainWindow() { machine_.Unload(); }

const QScreen* MainWindow::CurrentScreen() const {
  if (const QWindow* window = windowHandle(); window && window->screen()) return window->screen();
  return QGuiApplication::primaryScreen();
}

bool MainWindow::FitToScreen() {
  const QScreen* screen = CurrentScreen();
  if (!screen) return false;
  const QRect area = screen->availableGeometry();
  bool resized = false;
  // The menu bar may wrap at another width and so take another height: the
  // fit is taken again until it holds, which it does in a round or two.
  for (int round = 0; round < 3; ++round) {
    layout()->activate();
    // What the window adds around the picture: the menu bar, and once the
    // window manager has framed the window, its frame and title bar.
    const QSize around = frameGeometry().size() - screen_->size();
    const ShownPicture fitted = FitPicture(machine_.Screen().Width(), machine_.Screen().Height(),
                                           area.width() - around.width(), area.height() - around.height());
    const QSize size(fitted.ShownWidth(), fitted.ShownHeight());
    if (size == screen_->size()) break;
    screen_->ShowAtSize(size);
    PlaceBonusCaption();
    resized = true;
  }
  if (resized) layout()->activate();
  return resized;
}

void MainWindow::Refit() {
  if (FitToScreen()) KeepOnScreen();
}

void MainWindow::WatchScreen(QScreen* screen) {
  disconnect(areaWatch_);
  if (screen) areaWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, &MainWindow::Refit);
  Refit();
}

void MainWindow::PlaceBonusCaption() {
  const ShownPicture& shown = screen_->Shown();
  const Rect at = shown.Scaled(BonusCaptionArea);
  bonusCaption_->setGeometry(at.x, at.y, at.w, at.h);
  // The machine's pixels (or the reduced picture's), whatever the screen's
  // dots per inch.
  QFont font = bonusCaption_->font();
  font.setPixelSize(shown.ScaledHeight(BonusCaptionPixelHeight));
  bonusCaption_->setFont(font);
}

void MainWindow::CenterOnScreen() {
  adjustSize();
  const QScreen* screen = CurrentScreen();
  if (!screen) return;
  // Centred in what panels leave free, but never above or left of it, so the
  // title and menu bars stay on the screen even where the window is larger.
  const QRect area = screen->availableGeometry();
  const QSize size = frameGeometry().size();
  move(area.x() + std::max(0, (area.width() - size.width()) / 2),
       area.y() + std::max(0, (area.height() - size.height()) / 2));
}

void MainWindow::KeepOnScreen() {
  const QScreen* screen = CurrentScreen();
  if (!screen) return;
  // As far in as it must to be inside, but never above or left of the area.
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry();
  const int x = std::max(area.x(), std::min(frame.x(), area.x() + area.width() - frame.width()));
  const int y = std::max(area.y(), std::min(frame.y(), area.y() + area.height() - frame.height()));
  if (x != frame.x() || y != frame.y()) move(x, y);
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

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (QWindow* window = windowHandle(); window && !watchingWindow_) {
    watchingWindow_ = true;
    connect(window, &QWindow::screenChanged, this, &MainWindow::WatchScreen);
    WatchScreen(window->screen());
  }
}

// The window manager frames the window after it is shown, and the frame's
// arrival moves it: the fit then counts the title bar too.
void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  Refit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  machine_.Close();
  event->accept();
}

}  // namespace tikirama
