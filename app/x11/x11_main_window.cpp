// The window's making and showing: its visual, its properties for the window manager, and its
// first activation. Its services and events are x11_main_window_services.cpp.
#include "app/x11/x11_main_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "app/window_layout.h"
#include "app/x11/window_activation.h"
#include "app/x11/window_icon.h"
#include "app/x11/window_placement.h"
#include "app/x11/x_display.h"
#include "errors/fatal_error.h"

namespace {

// The program's name as desktops match windows to their desktop entry (StartupWMClass).
char kProgramName[] = "vemba-kidney";

Window create_hidden_window(Display* display, Visual* visual, int depth, Colormap colormap, unsigned long background) {
  XSetWindowAttributes attributes{};
  // The server itself fills the client area with the control background wherever nothing is
  // drawn yet (as it first appears, as it comes back after being covered), without the program
  // sending it a pixel.
  attributes.background_pixel = background;
  attributes.border_pixel = 0;
  attributes.colormap = colormap;
  return XCreateWindow(display, RootWindow(display, DefaultScreen(display)), kClientLeft, kClientTop, kClientWidth,
                       kClientHeight, 0, depth, InputOutput, visual, CWBackPixel | CWBorderPixel | CWColormap, &attributes);
}

// What the window manager reads from the window: its caption, its fixed size and the client
// area's place, that it takes the keyboard focus, its name and process, its kind, its icon, and
// the messages it answers.
void describe_to_window_manager(Display* display, Window window, const WindowManagerAtoms& atoms) {
  XSizeHints size{};
  // Fixed: the window manager may neither shrink nor grow it. The place asked for is the client
  // area's own (static gravity), not the frame's.
  size.flags = USPosition | PPosition | PMinSize | PMaxSize | PWinGravity;
  size.x = kClientLeft;
  size.y = kClientTop;
  size.min_width = size.max_width = kClientWidth;
  size.min_height = size.max_height = kClientHeight;
  size.win_gravity = StaticGravity;
  // The window takes the focus the window manager gives it (by the X server's own focus).
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = NormalState;
  XClassHint name{kProgramName, kProgramName};

  // WM_NAME as plain Latin-1 for the oldest window managers, _NET_WM_NAME in UTF-8 for the rest.
  char* caption_list[] = {const_cast<char*>(kCaption)};
  XTextProperty caption{};
  if (XStringListToTextProperty(caption_list, 1, &caption) == 0) throw FatalError("cannot name the window: out of memory");
  // With the host's name (WM_CLIENT_MACHINE), which with the process below tells a window
  // manager that the program stopped answering which process to end.
  XSetWMProperties(display, window, &caption, &caption, nullptr, 0, &size, &hints, &name);
  XFree(caption.value);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), XInternAtom(display, "UTF8_STRING", False),
                  8, PropModeReplace, reinterpret_cast<const unsigned char*>(kCaption), sizeof kCaption - 1);
  const long process = static_cast<long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&process), 1);
  const long normal = static_cast<long>(XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False));
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&normal), 1);
  // The close button (WM_DELETE_WINDOW) and the question whether the program still answers.
  Atom protocols[] = {atoms.delete_window, atoms.ping};
  XSetWMProtocols(display, window, protocols, 2);
  set_window_icon(display, window);
}

GC create_drawing_context(Display* display, Window window) {
  // No report of parts of a copy that could not be made: the pictures' pixmaps always have them.
  XGCValues values{};
  values.graphics_exposures = False;
  return XCreateGC(display, window, GCGraphicsExposures, &values);
}

}  // namespace

std::unique_ptr<MainWindow> MainWindow::create_hidden() {
  // The pictures are decoded on a thread of their own from here on, while the window is being
  // created, which mostly waits on the X server.
  auto frames = std::make_unique<DecodedFrames>();
  return std::make_unique<X11MainWindow>(std::move(frames));
}

X11MainWindow::ChosenVisual X11MainWindow::choose_visual(Display* display) {
  const int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  if (visual->c_class == TrueColor) return {visual, DefaultDepth(display, screen), DefaultColormap(display, screen)};
  XVisualInfo found;
  if (XMatchVisualInfo(display, screen, 24, TrueColor, &found) == 0) {
    throw FatalError("cannot open the display: it shows no true colour (a 24-bit visual)");
  }
  return {found.visual, found.depth, XCreateColormap(display, RootWindow(display, screen), found.visual, AllocNone)};
}

X11MainWindow::X11MainWindow(std::unique_ptr<DecodedFrames> frames)
    : display_(open_program_display()),
      visual_(choose_visual(display_)),
      format_{visual_.visual->red_mask, visual_.visual->green_mask, visual_.visual->blue_mask},
      window_(create_hidden_window(display_, visual_.visual, visual_.depth, visual_.colormap,
                                   format_.pixel(kControlBackground))),
      gc_(create_drawing_context(display_, window_)),
      atoms_{XInternAtom(display_, "WM_PROTOCOLS", False), XInternAtom(display_, "WM_DELETE_WINDOW", False),
             XInternAtom(display_, "_NET_WM_PING", False)},
      text_(display_, window_),
      picture1_(display_, window_, gc_, format_),
      pictures_(std::move(frames), display_, window_, visual_.depth, visual_.visual, gc_) {
  describe_to_window_manager(display_, window_, atoms_);
  // Keys are taken as they are pressed: no releases, whose handling would look at every event
  // waiting behind them. The shift keys' state comes with every input event.
  constexpr long kEvents = KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ExposureMask |
                           FocusChangeMask | StructureNotifyMask | PropertyChangeMask;
  XSelectInput(display_, window_, kEvents | text_.wanted_events());
}

void X11MainWindow::show_and_wait_for_activation() {
  // Every picture is made by now: the decoded pixels go.
  pictures_.finish();
  // The server paints it with its background as it appears; the edge goes up at once.
  map_and_wait(display_, window_);
  picture1_.repaint();
  if (activate(display_, window_) == Activation::kAskedTheWindowManager) wait_for_focus();
  // The frame is known by now: the one move the window ever makes, if it is needed at all.
  put_client_area_in_place(display_, window_, kClientLeft, kClientTop);
}

void X11MainWindow::wait_for_focus() {
  // The events seen while waiting stay queued for the animation's first event round. The manager
  // is looked for again now and then: should it end before it acts, nothing else would ever give
  // the window the keyboard.
  using Clock = std::chrono::steady_clock;
  constexpr auto kManagerCheckInterval = std::chrono::milliseconds(100);
  auto next_check = Clock::now() + kManagerCheckInterval;
  while (!has_focus()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (Clock::now() < next_check) continue;
    if (!window_manager_activates(display_)) {
      take_focus(display_, window_);
      return;
    }
    next_check = Clock::now() + kManagerCheckInterval;
  }
}

bool X11MainWindow::has_focus() {
  Window focus = None;
  int revert_to = 0;
  XGetInputFocus(display_, &focus, &revert_to);
  return focus == window_;
}
