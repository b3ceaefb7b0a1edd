#include "PlayGuard.h"

#include <exception>
#include <utility>

namespace tikirama {

namespace {

// Counts a guarded command for as long as it runs, however it ends.
class Depth {
 public:
  explicit Depth(int& depth) : depth_(depth) { ++depth_; }
  ~Depth() { --depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  int& depth_;
};

}  // namespace

PlayGuard::PlayGuard(Clock& clock, std::function<void()> endProgram, std::function<void(const std::string&)> failed)
    : clock_(clock, closed_), endProgram_(std::move(endProgram)), failed_(std::move(failed)) {}

void PlayGuard::Run(const std::function<void()>& command) {
  if (closed_) return;
  std::string failure;
  {
    Depth depth(depth_);
    try {
      command();
    } catch (const MachineClosed&) {
      // The player closed the machine; the command is abandoned here.
    } catch (const std::exception& error) {
      failure = error.what();
    } catch (...) {
      failure = "unknown error";
    }
  }
  // A command nested in a play's event point has unwound only itself; the
  // outer play still holds the machine until it unwinds too.
  if (!failure.empty() && !closed_ && failed_) failed_(failure);
  EndIfClosed();
}

void PlayGuard::Close() {
  closed_ = true;
  EndIfClosed();
}

void PlayGuard::EndIfClosed() {
  if (!closed_ || depth_ > 0 || ended_) return;
  ended_ = true;
  if (endProgram_) endProgram_();
}

void PlayGuard::ClosableClock::LetEventsIn() {
  ThrowIfClosed();
  inner_.LetEventsIn();
  ThrowIfClosed();
}

void PlayGuard::ClosableClock::LetEventsInUntil(std::uint64_t ms) {
  ThrowIfClosed();
  inner_.LetEventsInUntil(ms);
  ThrowIfClosed();
}

void PlayGuard::ClosableClock::ThrowIfClosed() const {
  if (closed_) throw MachineClosed();
}

}  // namespace tikirama
