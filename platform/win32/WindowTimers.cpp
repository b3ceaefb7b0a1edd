/*
 * Each timer enters itself in the factory's map under a fresh id and takes itself out when
 * destroyed. Windows posts WM_TIMER to the hidden window, whose procedure finds the factory
 * through the window's user data and passes the id on to the matching timer. The map holds bare
 * pointers and owns nothing, so either side may go first.
 */
#include "WindowTimers.h"

namespace tikirama::win32 {

class WindowTimers::WindowTimer : public Timer {
 public:
  WindowTimer(WindowTimers& owner, UINT_PTR id, std::function<void()> tick)
      : owner_(&owner), id_(id), tick_(std::move(tick)) {
    owner_->timers_[id_] = this;
  }
  ~WindowTimer() override {
    if (!owner_) return;
    Stop();
    owner_->timers_.erase(id_);
  }

  // Starting a running timer replaces its interval, since the id stays the same. An interval of 0
  // or less becomes 1 ms.
  void Start(int intervalMs) override {
    if (!owner_) return;
    active_ = SetTimer(owner_->window_, id_, static_cast<UINT>(intervalMs > 0 ? intervalMs : 1), nullptr) != 0;
  }
  void Stop() override {
    if (owner_ && active_) KillTimer(owner_->window_, id_);
    active_ = false;
  }
  bool Active() const override { return active_; }

  // KillTimer leaves a WM_TIMER already in the queue, so a stopped timer can still get here.
  void Tick() {
    // A tick may stop or restart this very timer, or take the game's
    // attention for a while; the callback is called on a copy for that.
    if (!active_) return;
    auto tick = tick_;
    tick();
  }
  // The factory goes before its timers: they stay inert from then on.
  void Orphan() {
    // Stop needs the owner's window, so it comes before the owner is forgotten.
    Stop();
    owner_ = nullptr;
  }

 private:
  WindowTimers* owner_;
  UINT_PTR id_;
  std::function<void()> tick_;
  bool active_ = false;
};

namespace {
constexpr wchar_t ClassName[] = L"TikiramaSlotsTimers";
}

WindowTimers::WindowTimers(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &WindowTimers::Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = ClassName;
  RegisterClassExW(&windowClass);
  window_ = CreateWindowExW(0, ClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  // Messages sent while the window is being created find no user data yet and get the default
  // handling.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WindowTimers::~WindowTimers() {
  // Orphan leaves the map alone, which keeps this loop's iterator valid.
  for (auto& [id, timer] : timers_) timer->Orphan();
  DestroyWindow(window_);
}

LRESULT CALLBACK WindowTimers::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    if (auto* self = reinterpret_cast<WindowTimers*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      self->Tick(wParam);
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<Timer> WindowTimers::MakeTimer(std::function<void()> tick) {
  return std::make_unique<WindowTimer>(*this, nextId_++, std::move(tick));
}

void WindowTimers::Tick(UINT_PTR id) {
  const auto found = timers_.find(id);
  if (found != timers_.end()) found->second->Tick();
}

}  // namespace tikirama::win32
