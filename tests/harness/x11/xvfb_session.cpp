/*
 * Starts a private Xvfb on the first free display, learns which one through a pipe, and opens the
 * single Xlib connection that the X harness reads and plays input through. The server's process is
 * held by a ChildProcess whose environment lacks DISPLAY, and `stop` closes the connection before
 * ending that process, so the same order holds whether a test calls it or the destructor does.
 */
#include "tests/harness/x11/xvfb_session.h"

#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <string>

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(20);

// Xlib's default handler ends the process on any error; a window that has just gone away is a
// normal event here, so errors are only counted.
int count_x_error(Display*, XErrorEvent*) { return 0; }

// Reads the display number that Xvfb writes once it accepts connections.
std::string read_display_number(int descriptor) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  // Reads until a newline ends the text; each pass waits only for the time left, and a poll that
  // times out or fails loops back to the deadline check.
  while (text.empty() || text.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) throw std::runtime_error("Xvfb did not report its display in time");
    pollfd request{descriptor, POLLIN, 0};
    if (poll(&request, 1, static_cast<int>(left.count())) <= 0) continue;
    std::array<char, 32> buffer{};
    const ssize_t got = read(descriptor, buffer.data(), buffer.size());
    // End of file means every write end is closed, which after the constructor's close can only
    // mean Xvfb exited.
    if (got <= 0) throw std::runtime_error("Xvfb ended before reporting its display");
    text.append(buffer.data(), static_cast<size_t>(got));
  }
  // Drops the newline: Xvfb writing "99\n" yields "99", and the constructor makes it ":99".
  text.pop_back();
  return text;
}

}  // namespace

XvfbSession::XvfbSession(int width, int height, const std::vector<std::string>& extra_arguments)
    : width_(width), height_(height) {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const int read_end = pipe_ends[0];
  int write_end = pipe_ends[1];
  try {
    // With -displayfd, Xvfb picks a free display itself and writes its number to the descriptor
    // given; the screen is 24-bit at the requested size.
    std::vector<std::string> command{"Xvfb", "-displayfd", std::to_string(write_end), "-screen", "0",
                                     std::to_string(width) + "x" + std::to_string(height) + "x24",
                                     "-dpi", "96", "-nolisten", "tcp", "-nocursor", "-s", "0", "-dpms"};
    command.insert(command.end(), extra_arguments.begin(), extra_arguments.end());
    server_ = std::make_unique<ChildProcess>(
        command,
        // Quiet: it reports every display number it finds taken on its way to a free one.
        environment_with({}, {"DISPLAY"}), std::vector<int>{write_end}, ChildProcess::Streams::quiet);
    // The parent's copy of the write end is closed so that Xvfb's exit shows as end of file on the
    // read end instead of a wait to the deadline.
    close(write_end);
    write_end = -1;
    display_name_ = ":" + read_display_number(read_end);
    close(read_end);
  } catch (...) {
    close(read_end);
    if (write_end >= 0) close(write_end);
    throw;
  }
  // The handler is process-wide and returns 0, so a failed request on a vanished window is passed
  // over instead of ending the test.
  XSetErrorHandler(count_x_error);
  display_ = XOpenDisplay(display_name_.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot connect to our Xvfb at " + display_name_);
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  // Every input the harness plays goes through XTEST, so a server without it is refused at once.
  if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
    throw std::runtime_error("our Xvfb has no XTEST extension");
  }
}

XvfbSession::~XvfbSession() { stop(); }

void XvfbSession::stop() {
  // The connection is closed before the server goes; display_ is set to null and server_ reset, so
  // a second call, as from the destructor, does nothing more.
  if (display_ != nullptr) XCloseDisplay(display_);
  display_ = nullptr;
  server_.reset();
}

// -1 once the server has been stopped.
pid_t XvfbSession::pid() const { return server_ ? server_->pid() : -1; }

Window XvfbSession::root() const { return DefaultRootWindow(display_); }
