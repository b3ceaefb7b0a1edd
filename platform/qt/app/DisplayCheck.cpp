/*
 * Finds out whether an X server or a Wayland compositor accepts a connection, and writes one line
 * of reasons when neither does. The platform list decides which of the two count, and the
 * environment variables say where to connect. Each probe connection is closed again at once.
 */
#include "DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tikirama {
namespace {

// An unset variable and an empty one both come back as an empty string, so callers treat them
// alike.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The platform plugins QT_QPA_PLATFORM lists in the order Qt tries them,
// each without its options ("xcb:dpi=96" is "xcb").
std::vector<std::string> ChosenPlatforms() {
  std::vector<std::string> names;
  const std::string list = Variable("QT_QPA_PLATFORM");
  std::string_view rest = list;
  while (!rest.empty()) {
    const auto end = rest.find(';');
    // For "xcb:dpi=96;wayland" the first pass cuts "xcb:dpi=96", shortens it to "xcb" and leaves
    // "wayland". When a separator is not found, substr takes the whole remainder.
    std::string_view name = rest.substr(0, end);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) names.emplace_back(name);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return names;
}

bool XServerAnswers() {
  // The null name makes xcb use DISPLAY. xcb_connect returns an object even on failure, so the
  // error is asked for separately and the disconnect is needed either way.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

// A Wayland compositor listens on a socket named by WAYLAND_DISPLAY, in
// XDG_RUNTIME_DIR unless the name is a whole path.
bool WaylandAnswers(const std::string& display) {
  const std::string path = display.starts_with('/') ? display : Variable("XDG_RUNTIME_DIR") + "/" + display;
  sockaddr_un address{};
  // The path needs room for its closing zero byte, so one exactly as long as sun_path is already
  // too long.
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return answers;
}

}  // namespace

bool GraphicalDisplayAnswers(std::ostream& errors) {
  bool x11 = true;
  bool wayland = true;
  if (const auto chosen = ChosenPlatforms(); !chosen.empty()) {
    x11 = wayland = false;
    // A plugin that is neither xcb nor a Wayland one ends the check with true, even when it is
    // listed after "xcb", because it may need neither display.
    for (const std::string& name : chosen) {
      if (name == "xcb") x11 = true;
      else if (name.starts_with("wayland")) wayland = true;
      else return true;
    }
  }
  const std::string display = Variable("DISPLAY");
  const std::string waylandDisplay = Variable("WAYLAND_DISPLAY");
  // An empty variable skips the probe, so nothing is tried against a display that was not named.
  if (x11 && !display.empty() && XServerAnswers()) return true;
  if (wayland && !waylandDisplay.empty() && WaylandAnswers(waylandDisplay)) return true;

  std::vector<std::string> reasons;
  if (x11 && !display.empty()) reasons.push_back("the X display \"" + display + "\" does not answer");
  if (wayland && !waylandDisplay.empty()) {
    reasons.push_back("the Wayland display \"" + waylandDisplay + "\" does not answer");
  }
  // No reason so far means that the variables of the displays that count are all empty. With only
  // "xcb" chosen, the text names DISPLAY alone.
  if (reasons.empty()) {
    reasons.emplace_back(!wayland ? "DISPLAY is unset"
                         : !x11   ? "WAYLAND_DISPLAY is unset"
                                  : "DISPLAY and WAYLAND_DISPLAY are unset");
  }
  std::string why = reasons.front();
  for (std::size_t i = 1; i < reasons.size(); ++i) why += " and " + reasons[i];
  errors << TIKIRAMA_PRODUCT " needs a graphical display (" << why << ").\n";
  return false;
}

}  // namespace tikirama
