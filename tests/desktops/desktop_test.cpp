// The program's window on real desktops: under each window manager of the table, the window
// sits where it belongs, has the keyboard focus, shows the cycle and answers a key, comes back
// after being covered or minimised, and closes with status 0 from the title bar, the task bar
// and the desktop's keyboard shortcut.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/harness/window_layout.h"
#include "tests/harness/x11/program_sessions.h"
#include "tests/harness/x11/x_windows.h"

namespace {

using namespace std::chrono_literals;
using namespace window_layout;

// Waits for a state the desktop reaches in its own time; true once it holds.
bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds timeout = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Where the client area belongs under this window manager: at (3, 29), or, where the manager keeps
// the whole title bar on the screen, at x = 3 right below a title bar at the screen's top, that is
// as far down as the title bar is high.
ClientGeometry expected_client(const WindowManager& manager, Display* display, Window window) {
  ClientGeometry expected{kClientX, kClientY, kClientWidth, kClientHeight};
  if (manager.keeps_title_bar_on_screen) {
    const auto extents = frame_extents(display, window);
    if (extents) expected.y = extents->top;
  }
  return expected;
}

std::string describe(const ClientGeometry& geometry) {
  return "(" + std::to_string(geometry.x) + ", " + std::to_string(geometry.y) + ") " + std::to_string(geometry.width) +
         " x " + std::to_string(geometry.height);
}

// The program puts its client area in place once, early in its start, and the window manager
// follows when it gets to it: whatever reads the screen round the window waits for that first.
testing::AssertionResult comes_into_place(const WindowManager& manager, Display* display, Window window) {
  ClientGeometry expected;
  ClientGeometry client;
  const bool in_place = eventually([&] {
    expected = expected_client(manager, display, window);
    client = client_geometry(display, window);
    return client.x == expected.x && client.y == expected.y && client.width == expected.width &&
           client.height == expected.height;
  });
  if (in_place) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "client area at " << describe(client) << ", expected " << describe(expected);
}

// An unmanaged window over the client area, shown and taken away again.
void cover_and_uncover(Display* display, const ClientGeometry& client) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
  const Window cover =
      XCreateWindow(display, DefaultRootWindow(display), client.x, client.y, static_cast<unsigned>(client.width),
                    static_cast<unsigned>(client.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, cover);
  XSync(display, False);
  XDestroyWindow(display, cover);
  XSync(display, False);
}

// The picture area's edge as it lies in the client area: its top and left lines, as far down as
// the screen reaches.
std::vector<Rgb> client_edge(Display* display, Window window) {
  const ClientGeometry client = client_geometry(display, window);
  const int rows = std::min(kClientHeight, DisplayHeight(display, DefaultScreen(display)) - client.y);
  const RgbImage top = grab_window(display, window, 0, 0, kClientWidth, kEdge);
  const RgbImage left = grab_window(display, window, 0, 0, kEdge, rows);
  std::vector<Rgb> edge;
  for (int line = 0; line < kEdge; ++line) {
    for (int x = 0; x < kClientWidth; ++x) edge.push_back(top.at(x, line));
    for (int y = 0; y < rows; ++y) edge.push_back(left.at(line, y));
  }
  return edge;
}

// Once the window is back on the screen, the picture area draws itself whole again: the frame
// it shows, and its edge. The window manager may still be busy with the window for a moment (a
// second exposure, say), so a few passes are allowed for it.
bool picture_back(Session& session, XSession& x, int frame, const std::vector<Rgb>& edge) {
  for (int pass = 0; pass < 5; ++pass) {
    if (session.passes.next() != frame) continue;
    if (session.screen.compare_interior(frame).differing_pixels != 0) continue;
    if (client_edge(x.display(), x.window()) == edge) return true;
  }
  return false;
}

class Desktop : public testing::TestWithParam<const WindowManager*> {};

TEST_P(Desktop, WindowIsInPlaceFocusedShowsTheCycleAndComesBack) {
  const WindowManager& manager = *GetParam();
  XProgramSession session({}, {.window_manager = &manager});
  XSession& x = session.x;
  Display* display = x.display();
  const Window window = x.window();

  ASSERT_NE(frame_of(display, window), window) << manager.name << " did not frame the window";
  EXPECT_EQ(window_caption(display, window), kCaption);
  // The icon in the sizes title bars, task bars and window switchers take.
  const auto icons = icon_sizes(display, window);
  for (int size : {16, 32, 48}) {
    EXPECT_NE(std::find(icons.begin(), icons.end(), std::pair{size, size}), icons.end()) << "no " << size << " px icon";
  }

  EXPECT_TRUE(eventually([&] { return input_focus(display) == window; })) << "the window did not get the keyboard focus";
  EXPECT_TRUE(comes_into_place(manager, display, window));
  const ClientGeometry expected = expected_client(manager, display, window);
  // A frame of the cycle in the client area, pixel for pixel, and a key that acts on it. The
  // program is caught in its initial run: past the start-up, whose event rounds lose a request.
  ASSERT_TRUE(session.passes.run_until_shown(1)) << "no frame of the cycle in the client area";
  const InteriorComparison first = session.screen.compare_interior(1);
  EXPECT_EQ(first.differing_pixels, 0) << describe(first);
  const std::vector<Rgb> edge_before = client_edge(display, window);
  // However long the window manager holds the key before it hands it on, the program has it
  // before it goes on.
  session.input.type(" ");
  // Space in the initial run: one frame forward, then stopped.
  const int stopped = 2;
  EXPECT_EQ(session.passes.next(), stopped) << "Space did not step the cycle";
  EXPECT_EQ(session.passes.next(), stopped) << "Space did not stop the cycle";

  // Covered and uncovered: the picture is back, edge and all.
  cover_and_uncover(display, client_geometry(display, window));
  EXPECT_TRUE(picture_back(session, x, stopped, edge_before)) << "after being covered";

  if (manager.minimises) {
    minimise(display, window);
    // Off the screen, once any animation of the window manager's has ended.
    EXPECT_TRUE(eventually([&] {
      return window_state(display, window) == IconicState &&
             (manager.keeps_minimised_windows_mapped || !is_viewable(display, window));
    })) << "not minimised";
    activate_from_task_bar(display, window);
    // Back in its place: the server has filled it with its background and told the program.
    EXPECT_TRUE(eventually([&] {
      const ClientGeometry client = client_geometry(display, window);
      return window_state(display, window) == NormalState && is_viewable(display, window) && client.x == expected.x &&
             client.y == expected.y;
    })) << "not restored";
    EXPECT_TRUE(picture_back(session, x, stopped, edge_before)) << "after being restored";
  }
}

enum class ClosePath { kTitleBarButton, kTaskBar, kKeyboardShortcut };
const char* const kClosePathNames[] = {"TitleBarButton", "TaskBar", "KeyboardShortcut"};
// For test names that stay the same from run to run.
void PrintTo(ClosePath path, std::ostream* out) { *out << kClosePathNames[static_cast<int>(path)]; }

class DesktopClosing : public testing::TestWithParam<std::tuple<const WindowManager*, ClosePath>> {};

TEST_P(DesktopClosing, EndsTheProgramWithStatusZero) {
  const auto [manager, path] = GetParam();
  XProgramSession session({}, {.window_manager = manager});
  XSession& x = session.x;
  Display* display = x.display();
  const Window window = x.window();
  ASSERT_TRUE(eventually([&] { return input_focus(display) == window; })) << "the window did not get the keyboard focus";

  switch (path) {
    case ClosePath::kTitleBarButton: {
      // The button is found from the client area, so only once the window has reached its place.
      ASSERT_TRUE(comes_into_place(*manager, display, window));
      const ClientGeometry client = client_geometry(display, window);
      const WindowManager::CloseButton button = *manager->close_button;
      const int button_x = client.x + client.width - button.left, button_y = client.y - button.up;
      // As a hand does: onto the button, which lights up once the window manager has seen the
      // pointer arrive, and only then the click (some managers ignore a press on a button the
      // pointer has not entered yet).
      const RgbImage before = grab_screen(display, button_x - 6, button_y - 6, 13, 13);
      x.x_input().move_to(button_x, button_y);
      if (button.lights_up) {
        EXPECT_TRUE(eventually([&] { return grab_screen(display, button_x - 6, button_y - 6, 13, 13).bytes != before.bytes; }))
            << "the close button did not light up under the pointer";
      }
      x.x_input().click(Button1);
      break;
    }
    case ClosePath::kTaskBar:
      close_from_task_bar(display, window);
      break;
    case ClosePath::kKeyboardShortcut:
      x.x_input().chord(manager->close_keys);
      break;
  }
  x.x_input().sync();
  // The window manager asks the window to close in its own time; the program runs on until then.
  EXPECT_TRUE(session.passes.run_until_ended(20s)) << "the program did not end";
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(x.program(), 20s, why)) << why;
  EXPECT_TRUE(wait_for_window_gone(display, window, 5s)) << "the window stayed";
}

// The windows the window manager manages, as it lists them on the root window.
std::vector<Window> managed_windows(Display* display) {
  const Atom client_list = XInternAtom(display, "_NET_CLIENT_LIST", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Window> windows;
  if (XGetWindowProperty(display, DefaultRootWindow(display), client_list, 0, 4096, False, XA_WINDOW, &type, &format,
                         &items, &after, &data) == Success &&
      data != nullptr) {
    const auto* listed = reinterpret_cast<const Window*>(data);
    windows.assign(listed, listed + items);
    XFree(data);
  }
  return windows;
}

// mutter names a window it finds fault with as "0x<id in hex> (<the title's start>)" in its
// warnings (a request to activate it with no time, say): none may name the program's.
TEST(MutterLog, NamesNothingOfTheProgramsWindowFromStartToEnd) {
  const auto manager = std::find_if(window_managers().begin(), window_managers().end(),
                                    [](const WindowManager& each) { return each.name == "mutter"; });
  ASSERT_NE(manager, window_managers().end());
  XProgramSession session({}, {.window_manager = &*manager});
  XSession& x = session.x;
  Display* display = x.display();
  const Window window = x.window();
  ASSERT_TRUE(eventually([&] { return input_focus(display) == window; })) << "the window did not get the keyboard focus";
  ASSERT_TRUE(session.passes.run_until_shown(2));
  session.input.tap(Key::escape);
  EXPECT_FALSE(session.passes.next().has_value()) << "Escape did not end the program";
  // mutter takes the window's requests in the order they came: once it no longer manages the
  // window, it has seen every request the program made.
  ASSERT_TRUE(eventually([&] {
    const std::vector<Window> managed = managed_windows(display);
    return std::find(managed.begin(), managed.end(), window) == managed.end();
  })) << "mutter still manages the window";

  char id[32];
  std::snprintf(id, sizeof id, "0x%lx", window);
  std::istringstream log(x.window_manager_log());
  for (std::string line; std::getline(log, line);) {
    EXPECT_EQ(line.find(id), std::string::npos) << "mutter: " << line;
  }
}

std::vector<const WindowManager*> every_manager() {
  std::vector<const WindowManager*> managers;
  for (const WindowManager& manager : window_managers()) managers.push_back(&manager);
  return managers;
}

// A manager that draws no close button has no such path.
std::vector<std::tuple<const WindowManager*, ClosePath>> every_close_path() {
  std::vector<std::tuple<const WindowManager*, ClosePath>> paths;
  for (const WindowManager* manager : every_manager()) {
    if (manager->close_button) paths.emplace_back(manager, ClosePath::kTitleBarButton);
    paths.emplace_back(manager, ClosePath::kTaskBar);
    paths.emplace_back(manager, ClosePath::kKeyboardShortcut);
  }
  return paths;
}

std::string manager_name(const testing::TestParamInfo<const WindowManager*>& info) { return info.param->name; }

std::string close_path_name(const testing::TestParamInfo<std::tuple<const WindowManager*, ClosePath>>& info) {
  return std::get<0>(info.param)->name + "From" + kClosePathNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, Desktop, testing::ValuesIn(every_manager()), manager_name);
INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, DesktopClosing, testing::ValuesIn(every_close_path()), close_path_name);

}  // namespace

// For test names that stay the same from run to run.
void PrintTo(const WindowManager* manager, std::ostream* out) { *out << manager->name; }
