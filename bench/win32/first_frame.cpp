// Starts a program under wine and measures the time until its first frame
// is on the X server: the server's damage of the program's window has
// covered the window's bottom WIDTH x HEIGHT pixels, its client area (wine
// draws the menu bar above it, and without a window manager nothing else).
// Then it asks the window to close, as the close box would, and waits for
// the program to end (killing it after 10 s). Prints the milliseconds, or
// "none" when no such frame came within 60 s. Built and run by
// wine_costs.sh, which polls the screen no more: a poll under load takes
// half a second, and the start figures came out in steps of one poll.
//
// Usage: first_frame WIDTH HEIGHT COMMAND...
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// What the damage of a window has covered so far.
struct Covered {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  void Add(const xcb_rectangle_t& area) {
    const int r = area.x + area.width, b = area.y + area.height;
    if (!any) {
      left = area.x, top = area.y, right = r, bottom = b, any = true;
      return;
    }
    left = std::min<int>(left, area.x), top = std::min<int>(top, area.y);
    right = std::max(right, r), bottom = std::max(bottom, b);
  }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : XCB_NONE;
}

// The window manager's close request, which wine turns into the window's
// WM_CLOSE.
void AskToClose(xcb_connection_t* c, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(c, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

bool Ended(pid_t pid, std::chrono::seconds within) {
  const auto deadline = Clock::now() + within;
  while (Clock::now() < deadline) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
    usleep(20000);
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: first_frame WIDTH HEIGHT COMMAND...\n");
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display answers\n");
    return 2;
  }
  const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damageExtension || !damageExtension->present) {
    std::fprintf(stderr, "the X display has no DAMAGE extension\n");
    return 2;
  }
  std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  const auto started = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  xcb_window_t window = XCB_NONE;
  int windowWidth = 0, windowHeight = 0;
  const xcb_damage_damage_t damage = xcb_generate_id(c);
  Covered covered;
  bool drawn = false;
  const auto deadline = started + std::chrono::seconds(60);
  while (!drawn && Clock::now() < deadline) {
    Event event(xcb_poll_for_event(c), &std::free);
    if (!event) {
      if (xcb_connection_has_error(c)) break;
      pollfd wait{xcb_get_file_descriptor(c), POLLIN, 0};
      poll(&wait, 1, 5);
      continue;
    }
    const int type = event->response_type & 0x7f;
    if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
          xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), nullptr), &std::free);
      // Wine's own small windows (the IME's, the desktop's) do not count.
      if (!geometry || geometry->width < width || geometry->height < height) continue;
      window = map->window;
      windowWidth = geometry->width, windowHeight = geometry->height;
      xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      xcb_flush(c);
    } else if (window != XCB_NONE && type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
      const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
      if (notify->damage != damage) continue;
      covered.Add(notify->area);
      drawn = covered.left <= 0 && covered.right >= windowWidth && covered.top <= windowHeight - height &&
              covered.bottom >= windowHeight;
    }
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  if (drawn) std::printf("%.0f\n", ms);
  else std::printf("none\n");
  std::fflush(stdout);

  if (window != XCB_NONE) AskToClose(c, window);
  if (!Ended(pid, std::chrono::seconds(10))) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  xcb_disconnect(c);
  return 0;
}
