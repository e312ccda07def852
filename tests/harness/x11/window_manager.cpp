#include "tests/harness/x11/window_manager.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Some need a minute to start on a busy machine (KWin loads its decoration through Qt Quick).
constexpr auto kStartTimeout = 60s;

// i3 asks for a configuration through a dialog unless it is given one. Alt+Shift+Q closes the
// focused window, as in its shipped configuration.
constexpr const char* kI3Configuration =
    "font pango:monospace 8\n"
    "focus_follows_mouse no\n"
    "bindsym Mod1+Shift+q kill\n";

// openbox's own settings, but for the animation with which it minimises and restores a window:
// while that runs, the window seems to be in its place and is not yet, and a test that reads it
// would race the animation.
std::string openbox_configuration() {
  std::ifstream shipped("/etc/xdg/openbox/rc.xml");
  std::string text{std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()};
  const std::string animated = "<animateIconify>yes</animateIconify>";
  if (const auto at = text.find(animated); at != std::string::npos) {
    text.replace(at, animated.size(), "<animateIconify>no</animateIconify>");
  }
  return text;
}

// The EWMH check: a window manager names a window of its own on the root window once it runs.
bool window_manager_running(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                         &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  const Window named = items == 1 ? *reinterpret_cast<Window*>(data) : None;
  XFree(data);
  XWindowAttributes attributes;
  return named != None && XGetWindowAttributes(display, named, &attributes) != 0;
}

}  // namespace

const std::vector<WindowManager>& window_managers() {
  // The close buttons' places were read off each manager's default theme. The desktops' own
  // managers read their settings over a session bus, which each gets of its own.
  static const std::vector<WindowManager> table = {
      {"openbox", {"openbox", "--sm-disable", "--config-file", "@openbox-config@"}, {}, false, true, false, {XK_Alt_L, XK_F4}, WindowManager::CloseButton{10, 11, false}},
      {"xfwm4", {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"}, {}, false, true, false, {XK_Alt_L, XK_F4},
       WindowManager::CloseButton{11, 14, true}},
      {"i3", {"i3", "-c", "@i3-config@"}, {}, false, false, false, {XK_Alt_L, XK_Shift_L, XK_q}, std::nullopt},
      {"metacity", {"dbus-run-session", "--", "metacity", "--sm-disable"}, {}, true, true, false, {XK_Alt_L, XK_F4}, WindowManager::CloseButton{18, 20, true}},
      {"KWin", {"dbus-run-session", "--", "kwin_x11"}, {"KWIN_COMPOSE=N"}, false, true, false, {XK_Alt_L, XK_F4},
       WindowManager::CloseButton{20, 21, true}},
      {"mutter", {"dbus-run-session", "--", "mutter", "--x11", "--sm-disable"}, {}, true, true, true, {XK_Alt_L, XK_F4},
       WindowManager::CloseButton{18, 20, true}},
  };
  return table;
}

RunningWindowManager::RunningWindowManager(const WindowManager& manager, XvfbSession& server) : manager_(manager) {
  char folder[] = "/tmp/vemba-window-manager-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  scratch_ = folder;
  std::ofstream(scratch_ + "/i3.config") << kI3Configuration;
  std::ofstream(scratch_ + "/openbox.xml") << openbox_configuration();

  std::vector<std::string> command;
  for (const std::string& part : manager.command) {
    if (part == "@i3-config@") {
      command.push_back(scratch_ + "/i3.config");
    } else if (part == "@openbox-config@") {
      command.push_back(scratch_ + "/openbox.xml");
    } else {
      command.push_back(part);
    }
  }
  // Its settings, caches and session bus files go to the scratch folder, never to the user's own.
  std::vector<std::string> environment = manager.environment;
  environment.push_back("DISPLAY=" + server.display_name());
  environment.push_back("HOME=" + scratch_);
  environment.push_back("XDG_CONFIG_HOME=" + scratch_ + "/config");
  environment.push_back("XDG_CACHE_HOME=" + scratch_ + "/cache");
  environment.push_back("XDG_DATA_HOME=" + scratch_ + "/data");
  environment.push_back("XDG_RUNTIME_DIR=" + scratch_);
  // No accessibility bridge: a GTK manager's (metacity's, xfwm4's) has its session bus start the
  // accessibility bus and its registry as it starts, three more processes, the registry with a
  // connection to the test's X server, that the manager waits for over the bus. The tests need
  // none of them: without them the manager runs alone beside its session bus.
  environment.push_back("NO_AT_BRIDGE=1");
  process_ = std::make_unique<ChildProcess>(command, environment_with(environment, {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}),
                                            std::vector<int>{}, ChildProcess::Streams::quiet, scratch_ + "/log");

  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  while (!window_manager_running(server.display())) {
    if (process_->has_exited()) throw std::runtime_error(manager.name + " ended before it claimed the screen");
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(manager.name + " did not start in time");
    std::this_thread::sleep_for(20ms);
  }
}

std::string RunningWindowManager::log() const {
  std::ifstream file(scratch_ + "/log");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

RunningWindowManager::~RunningWindowManager() {
  process_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}
