#include "Slots.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <array>

#include "ClickAreas.h"
#include "BannerFile.h"
#include "Drawing.h"
#include "GameFont.h"
#include "KeyCodes.h"
#include "QtPictures.h"

namespace tikirama {

namespace {

// Milliseconds per animation step for the four Spin Speed items.
constexpr std::array<int, 4> FrameDelays = {10, 25, 40, 60};

// The caption colour that goes with each digit colour: the captions must stay
// readable beside digits of every colour.
constexpr std::array<int, 7> DigitLabelColors = {12, 14, 12, 15, 10, 14, 12};

constexpr QPoint BeaconAt(24, 4);
constexpr QRect BonusCaptionRect(450, 136, 97, 89);

// Counts a play started from an input handler for as long as it runs, so a
// close of the window can tell whether it interrupts one.
class PlayScope {
 public:
  explicit PlayScope(int& running) : running_(running) { ++running_; }
  ~PlayScope() { --running_; }
  PlayScope(const PlayScope&) = delete;
  PlayScope& operator=(const PlayScope&) = delete;

 private:
  int& running_;
};

QLabel* MakeBonusCaption(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("Spin 'til You Win!"), parent);
  label->setObjectName(QStringLiteral("Label2"));
  label->setGeometry(BonusCaptionRect);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  // 13.5 points at the machine's 96 dots per inch, whatever the screen's.
  QFont font = GameFont({13.5, Weight::Bold, Slant::Upright});
  font.setPixelSize(18);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
  label->setPalette(palette);
  label->setAutoFillBackground(false);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->hide();
  return label;
}

}  // namespace

Slots::Slots(GameSession session, Graphics& graphics, SlotsServices services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      session_(std::move(session)),
      graphics_(graphics),
      sounds_(services.sounds(session_)),
      clock_(services.clock),
      reelPictures_(graphics, services.files),
      rules_(session_, SystemLayer{*this, sounds_, services.clock, services.messages, services.random,
                                   reelPictures_}),
      screen_(new MachineScreen(this)),
      menus_(*menuBar()),
      menuMarks_(menus_),
      banner_(std::make_unique<Banner>(
          session_, graphics, screen_->Picture(),
          BannerServices{textRenderer_, timers_, menuMarks_,
                         [&files = services.files](const GameSession& s) {
                           return ReadBannerFile(files, BannerFilePath(s));
                         },
                         [this] { rules_.JackpotShow(); }, [this](Rect changed) { screen_->Show(changed); }})) {
  setObjectName(QStringLiteral("Slots"));
  setCentralWidget(screen_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(graphics_.Icon.Pixels()))));
  Label2 = MakeBonusCaption(screen_);
  screen_->AreaClicked = [this](int index) { Label1_Click(index); };
  ConnectMenus();
  Form_Load();
}

// The window's load, game side first: the first game, the machine's geometry
// and bet amount, the resting reels, then the window's place on the screen.
void Slots::Form_Load() {
  session_.MidiBaseName.clear();  // the opening jackpot show is armed with the banner timer below
  rules_.NewGame(0);
  session_.ReelOriginX = 55;
  session_.ReelOriginY = 83;
  session_.CoinValue = 1;
  session_.CoinLabel = "$1";
  session_.CoinLabelColor = 14;
  session_.LabelColor = 12;
  banner_->ArmAtLoad();
  rules_.SetRestingReels();
  // The window's first paint: NewGame drew before the reels had their
  // resting places, and the screen keeps what is drawn into it.
  RepaintMachine();
  CenterOnScreen();
}

void Slots::CenterOnScreen() {
  adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = frameGeometry().size();
  move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void Slots::ConnectMenus() {
  SlotsMenus& m = menus_;
  connect(m.menu0, &QMenu::aboutToShow, this, [this] { menu0_Click(); });
  for (int t = 0; t < ThemeCount; ++t) {
    connect(m.mnuChange[static_cast<std::size_t>(t)], &QAction::triggered, this, [this, t] { rules_.ChangeGame(t); });
    connect(m.mnuGames[static_cast<std::size_t>(t)], &QAction::triggered, this, [this, t] { rules_.NewGame(t); });
  }
  for (int k = 0; k < 2; ++k) {
    connect(m.mnuLoadSave[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { emit LoadSaveChosen(k); });
  }
  connect(m.mnuQuit, &QAction::triggered, this, &QWidget::close);
  for (int k = 0; k < static_cast<int>(m.mnuBet.size()); ++k) {
    connect(m.mnuBet[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { rules_.SelectBetAmount(k); });
  }
  for (int k = 0; k < static_cast<int>(m.mnuDigits.size()); ++k) {
    connect(m.mnuDigits[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { mnuDigits_Click(k); });
  }
  for (int k = 0; k < static_cast<int>(m.mnuSpeed.size()); ++k) {
    connect(m.mnuSpeed[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { mnuSpeed_Click(k); });
  }
  for (int k = 0; k < static_cast<int>(m.mnuBorrow.size()); ++k) {
    connect(m.mnuBorrow[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { rules_.Borrow(k); });
  }
  for (int k = 0; k < static_cast<int>(m.mnuBanner.size()); ++k) {
    connect(m.mnuBanner[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { banner_->SwitchChosen(k); });
  }
  connect(m.mnuBannerText, &QAction::triggered, this, &Slots::BannerTextChosen);
  connect(m.mnuAbout, &QAction::triggered, this, &Slots::AboutChosen);
  connect(m.mnuHelp, &QAction::triggered, this, &Slots::ManualChosen);
  connect(m.mnuCatalog, &QAction::triggered, this, &Slots::CatalogChosen);
  // Auto Spin is a plain toggle: Qt flips its check mark and StartSpin reads it.
}

void Slots::Label1_Click(int Index) {
  if (session_.Ready != 1) return;
  PlayScope scope(playsRunning_);
  try {
    if (Index == SpinArea) {
      rules_.StartSpin();
    } else {
      rules_.InsertCoin();
    }
  } catch (const MachineClosed&) {
    // The player closed the window during the play; the play is abandoned.
    QCoreApplication::quit();
    return;
  }
  if (closedDuringPlay_ && playsRunning_ == 1) QCoreApplication::quit();
}

void Slots::Form_KeyDown(int& KeyCode, Qt::KeyboardModifiers) {
  if (KeyCode == KeyEnter) {
    KeyCode = KeyNone;
    Label1_Click(SpinArea);
  } else if (KeyCode == KeyB || KeyCode == KeyRightWindows) {
    Label1_Click(CoinArea);
  }
}

void Slots::keyPressEvent(QKeyEvent* event) {
  int keyCode = WindowsKeyCode(*event);
  const int pressed = keyCode;
  Form_KeyDown(keyCode, event->modifiers());
  if (pressed != KeyNone && keyCode == KeyNone) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Slots::closeEvent(QCloseEvent* event) {
  if (Closing) Closing();
  event->accept();
  if (playsRunning_ > 0) {
    closedDuringPlay_ = true;
    if (CloseDuringPlay) CloseDuringPlay();
  }
}

void Slots::menu0_Click() {
  for (int t = 0; t < ThemeCount; ++t) {
    menus_.mnuChange[static_cast<std::size_t>(t)]->setEnabled(t != session_.CurrentTheme);
  }
}

void Slots::mnuDigits_Click(int Index) {
  if (Index < 0 || Index >= static_cast<int>(DigitLabelColors.size())) return;
  const auto k = static_cast<std::size_t>(Index);
  graphics_.Digits = graphics_.Image1[k];
  SlotsMenus::CheckOnly(menus_.mnuDigits, Index);
  session_.LabelColor = DigitLabelColors[k];
  RepaintMachine();
}

void Slots::mnuSpeed_Click(int Index) {
  if (Index < 0 || Index >= static_cast<int>(FrameDelays.size())) return;
  session_.FrameDelay = FrameDelays[static_cast<std::size_t>(Index)];
  SlotsMenus::CheckOnly(menus_.mnuSpeed, Index);
}

// The beacon lamp is a picture of its own on the machine, not part of the
// repaint: it keeps showing whatever the jackpot show last gave it.
void Slots::DrawBeacon() {
  const Surface& lamp = graphics_.Image2[static_cast<std::size_t>(beaconPicture_)];
  CopyRect(screen_->Picture(), BeaconAt.x(), BeaconAt.y(), lamp.Width(), lamp.Height(), lamp, 0, 0);
}

}  // namespace tikirama
