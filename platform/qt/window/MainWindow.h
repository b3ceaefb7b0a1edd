#pragma once

#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "Machine.h"
#include "MachineHost.h"
#include "MachineWidget.h"
#include "QtMenuBar.h"

namespace tikirama {

// The machine's Qt window: a fixed-size main window with the machine's
// picture as its client area, the bonus caption over it and the menu bar
// built from the menu table. Where the whole window would not fit the free
// area of its screen, the picture is shown smaller until it does, again
// whenever the window moves to another screen or that area changes. It
// forwards clicks, keys, menu choices and the close box to the machine and
// shows what the machine presents; the game itself is the machine's.
class MainWindow : public QMainWindow, public MachineHost {
  Q_OBJECT

 public:
  // Builds the window around `machine`, which outlives it, fits it to the
  // screen and centres it there; the machine's load then fills it, and the
  // start-up shows it.
  explicit MainWindow(Machine& machine);
  ~MainWindow() override;

  Machine& TheMachine() { return machine_; }
  MachineWidget& Screen() { return *screen_; }
  QtMenuBar& Menus() { return *menus_; }
  QLabel& BonusCaption() { return *bonusCaption_; }

  // Told when a play is abandoned because the window closed, so that the
  // clock's pause that is letting events in returns at once.
  std::function<void()> EndWaits;

  // MachineHost.
  void Present(Rect area) override;
  void SetCaption(const std::string& caption) override;
  void ShowBonusCaption(const std::string& text) override;
  void HideBonusCaption() override;
  bool Minimized() const override { return isMinimized(); }
  void StopWaiting() override;
  void EndProgram() override;
  void CheckChanged(MenuId id, bool checked) override { menus_->CheckChanged(id, checked); }
  void EnabledChanged(MenuId id, bool enabled) override { menus_->EnabledChanged(id, enabled); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The screen the window is on; before it is shown, the one it opens on.
  const QScreen* CurrentScreen() const;
  // Shows the picture at the largest size at which the whole window fits
  // the screen's free area, its own size when it fits; says whether the
  // size changed.
  bool FitToScreen();
  // Fits the window again and, if its size changed, keeps it on the screen.
  void Refit();
  // Follows the free area of the screen the window is on.
  void WatchScreen(QScreen* screen);
  void PlaceBonusCaption();
  void CenterOnScreen();
  void KeepOnScreen();

  Machine& machine_;
  MachineWidget* screen_;
  QLabel* bonusCaption_;
  std::unique_ptr<QtMenuBar> menus_;
  bool watchingWindow_ = false;
  QMetaObject::Connection areaWatch_;
};

}  // namespace tikirama
