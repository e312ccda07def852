#include "tests/windows/harness/windows_session.h"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "tests/window/harness/frame_set.h"
#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/x_windows.h"

namespace {

constexpr auto kDesktopTimeout = std::chrono::seconds(60);

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The desktop process of the test run's prefix for this display, if one runs.
pid_t desktop_process(const std::string& display_name) {
  const std::string prefix = "WINEPREFIX=" + [] {
    std::string recorded = read_file(VEMBA_WINE_PREFIX_RECORD);
    while (!recorded.empty() && recorded.back() == '\n') recorded.pop_back();
    return recorded;
  }();
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (read_file(entry.path() / "cmdline").find("explorer.exe") == std::string::npos) continue;
    std::string environment = read_file(entry.path() / "environ");
    for (char& c : environment) c = c == '\0' ? '\n' : c;
    environment = "\n" + environment;
    if (environment.find("\nDISPLAY=" + display_name + "\n") != std::string::npos &&
        environment.find("\n" + prefix + "\n") != std::string::npos) {
      return static_cast<pid_t>(std::stol(name));
    }
  }
  return -1;
}

// The desktop process makes a few hidden windows of its own on the display once it runs.
bool any_window(Display* display) {
  Window root_return = None, parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) return false;
  if (children != nullptr) XFree(children);
  return count > 0;
}

}  // namespace

WineDesktop::WineDesktop(XvfbSession& server) : display_name_(server.display_name()) {
  const auto deadline = std::chrono::steady_clock::now() + kDesktopTimeout;
  // The desktop process of an earlier session on a display of this number ends once it finds its
  // server gone; until it has, Wine would take it for this display's.
  while (desktop_process(display_name_) > 0) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("an earlier desktop process of " + display_name_ + " stays");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  launcher_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{VEMBA_WINE_RUN, VEMBA_WINE_PREFIX_RECORD, "explorer.exe", "/desktop"},
      environment_with({"DISPLAY=" + display_name_}, {"WAYLAND_DISPLAY"}), std::vector<int>{}, true);
  while ((desktop_ = desktop_process(display_name_)) <= 0 || !any_window(server.display())) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Wine's desktop process did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Ended with the session: it is a process this session started, through Wine's launcher.
WineDesktop::~WineDesktop() {
  if (desktop_ <= 0) return;
  kill(desktop_, SIGKILL);
  for (int look = 0; look < 500 && desktop_process(display_name_) == desktop_; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

WindowsSession::WindowsSession(const WindowsProgramOptions& options)
    : desktop(server),
      input(server.display()),
      probe(program_frames(), server.display()),
      program(server, window_layout::kCaption, options.start, VEMBA_TESTING_PROGRAM_PATH,
              {"VEMBA_TEST_COUNT_NANOSECONDS=" + std::to_string(options.count_duration.count()),
               "WINEDEBUG=-all,+synchronous"}) {}

void WindowsSession::point_at_interior(int column, int row) {
  input.move_to(window_layout::interior_screen_x(column), window_layout::interior_screen_y(row));
}
