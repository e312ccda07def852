#include "tests/window/harness/program_under_test.h"

#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>

#include <stdexcept>

#include "tests/window/harness/x_windows.h"
#include "tests/window/harness/xtest_input.h"

namespace {

// Generous: the program decodes 24 pictures before it shows its window, on a machine that may
// be running other tests at the same time.
constexpr auto kWindowTimeout = std::chrono::seconds(30);

}  // namespace

ProgramUnderTest::ProgramUnderTest(XvfbSession& server, const std::string& caption, Start start,
                                   const std::string& executable, const std::vector<std::string>& environment,
                                   bool managed) {
  Display* display = server.display();
  XTestInput input(display);
  // The pointer waits in the screen's bottom-right corner, off the program's client area, so that
  // no pointer move reaches the program unless a test makes one.
  input.move_to(server.width() - 1, server.height() - 1);
  // The server's keyboard becomes the XTEST one now, not at the test's first key: that change
  // would have the program fetch the keyboard map anew, round trips a pass stepper would
  // mistake for passes.
  input.tap(XK_Shift_L);
  if (start == Start::kHeldAtWindowCreation) XSelectInput(display, server.root(), SubstructureNotifyMask);
  input.sync();
  started_ = std::chrono::steady_clock::now();
  std::vector<std::string> replacements = environment;
  replacements.push_back("DISPLAY=" + server.display_name());
  // No session bus: without one the toolkit would have a bus started for it through the X server,
  // by a helper that makes a window of its own before the program connects, and outlives it.
  replacements.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vemba-test-bus");
  process_ = std::make_unique<ChildProcess>(std::vector<std::string>{executable},
                                            environment_with(replacements, {"WAYLAND_DISPLAY"}));
  if (start == Start::kHeldAtWindowCreation) {
    wait_for_first_window_creation(display);
    return;
  }
  const auto window = wait_for_window(display, caption, kWindowTimeout);
  if (!window) {
    std::string seen;
    for (const auto& [id, name] : top_level_windows(display)) seen += " \"" + name + "\"";
    const bool ended = process_->has_exited();
    process_->stop();
    throw std::runtime_error("no window captioned \"" + caption + "\" appeared; top-level windows:" +
                             (seen.empty() ? " none" : seen) + (ended ? " (the program had ended)" : ""));
  }
  window_ = *window;
  if (!managed) give_focus(display, window_);
}

void ProgramUnderTest::wait_for_first_window_creation(Display* display) {
  const auto deadline = std::chrono::steady_clock::now() + kWindowTimeout;
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != CreateNotify) continue;
      // Held at once: until the grab ends the program cannot map, draw or name its window.
      XGrabServer(display);
      XSelectInput(display, DefaultRootWindow(display), NoEventMask);
      XSync(display, False);
      return;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || process_->has_exited()) {
      process_->stop();
      throw std::runtime_error("the program created no window");
    }
    pollfd request{ConnectionNumber(display), POLLIN, 0};
    poll(&request, 1, static_cast<int>(std::min<long>(left.count(), 50)));
  }
}

void ProgramUnderTest::pause() { kill(pid(), SIGSTOP); }
void ProgramUnderTest::resume() { kill(pid(), SIGCONT); }
