/*
 * Reads window properties, the window tree, screen pixels and focus through one Xlib connection,
 * and sends the client messages a close button, a task bar or a pager would send. Property reads
 * share two helpers that take a property of one expected type and format and free Xlib's buffer on
 * every path. Waiting is done by polling every 10 ms against a steady-clock deadline. Window
 * lookups go through `top_level_windows`, which walks a few levels of the tree, so that client
 * windows reparented into a window manager's frames are found as well as the root's own children.
 */
#include "tests/harness/x11/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

// Reads an 8-bit text property of the requested type; nullopt when the request fails, the window
// lacks it or it has another type or format.
std::optional<std::string> text_property(Display* display, Window window, const char* name, Atom type) {
  const Atom property = XInternAtom(display, name, False);
  Atom actual_type = None;
  int actual_format = 0;
  unsigned long items = 0, bytes_after = 0;
  unsigned char* data = nullptr;
  // The length is counted in 32-bit units, so at most 4096 bytes are read; a longer caption comes
  // back cut short.
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual_type, &actual_format, &items,
                         &bytes_after, &data) != Success) {
    return std::nullopt;
  }
  // Frees Xlib's buffer on every return below; unique_ptr calls no deleter on a null pointer.
  std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
  // With format 8, `items` is the byte count, so the string may hold UTF-8 or embedded zeros as
  // read.
  if (actual_type != type || actual_format != 8 || data == nullptr) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(data), items);
}

}  // namespace

bool is_viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  // A destroyed window makes this call fail rather than end the process, so a window that is gone
  // reads as not viewable.
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  return attributes.map_state == IsViewable;
}

std::string window_caption(Display* display, Window window) {
  if (auto name = text_property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False))) {
    return *name;
  }
  return text_property(display, window, "WM_NAME", XA_STRING).value_or("");
}

namespace {

// Viewable windows with a caption, below `parent`: a window manager puts each window it manages
// inside a frame of its own, a few levels down.
void collect_captioned(Display* display, Window parent, int depth, std::vector<std::pair<Window, std::string>>& found) {
  // Depth counts the levels still to visit: the call with 4 on the root covers the root's children
  // and three levels below them, and a depth of 1 lists children without recursing.
  Window root_return = None, parent_return = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root_return, &parent_return, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) {
    // A window that is not viewable is skipped with everything inside it, since none of its
    // descendants can be viewable either.
    if (!is_viewable(display, children[i])) continue;
    std::string caption = window_caption(display, children[i]);
    // A frame and the client inside it are both listed when both carry a caption.
    if (!caption.empty()) found.emplace_back(children[i], std::move(caption));
    if (depth > 1) collect_captioned(display, children[i], depth - 1, found);
  }
  if (children != nullptr) XFree(children);
}

}  // namespace

std::vector<std::pair<Window, std::string>> top_level_windows(Display* display) {
  std::vector<std::pair<Window, std::string>> result;
  collect_captioned(display, DefaultRootWindow(display), 4, result);
  return result;
}

std::optional<Window> wait_for_window(Display* display, const std::string& caption, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The do-while looks at least once, so a zero timeout still finds a window that is already
  // there; the first match in tree order wins.
  do {
    for (const auto& [window, name] : top_level_windows(display)) {
      if (name == caption) return window;
    }
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool wait_for_window_gone(Display* display, Window window, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    // True both when the window is unmapped and when it no longer exists.
    if (!is_viewable(display, window)) return true;
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

ClientGeometry client_geometry(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) throw std::runtime_error("the window is gone");
  int x = 0, y = 0;
  Window child = None;
  // Translating the client's own (0, 0) to the root gives its screen position even inside a frame;
  // the size from the attributes excludes the border.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

bool request_close(Display* display, Window window) {
  const Atom protocols_atom = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_atom = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Atom* protocols = nullptr;
  int count = 0;
  bool takes_part = false;
  if (XGetWMProtocols(display, window, &protocols, &count)) {
    // Only a window that lists WM_DELETE_WINDOW among its WM_PROTOCOLS is sent the message;
    // otherwise nothing is sent and the caller gets false.
    for (int i = 0; i < count; ++i) takes_part = takes_part || protocols[i] == delete_atom;
    XFree(protocols);
  }
  if (!takes_part) return false;
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols_atom;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_atom);
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, X delivers the event to the client that created the window, as a
  // window manager's close button does.
  XSendEvent(display, window, False, NoEventMask, &event);
  // XSync makes sure the server has taken the message before the caller goes on to watch for the
  // window ending.
  XSync(display, False);
  return true;
}

RgbImage grab_screen(Display* display, int x, int y, int width, int height) {
  return grab_window(display, DefaultRootWindow(display), x, y, width, height);
}

RgbImage grab_window(Display* display, Window window, int x, int y, int width, int height) {
  XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    throw std::runtime_error("XGetImage failed: " + std::to_string(width) + " x " + std::to_string(height) + " at (" +
                             std::to_string(x) + ", " + std::to_string(y) + ") of window " + std::to_string(window));
  }
  // XDestroyImage is a macro, so it is wrapped to serve as a deleter.
  auto destroy = [](XImage* owned_image) { XDestroyImage(owned_image); };
  std::unique_ptr<XImage, decltype(destroy)> owned(image, destroy);
  RgbImage result(width, height);
  // The fast path covers 32-bit pixels stored little-endian as blue, green, red, pad; a pixel
  // 0x00112233 lies in memory as 33 22 11 00 and becomes R 0x11, G 0x22, B 0x33.
  const bool plain_32_bit = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
                            image->green_mask == 0x00ff00 && image->blue_mask == 0x0000ff &&
                            image->byte_order == LSBFirst;
  for (int row = 0; row < height; ++row) {
    std::uint8_t* out = result.row(row);
    if (plain_32_bit) {
      // Rows are stepped by bytes_per_line, not width times 4, since a row may be padded.
      const auto* in = reinterpret_cast<const std::uint8_t*>(image->data) + static_cast<size_t>(row) * image->bytes_per_line;
      for (int column = 0; column < width; ++column, in += 4, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
      }
    } else {
      for (int column = 0; column < width; ++column, out += 3) {
        // Any other layout is read pixel by pixel, each channel masked and shifted down by its
        // mask's lowest set bit.
        const unsigned long pixel = XGetPixel(image, column, row);
        out[0] = static_cast<std::uint8_t>((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask));
        out[1] = static_cast<std::uint8_t>((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask));
        out[2] = static_cast<std::uint8_t>((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
      }
    }
  }
  return result;
}

Window frame_of(Display* display, Window window) {
  for (;;) {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
    if (children != nullptr) XFree(children);
    // Climbs parent by parent until the parent is the root; a failed query returns the window
    // reached so far.
    if (parent == root || parent == None) return window;
    window = parent;
  }
}

namespace {

// A property of 32-bit items (Xlib hands them over as longs); empty when the window has none of
// that type.
std::vector<long> long_property(Display* display, Window window, const char* name, Atom type) {
  Atom actual_type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1L << 20, False, type, &actual_type,
                         &format, &items, &after, &data) != Success ||
      data == nullptr) {
    return {};
  }
  std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
  // A property of another type or format counts as missing, as does a failed request.
  if (actual_type != type || format != 32) return {};
  const auto* values = reinterpret_cast<const long*>(data);
  return std::vector<long>(values, values + items);
}

}  // namespace

std::optional<FrameExtents> frame_extents(Display* display, Window window) {
  const std::vector<long> values = long_property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  // _NET_FRAME_EXTENTS is left, right, top, bottom, the struct's order; any other count of items
  // reads as no extents.
  if (values.size() != 4) return std::nullopt;
  return FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                      static_cast<int>(values[3])};
}

Window input_focus(Display* display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus;
}

namespace {

// A request to the window manager about a client window, as a task bar or pager sends it.
void send_to_window_manager(Display* display, Window window, const char* message, long first, long second) {
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, message, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = second;
  // The event names the client window but goes to the root with the substructure masks, so the
  // window manager that redirects the root's substructure receives it.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
}

// The source of a request: 2 is a pager or task bar, which the window manager obeys at once.
constexpr long kFromTaskBar = 2;

}  // namespace

void close_from_task_bar(Display* display, Window window) {
  // _NET_CLOSE_WINDOW carries the timestamp first and the source second.
  send_to_window_manager(display, window, "_NET_CLOSE_WINDOW", CurrentTime, kFromTaskBar);
}

void minimise(Display* display, Window window) {
  // XIconifyWindow sends the WM_CHANGE_STATE request to the root, so the window is minimised only
  // when a window manager acts on it.
  XIconifyWindow(display, window, DefaultScreen(display));
  XSync(display, False);
}

void activate_from_task_bar(Display* display, Window window) {
  // _NET_ACTIVE_WINDOW carries the source first and the timestamp second, the opposite order to
  // closing.
  send_to_window_manager(display, window, "_NET_ACTIVE_WINDOW", kFromTaskBar, CurrentTime);
}

long window_state(Display* display, Window window) {
  const std::vector<long> values = long_property(display, window, "WM_STATE", XInternAtom(display, "WM_STATE", False));
  // A window without WM_STATE, as one never managed, reads as WithdrawnState.
  return values.empty() ? WithdrawnState : values.front();
}

std::vector<std::pair<int, int>> icon_sizes(Display* display, Window window) {
  const std::vector<long> values = long_property(display, window, "_NET_WM_ICON", XA_CARDINAL);
  std::vector<std::pair<int, int>> sizes;
  // Each image: its width, its height, then that many pixels.
  for (std::size_t at = 0; at + 2 <= values.size();) {
    const long width = values[at], height = values[at + 1];
    if (width <= 0 || height <= 0 || at + 2 + static_cast<std::size_t>(width * height) > values.size()) break;
    sizes.emplace_back(static_cast<int>(width), static_cast<int>(height));
    at += 2 + static_cast<std::size_t>(width * height);
  }
  return sizes;
}
