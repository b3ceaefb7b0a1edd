// Watches a rectangle of the X display's root window for the answer of a
// program to the player, for the dialog benchmark (dialog_answers.sh):
//
//   tikirama-screen-watch snap FILE X Y W H      keeps the rectangle's pixels
//   tikirama-screen-watch differs FILE X Y W H [SECONDS]
//   tikirama-screen-watch origin WINDOW          prints where the window is
//
// `differs` prints "ready" once it watches, then the wall-clock time in
// nanoseconds of the first look at the rectangle that differs from FILE, or
// "timeout" after SECONDS (15 unless given). It looks every 2 ms, so the
// caller's action and its answer on the screen are timed to a few
// milliseconds. `origin` prints the root window's coordinates of the
// window's top-left pixel (a window manager's frame around it aside).
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Area {
  int x, y, width, height;
};

std::vector<std::uint8_t> Grab(xcb_connection_t* connection, xcb_window_t root, Area area) {
  const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(area.x),
                                    static_cast<std::int16_t>(area.y), static_cast<std::uint16_t>(area.width),
                                    static_cast<std::uint16_t>(area.height), ~0u);
  const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(connection, cookie, nullptr), &std::free);
  if (!reply) return {};
  const std::uint8_t* data = xcb_get_image_data(reply.get());
  return {data, data + xcb_get_image_data_length(reply.get())};
}

long long WallNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "origin") {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr),
        &std::free);
    if (!place) return 1;
    std::printf("%d %d\n", place->dst_x, place->dst_y);
    return 0;
  }
  if (argc < 7) {
    std::fprintf(stderr, "usage: %s snap|differs FILE X Y W H [SECONDS] | origin WINDOW\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const std::string file = argv[2];
  const Area area{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
  const double seconds = argc > 7 ? std::atof(argv[7]) : 15;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  if (mode == "snap") {
    const auto pixels = Grab(connection, root, area);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(pixels.data()),
                                                static_cast<std::streamsize>(pixels.size()));
    return pixels.empty() ? 1 : 0;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> before{std::istreambuf_iterator<char>(in), {}};
  std::printf("ready\n");
  std::fflush(stdout);
  const long long end = WallNanoseconds() + static_cast<long long>(seconds * 1e9);
  while (WallNanoseconds() < end) {
    const auto pixels = Grab(connection, root, area);
    const long long seen = WallNanoseconds();
    if (!pixels.empty() && pixels != before) {
      std::printf("%lld\n", seen);
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("timeout\n");
  return 1;
}
