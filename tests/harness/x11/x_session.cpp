#include "tests/harness/x11/x_session.h"

#include <X11/keysym.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tests/harness/frame_set.h"
#include "tests/harness/process_figures.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x11/x_windows.h"
#include "tests/seam/marker_key.h"

namespace {

// The screen the window is laid out for, where a window manager runs; a larger one otherwise, so
// that a drag can leave the window on every side.
XvfbSession::Size screen_for(const XServerOptions& options) {
  return options.window_manager ? XvfbSession::Size{1024, 768}
                                : XvfbSession::Size{XvfbSession::kScreenWidth, XvfbSession::kScreenHeight};
}

}  // namespace

KeySym x_key_symbol(Key key) {
  switch (key) {
    case Key::escape: return XK_Escape;
    case Key::enter: return XK_Return;
    case Key::backspace: return XK_BackSpace;
    case Key::tab: return XK_Tab;
    case Key::left: return XK_Left;
    case Key::right: return XK_Right;
    case Key::up: return XK_Up;
    case Key::down: return XK_Down;
    case Key::home: return XK_Home;
    case Key::end: return XK_End;
    case Key::insert: return XK_Insert;
    case Key::delete_forward: return XK_Delete;
    case Key::f1: return XK_F1;
    case Key::f5: return XK_F5;
    case Key::f12: return XK_F12;
    case Key::shift: return XK_Shift_L;
    case Key::keypad_plus: return XK_KP_Add;
    case Key::pause: return XK_Pause;
  }
  throw std::invalid_argument("no key symbol for key " + std::to_string(static_cast<int>(key)));
}

// The seam of the program's testing build waits for this key after the input of a pause.
static_assert(XK_Pause == VEMBA_SEAM_MARKER_KEYSYM);

// The marker closes the input played; it is no input of the test's own.
void XHands::end_input() {
  play_key(Key::pause);
  sync();
}

void XHands::tap_key_symbol(KeySym symbol) {
  input_.tap(symbol);
  note_played();
}

void XHands::aim_at(Window window, int client_x, int client_y) {
  window_ = window;
  client_x_ = client_x;
  client_y_ = client_y;
}

void XHands::play_pointer(int column, int row) {
  const int x = client_x_ + window_layout::kEdge + column;
  const int y = client_y_ + window_layout::kEdge + row;
  input_.move_to(std::clamp(x, 0, server_.width() - 1), std::clamp(y, 0, server_.height() - 1));
}

// X numbers the buttons 1 left, 2 middle, 3 right.
void XHands::play_button(Button button, bool down) {
  const int number = button == Button::left ? Button1 : button == Button::middle ? Button2 : Button3;
  if (down) {
    input_.press(number);
  } else {
    input_.release(number);
  }
}

void XHands::play_close_request() {
  if (!::request_close(server_.display(), window_)) throw std::runtime_error("the window does not take part in WM_DELETE_WINDOW");
}

std::optional<int> XEyes::frame() { return session_.probe().read(); }

InteriorComparison XEyes::compare_interior(int index) {
  return session_.probe().compare_whole_interior(index, session_.reference_frames());
}

RgbImage XEyes::client_area() { return session_.probe().client_area(); }

std::string XEyes::caption() { return window_caption(session_.display(), session_.window()); }

XSession::XSession(const XServerOptions& options)
    : server_(screen_for(options).width, screen_for(options).height, options.arguments),
      window_manager_(options.window_manager
                          ? std::optional<RunningWindowManager>(std::in_place, *options.window_manager, server_)
                          : std::nullopt),
      input_(server_.display()),
      probe_(program_frames(), server_.display()),
      hands_(server_, input_),
      eyes_(*this) {}

XSession::~XSession() { end_program_and_server(); }

void XSession::end_program_and_server() {
  // The program first, while its X server is still there to end it cleanly; the server after.
  if (program_) program_->stop();
  server_.stop();
}

void XSession::start_program(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                             std::chrono::seconds timeout, const std::vector<std::string>& removed_environment,
                             const std::string& errors_file) {
  Display* display = server_.display();
  // The pointer waits in the screen's bottom-right corner, off the program's client area, so that
  // no pointer move reaches the program unless a test makes one.
  input_.move_to(server_.width() - 1, server_.height() - 1);
  // The server's keyboard becomes the XTEST one now, not at the test's first key.
  input_.tap(XK_Shift_L);
  input_.sync();

  std::vector<std::string> replacements = environment;
  replacements.push_back("DISPLAY=" + server_.display_name());
  std::vector<std::string> removed = removed_environment;
  removed.push_back("WAYLAND_DISPLAY");
  program_ = std::make_unique<ChildProcess>(command, environment_with(replacements, removed), std::vector<int>{},
                                            ChildProcess::Streams::piped, errors_file);
  seam_.emplace(*program_);
  const std::optional<int> first = seam_->next_frame(std::chrono::duration_cast<std::chrono::milliseconds>(timeout));
  if (!first) {
    throw std::runtime_error("the program ended before it showed a frame (" +
                             describe_wait_status(program_->wait_for_exit(std::chrono::seconds(5)).value_or(-1)) + ")");
  }
  first_frame_ = *first;

  // Shown by now, as the program shows its window before its first frame; the window manager
  // may take a moment to hand it over, framed.
  const auto window = wait_for_window(display, window_layout::kCaption, std::chrono::duration_cast<std::chrono::milliseconds>(timeout));
  if (!window) {
    std::string seen;
    for (const auto& [id, name] : top_level_windows(display)) seen += " \"" + name + "\"";
    throw std::runtime_error("no window captioned \"" + std::string(window_layout::kCaption) +
                             "\" appeared; top-level windows:" + (seen.empty() ? " none" : seen));
  }
  window_ = *window;
  if (window_manager_) {
    // Wherever the window manager has put it.
    const ClientGeometry client = client_geometry(display, window_);
    hands_.aim_at(window_, client.x, client.y);
    probe_.read_window(window_);
  } else {
    // Where the program puts it. (Under Wine the X window is the whole window, with the frame
    // that Wine draws, so the client area is not its top-left corner.) Nothing gives it the
    // keyboard here, as nothing would in a kiosk session: the program takes it itself.
    hands_.aim_at(window_, window_layout::kClientX, window_layout::kClientY);
  }
}

bool XSession::window_gone() { return wait_for_window_gone(server_.display(), window_, std::chrono::seconds(5)); }

bool XSession::ended_well(std::string& why) { return ends_with_status_zero(program(), ending_timeout(), why); }

std::optional<double> XSession::program_cpu_seconds() { return process_cpu_seconds(program().pid()); }

std::optional<long> XSession::program_memory_kib() { return anonymous_resident_kib(program().pid()); }

bool ends_with_status_zero(ChildProcess& program, std::chrono::milliseconds timeout, std::string& why) {
  const auto status = program.wait_for_exit(timeout);
  if (!status) {
    why = "the program was still running after " + std::to_string(timeout.count()) + " ms";
    return false;
  }
  why = describe_wait_status(*status);
  return exited_with_status_zero(status);
}
