/*
 * Reads windows and pixels of an X server through Xlib and does the two window-manager acts the
 * tests need. Captions come from text_property, which accepts only 8-bit data of the asked type.
 * The two waits poll every 10 ms, through top_level_windows or is_viewable, until a deadline.
 * Their do-while form looks at least once even with a zero timeout. grab_screen copies a
 * root-window rectangle into RgbImage rows, with a byte-copy path for the common 32-bit layout and
 * a mask-and-shift path for any other.
 */
#include "tests/window/harness/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

// Asks for up to 1024 32-bit units (4096 bytes) from offset 0. A missing property comes back with
// actual_type None and so yields nullopt. For format 8, `items` is the byte count.
std::optional<std::string> text_property(Display* display, Window window, const char* name, Atom type) {
  const Atom property = XInternAtom(display, name, False);
  Atom actual_type = None;
  int actual_format = 0;
  unsigned long items = 0, bytes_after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual_type, &actual_format, &items,
                         &bytes_after, &data) != Success) {
    return std::nullopt;
  }
  // The deleter runs on every return below; a null `data` is never passed to XFree.
  std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
  if (actual_type != type || actual_format != 8 || data == nullptr) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(data), items);
}

// A failed attribute request counts as not viewable, so wait_for_window_gone also ends once the
// window is destroyed.
bool is_viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  return attributes.map_state == IsViewable;
}

}  // namespace

std::string window_caption(Display* display, Window window) {
  if (auto name = text_property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False))) {
    return *name;
  }
  return text_property(display, window, "WM_NAME", XA_STRING).value_or("");
}

std::vector<std::pair<Window, std::string>> top_level_windows(Display* display) {
  std::vector<std::pair<Window, std::string>> result;
  Window root_return = None, parent_return = None;
  Window* children = nullptr;
  unsigned int count = 0;
  // A failed query gives an empty list; Xlib lists the children in stacking order, bottom first.
  if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent_return, &children, &count)) return result;
  for (unsigned int i = 0; i < count; ++i) {
    if (is_viewable(display, children[i])) result.emplace_back(children[i], window_caption(display, children[i]));
  }
  if (children != nullptr) XFree(children);
  return result;
}

std::optional<Window> wait_for_window(Display* display, const std::string& caption, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    for (const auto& [window, name] : top_level_windows(display)) {
      // The first exact byte match in stacking order wins.
      if (name == caption) return window;
    }
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool wait_for_window_gone(Display* display, Window window, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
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
  // Translating (0, 0) to the root gives screen coordinates. This also holds when a window manager
  // has reparented the window into a frame, where attributes.x and y would be relative to that
  // frame.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

void give_focus(Display* display, Window window) {
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  // The sync makes the focus take effect before the caller plays any keys.
  XSync(display, False);
}

bool request_close(Display* display, Window window) {
  const Atom protocols_atom = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_atom = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Atom* protocols = nullptr;
  int count = 0;
  bool takes_part = false;
  if (XGetWMProtocols(display, window, &protocols, &count)) {
    for (int i = 0; i < count; ++i) takes_part = takes_part || protocols[i] == delete_atom;
    XFree(protocols);
  }
  // A window that does not list WM_DELETE_WINDOW gets no message at all.
  if (!takes_part) return false;
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols_atom;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_atom);
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, the event goes to the client that created the window.
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return true;
}

RgbImage grab_screen(Display* display, int x, int y, int width, int height) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  // XGetImage returns null, among other cases, when the rectangle does not lie within the screen.
  if (image == nullptr) throw std::runtime_error("XGetImage failed");
  // XDestroyImage is a macro, so it is wrapped to serve as a deleter.
  auto destroy = [](XImage* owned_image) { XDestroyImage(owned_image); };
  std::unique_ptr<XImage, decltype(destroy)> owned(image, destroy);
  RgbImage result(width, height);
  // Here each pixel is stored as bytes B, G, R, unused. For example, 0x00ff8000 lies in memory as
  // 00 80 ff 00 and comes out as RGB ff 80 00.
  const bool plain_32_bit = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
                            image->green_mask == 0x00ff00 && image->blue_mask == 0x0000ff &&
                            image->byte_order == LSBFirst;
  for (int row = 0; row < height; ++row) {
    std::uint8_t* out = result.row(row);
    if (plain_32_bit) {
      // Rows are stepped by bytes_per_line, since padding may make a row longer than width * 4.
      const auto* in = reinterpret_cast<const std::uint8_t*>(image->data) + static_cast<size_t>(row) * image->bytes_per_line;
      for (int column = 0; column < width; ++column, in += 4, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
      }
    } else {
      for (int column = 0; column < width; ++column, out += 3) {
        const unsigned long pixel = XGetPixel(image, column, row);
        // Each channel is masked and shifted down by its mask's trailing zeros. For example,
        // 0x123456 with red_mask 0xff0000 gives (0x120000 >> 16) = 0x12.
        out[0] = static_cast<std::uint8_t>((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask));
        out[1] = static_cast<std::uint8_t>((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask));
        out[2] = static_cast<std::uint8_t>((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
      }
    }
  }
  return result;
}
