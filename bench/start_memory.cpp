// The game's start against the barest Qt 6 window of the same size, and
// against the barest main window with the game's menu bar: each run starts a
// program, waits for its first full frame on the X server and reads what the
// process holds a second later. The three take turns, round by round, so a
// busy machine slows all alike.
//
// A frame counts as full once the X server's damage of the program's window
// covers the whole window: the pixels are on the server, not merely drawn.
// Memory is the process's proportional set size (shared pages split between
// the processes that map them; the resident set is shown beside it), and the
// libraries are the shared objects mapped into it.
//
// Usage: tikirama-start-bench [rounds, default 15]   (from the program's folder,
// on the X display that DISPLAY names; tikirama-run-start-bench starts one)
// Exits with 1 when the game starts more than 1.3 times as slowly as the bare
// window at the median or holds more than 12 MB beyond it.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double StartRatioTarget = 1.3;
constexpr double ExtraMemoryTargetMb = 12;

struct Run {
  double startMs = 0;
  double pssMb = 0;
  double rssMb = 0;
  int libraries = 0;
  int width = 0;
  int height = 0;
};

struct XDisplay {
  XDisplay() : connection(xcb_connect(nullptr, nullptr)) {}
  ~XDisplay() { xcb_disconnect(connection); }
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;
  xcb_connection_t* connection;
};

double MbOf(const std::string& line) {
  std::istringstream in(line.substr(line.find(':') + 1));
  double kb = 0;
  in >> kb;
  return kb / 1024;
}

// The proportional set size and the number of shared objects of `pid`.
void ReadProcess(pid_t pid, Run& run) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("Pss:")) run.pssMb = MbOf(line);
    if (line.starts_with("Rss:")) run.rssMb = MbOf(line);
  }
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libraries;
  for (std::string line; std::getline(maps, line);) {
    const auto path = line.find('/');
    if (path == std::string::npos) continue;
    const std::string file = line.substr(path);
    if (file.find(".so") != std::string::npos) libraries.insert(file);
  }
  run.libraries = static_cast<int>(libraries.size());
}

pid_t Start(const std::vector<std::string>& command) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  std::vector<char*> argv;
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Starts `command` and waits for the first full frame of the first window
// it maps that is larger than Qt's small helper windows.
std::optional<Run> Measure(const std::vector<std::string>& command) {
  XDisplay x;
  if (xcb_connection_has_error(x.connection)) {
    std::fprintf(stderr, "No X display answers.\n");
    return std::nullopt;
  }
  xcb_connection_t* c = x.connection;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damageExtension || !damageExtension->present) {
    std::fprintf(stderr, "The X display has no DAMAGE extension.\n");
    return std::nullopt;
  }
  free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  xcb_flush(c);

  Run run;
  const auto started = Clock::now();
  const pid_t pid = Start(command);
  xcb_window_t window = XCB_NONE;
  xcb_damage_damage_t damage = XCB_NONE;
  int left = 0, top = 0, right = 0, bottom = 0;  // the damage seen so far
  bool full = false;
  const auto deadline = started + std::chrono::seconds(20);
  while (!full && Clock::now() < deadline) {
    std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(c), &free);
    if (!event) {
      if (xcb_connection_has_error(c)) break;
      pollfd wait{xcb_get_file_descriptor(c), POLLIN, 0};
      poll(&wait, 1, 10);
      continue;
    }
    const int type = event->response_type & 0x7f;
    if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
          xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), nullptr), &free);
      if (!geometry || geometry->width < 64 || geometry->height < 64) continue;
      window = map->window;
      run.width = geometry->width;
      run.height = geometry->height;
      damage = xcb_generate_id(c);
      xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      xcb_flush(c);
    } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY && window != XCB_NONE) {
      const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
      if (notify->damage != damage) continue;
      const auto& area = notify->area;
      if (right == 0) {
        left = area.x, top = area.y, right = area.x + area.width, bottom = area.y + area.height;
      } else {
        left = std::min<int>(left, area.x), top = std::min<int>(top, area.y);
        right = std::max(right, area.x + area.width), bottom = std::max(bottom, area.y + area.height);
      }
      full = left <= 0 && top <= 0 && right >= run.width && bottom >= run.height;
    }
  }
  run.startMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  if (full) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ReadProcess(pid, run);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (!full) {
    std::fprintf(stderr, "%s: %s\n", command[0].c_str(),
                 window == XCB_NONE ? "no window was mapped" : "the window was never drawn whole");
    return std::nullopt;
  }
  return run;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
  // An X server resets itself when its last client leaves, and refuses
  // connections meanwhile: this one stays for the whole run.
  const XDisplay keepServer;
  const std::vector<std::string> game{(here / "tikirama").string()};

  // One start of each first, unmeasured, so both find their files in the
  // page cache; the game's also gives the bare window its size.
  const auto first = Measure(game);
  if (!first) {
    std::fprintf(stderr, "The game showed no full frame (is DISPLAY an X server with DAMAGE?).\n");
    return 2;
  }
  const std::vector<std::string> bare{(here / "tikirama-bare-window").string(), std::to_string(first->width),
                                      std::to_string(first->height)};
  std::vector<std::string> menu = bare;
  menu.push_back("menus");
  Measure(bare);
  Measure(menu);

  std::vector<Run> games, bares, menus;
  std::printf("%-6s %8s %8s %8s %7s %7s %8s %8s %6s %6s\n", "round", "game ms", "bare ms", "menu ms", "g / b",
              "g / m", "game MB", "bare MB", "g libs", "b libs");
  const std::vector<const std::vector<std::string>*> programs{&game, &bare, &menu};
  for (int round = 0; round < rounds; ++round) {
    // Each round starts with the next of the three.
    std::optional<Run> runs[3];
    for (int k = 0; k < 3; ++k) {
      const int which = (round + k) % 3;
      runs[which] = Measure(*programs[static_cast<std::size_t>(which)]);
    }
    const auto& [g, b, m] = runs;
    if (!g || !b || !m) {
      std::fprintf(stderr, "Round %d showed no full frame.\n", round + 1);
      return 2;
    }
    games.push_back(*g);
    bares.push_back(*b);
    menus.push_back(*m);
    std::printf("%-6d %8.1f %8.1f %8.1f %7.2f %7.2f %8.1f %8.1f %6d %6d\n", round + 1, g->startMs, b->startMs,
                m->startMs, g->startMs / b->startMs, g->startMs / m->startMs, g->pssMb, b->pssMb, g->libraries,
                b->libraries);
  }

  const auto median = [](const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& r : runs) values.push_back(r.*field);
    return Median(values);
  };
  const double gameMs = median(games, &Run::startMs), bareMs = median(bares, &Run::startMs);
  const double menuMs = median(menus, &Run::startMs);
  const double gameMb = median(games, &Run::pssMb), bareMb = median(bares, &Run::pssMb);
  std::printf("\nwindow %d x %d; medians over %d rounds:\n", first->width, first->height, rounds);
  std::printf("start to first full frame: game %.1f ms, bare window %.1f ms, ratio %.2f (target at most %.1f)\n",
              gameMs, bareMs, gameMs / bareMs, StartRatioTarget);
  std::printf("  beside a main window with the game's menu bar: %.1f ms (%.2f times the bare window), ratio %.2f\n",
              menuMs, menuMs / bareMs, gameMs / menuMs);
  std::printf("memory a second after: game %.1f MB, bare window %.1f MB, %+.1f MB (target at most +%.0f MB)\n",
              gameMb, bareMb, gameMb - bareMb, ExtraMemoryTargetMb);
  std::printf("resident set a second after: game %.1f MB, bare window %.1f MB\n", median(games, &Run::rssMb),
              median(bares, &Run::rssMb));
  std::printf("  the main window with the menu bar: %.1f MB, resident %.1f MB\n", median(menus, &Run::pssMb),
              median(menus, &Run::rssMb));
  std::printf("shared libraries mapped: game %d, bare window %d\n", games.back().libraries, bares.back().libraries);
  int status = 0;
  if (gameMs / bareMs > StartRatioTarget) std::printf("Missed: the start ratio.\n"), status = 1;
  if (gameMb - bareMb > ExtraMemoryTargetMb) std::printf("Missed: the memory.\n"), status = 1;
  if (status == 0) std::printf("All targets met.\n");
  return status;
}
