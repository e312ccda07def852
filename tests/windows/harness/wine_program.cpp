#include "tests/windows/harness/wine_program.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "tests/window/harness/image_puts.h"
#include "tests/window/harness/program_under_test.h"
#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/x_windows.h"
#include "tests/window/harness/xtest_input.h"

namespace {

// Generous: under Wine the program decodes 24 pictures with Windows' decoder before it shows its
// window, on a machine that may be running other tests at the same time.
constexpr auto kWindowTimeout = std::chrono::seconds(90);

// The process that made the window, as Wine marks it; 0 when it is not marked (yet).
unsigned long window_process(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left, &data) == Success &&
      data != nullptr) {
    if (format == 32 && items == 1) pid = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return pid;
}

}  // namespace

WineProgram::WineProgram(XvfbSession& server, const std::string& caption, Start start, const std::string& launcher,
                         const std::vector<std::string>& environment) {
  Display* display = server.display();
  XTestInput input(display);
  // The pointer waits in the screen's bottom-right corner, off the program's client area.
  input.move_to(server.width() - 1, server.height() - 1);
  // The server's keyboard becomes the XTEST one now, not at the test's first key.
  input.tap(XK_Shift_L);
  if (start == Start::kHeldAtWindowCreation) XSelectInput(display, server.root(), SubstructureNotifyMask);
  input.sync();
  std::vector<std::string> replacements = environment;
  replacements.push_back("DISPLAY=" + server.display_name());
  process_ = std::make_unique<ChildProcess>(std::vector<std::string>{launcher}, environment_with(replacements, {"WAYLAND_DISPLAY"}));
  if (start == Start::kHeldAtWindowCreation) {
    hold_at_first_window_of_the_program(display);
    return;
  }
  const auto window = wait_for_window(display, caption, std::chrono::duration_cast<std::chrono::milliseconds>(kWindowTimeout));
  if (!window) {
    const bool ended = process_->has_exited();
    process_->stop();
    throw std::runtime_error("no window captioned \"" + caption + "\" appeared" + (ended ? " (the program had ended)" : ""));
  }
  window_ = *window;
  give_focus(display, window_);
  set_wine_clock(display, server.display_name());
}

// Wine times the program's input by the X server's clock, set off by the difference between the
// two clocks at the first input the program handles, and later only ever made smaller. Input
// that first reaches the program while the test holds it is handled late, which would put all
// later input out by that delay: clicks a second apart, fetched together, would seem to come
// within a double-click's time. So the program is given a first key at once, while it runs
// freely: Shift alone, which types nothing. The program handles its queue at the end of every
// pause, between two passes: once two passes have been drawn since the key reached the server,
// the end of a pause has come after it, however slowly the machine runs the program.
void WineProgram::set_wine_clock(Display* display, const std::string& display_name) {
  ImagePuts puts(display, display_name, window_);
  XTestInput input(display);
  input.tap(XK_Shift_L);
  input.sync();
  puts.since_last_look();
  const auto deadline = std::chrono::steady_clock::now() + kWindowTimeout;
  int passes = 0;
  while (passes < 2) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the program drew no passes after its first key");
    if (process_->has_exited()) throw std::runtime_error("the program ended before its first key was handled");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A pass draws the whole picture area in one put.
    for (const ImagePuts::Put& put : puts.since_last_look()) {
      if (put.width == window_layout::kVisibleFrameColumns && put.height == window_layout::kVisibleFrameRows) ++passes;
    }
  }
}

void WineProgram::hold_at_first_window_of_the_program(Display* display) {
  const auto deadline = std::chrono::steady_clock::now() + kWindowTimeout;
  const Atom pid_property = XInternAtom(display, "_NET_WM_PID", False);
  const auto ours = static_cast<unsigned long>(pid());
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      Window window = None;
      if (event.type == CreateNotify) {
        window = event.xcreatewindow.window;
      } else if (event.type == PropertyNotify && event.xproperty.atom == pid_property) {
        window = event.xproperty.window;
      } else {
        continue;
      }
      // Held at once, so that nothing changes while the window is looked at: until the grab ends
      // the program cannot map, draw or name its window.
      XGrabServer(display);
      if (event.type == CreateNotify) XSelectInput(display, window, PropertyChangeMask);
      if (window_process(display, window) == ours) {
        XSelectInput(display, DefaultRootWindow(display), NoEventMask);
        XSync(display, False);
        return;
      }
      // Another process's window, or not marked yet: its mark, when it comes, is looked at again.
      XUngrabServer(display);
      XSync(display, False);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || process_->has_exited()) {
      process_->stop();
      throw std::runtime_error("the program created no window");
    }
    pollfd request{ConnectionNumber(display), POLLIN, 0};
    poll(&request, 1, static_cast<int>(std::min<long>(left.count(), 50)));
  }
}

void WineProgram::pause() { kill(pid(), SIGSTOP); }
void WineProgram::resume() { kill(pid(), SIGCONT); }

bool ends_with_status_zero(WineProgram& program, std::chrono::milliseconds timeout, std::string& why) {
  const auto status = program.wait_for_exit(timeout);
  if (!status) {
    why = "the program was still running after " + std::to_string(timeout.count()) + " ms";
    return false;
  }
  why = describe_wait_status(*status);
  return exited_with_status_zero(status);
}
