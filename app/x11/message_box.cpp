/*
 * Shows a modal X11 box with a text and an OK button. show_message_box opens a display connection
 * of its own, builds a MessageBox, runs it until dismissed, and closes the connection once the
 * box's destructor has freed its font, graphics context and window. The constructor breaks the
 * text into lines, measures them with the "fixed" font or the server's default, sizes the box and
 * its button from that, and creates a window centred on the screen, described to the window
 * manager as a fixed-size dialog. run maps the window, asks for the keyboard, and loops over
 * events until Enter, keypad Enter, Escape, Space, a click on the button, or the close button ends
 * it.
 */
#include "app/x11/message_box.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/x11/window_activation.h"

namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr std::size_t kMostCharactersInALine = 64;
// A mutable array because XClassHint's fields are plain char pointers.
char kProgramName[] = "vemba-kidney";

// The text in lines of at most kMostCharactersInALine characters, broken between words where it
// can be.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // A word runs to the next space or to the end; at then skips that space.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string word(text.substr(at, end - at));
    at = end + 1;
    // An over-long word is cut into whole lines: a 150-character word first sends out the line
    // being built, then gives lines of 64 and 64, and its last 22 characters begin the next line.
    while (word.size() > kMostCharactersInALine) {
      if (!line.empty()) lines.push_back(std::move(line)), line.clear();
      lines.push_back(word.substr(0, kMostCharactersInALine));
      word.erase(0, kMostCharactersInALine);
    }
    // A line of 60 characters cannot take a 4-character word (60 + 1 + 4 = 65 > 64), so it is sent
    // out and the word starts a new one.
    if (!line.empty() && line.size() + 1 + word.size() > kMostCharactersInALine) lines.push_back(std::move(line)), line.clear();
    line += line.empty() ? word : " " + word;
  }
  // Empty text still gives one empty line.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// Channels are 0..255; times 257 they span X's 0..65535. If the colour cannot be allocated, a sum
// above 384 falls back to white and anything else to black: 240 grey (720) and 160 grey (480)
// become white, and black stays black.
unsigned long colour(Display* display, unsigned short red, unsigned short green, unsigned short blue) {
  XColor wanted{};
  wanted.red = static_cast<unsigned short>(red * 257);
  wanted.green = static_cast<unsigned short>(green * 257);
  wanted.blue = static_cast<unsigned short>(blue * 257);
  if (XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &wanted) == 0) {
    return red + green + blue > 384 ? WhitePixel(display, DefaultScreen(display)) : BlackPixel(display, DefaultScreen(display));
  }
  return wanted.pixel;
}

class MessageBox {
 public:
  MessageBox(Display* display, std::string_view title, std::string_view text)
      : display_(display), lines_(lines_of(text)), font_(XLoadQueryFont(display, "fixed")) {
    const int screen = DefaultScreen(display);
    gc_ = XCreateGC(display, RootWindow(display, screen), 0, nullptr);
    if (font_ != nullptr) {
      XSetFont(display, gc_, font_->fid);
    } else {
      // The server's default font, which the context draws with anyway: only its measures.
      font_ = XQueryFont(display, XGContextFromGC(gc_));
      font_loaded_ = false;
    }
    // 15 px when no font information could be had at all.
    line_height_ = font_ != nullptr ? font_->ascent + font_->descent + 2 : 15;
    int text_width = 0;
    for (const std::string& line : lines_) text_width = std::max(text_width, width_of(line));
    // At least 240 px of content, plus a 16 px margin on each side.
    width_ = std::max({text_width, kButtonWidth, 240}) + 2 * kMargin;
    // With 3 lines of 15 px: 16 + 45 + 16 + 26 + 16 = 119 px.
    height_ = kMargin + static_cast<int>(lines_.size()) * line_height_ + kMargin + kButtonHeight + kMargin;
    button_ = {(width_ - kButtonWidth) / 2, height_ - kMargin - kButtonHeight};

    background_ = colour(display, 240, 240, 240);
    ink_ = colour(display, 0, 0, 0);
    shadow_ = colour(display, 160, 160, 160);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = background_;
    // Property changes: the server's time is read from one as the box asks to be activated.
    attributes.event_mask =
        ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask | PropertyChangeMask;
    // Centred on the default screen.
    window_ = XCreateWindow(display, RootWindow(display, screen), (DisplayWidth(display, screen) - width_) / 2,
                            (DisplayHeight(display, screen) - height_) / 2, static_cast<unsigned>(width_),
                            static_cast<unsigned>(height_), 0, CopyFromParent, InputOutput, CopyFromParent,
                            CWBackPixel | CWEventMask, &attributes);
    describe(title);
  }

  ~MessageBox() {
    if (font_ != nullptr && font_loaded_) XFreeFont(display_, font_);
    if (font_ != nullptr && !font_loaded_) XFreeFontInfo(nullptr, font_, 0);
    XFreeGC(display_, gc_);
    XDestroyWindow(display_, window_);
  }
  MessageBox(const MessageBox&) = delete;
  MessageBox& operator=(const MessageBox&) = delete;

  // Shows the box and returns once the user has dismissed it.
  void run() {
    map_and_wait(display_, window_);
    // Enter and Escape dismiss it only if it has the keyboard, which a box needs on a desktop
    // without a window manager as much as on one.
    activate(display_, window_);
    // A click needs both press and release of button 1 over the button; a release elsewhere
    // cancels it.
    bool pressed = false;
    for (;;) {
      XEvent event;
      XNextEvent(display_, &event);
      switch (event.type) {
        case Expose:
          // Only the last Expose of a series redraws, so the box is drawn once per exposure.
          if (event.xexpose.count == 0) draw();
          break;
        case KeyPress: {
          const KeySym key = XLookupKeysym(&event.xkey, 0);
          if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space) return;
          break;
        }
        case ButtonPress:
          pressed = event.xbutton.button == Button1 && on_button(event.xbutton.x, event.xbutton.y);
          break;
        case ButtonRelease:
          if (pressed && event.xbutton.button == Button1 && on_button(event.xbutton.x, event.xbutton.y)) return;
          pressed = false;
          break;
        case ClientMessage:
          // The window manager's close request, which the box subscribed to in describe.
          if (static_cast<Atom>(event.xclient.data.l[0]) == delete_window_) return;
          break;
        default:
          break;
      }
    }
  }

 private:
  struct Place {
    int x, y;
  };

  int width_of(const std::string& line) const {
    // About 6 px per character when no font measures exist.
    if (font_ == nullptr) return static_cast<int>(line.size()) * 6;
    return XTextWidth(font_, line.data(), static_cast<int>(line.size()));
  }

  bool on_button(int x, int y) const {
    // Half-open: x runs from button_.x to button_.x + 87.
    return x >= button_.x && x < button_.x + kButtonWidth && y >= button_.y && y < button_.y + kButtonHeight;
  }

  // A fixed-size dialog of the program's, with its title, that its close button closes.
  void describe(std::string_view title) {
    std::string title_text(title);
    XSizeHints size{};
    size.flags = PMinSize | PMaxSize;
    // Equal minimum and maximum sizes keep the window manager from resizing the box.
    size.min_width = size.max_width = width_;
    size.min_height = size.max_height = height_;
    XWMHints hints{};
    hints.flags = InputHint;
    // Asks the window manager to give the box keyboard input.
    hints.input = True;
    XClassHint name{kProgramName, kProgramName};
    char* title_list[] = {title_text.data()};
    XTextProperty title_property{};
    if (XStringListToTextProperty(title_list, 1, &title_property) != 0) {
      XSetWMProperties(display_, window_, &title_property, &title_property, nullptr, 0, &size, &hints, &name);
      XFree(title_property.value);
    }
    // The title again as UTF-8, for window managers that read _NET_WM_NAME.
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title_text.data()), static_cast<int>(title_text.size()));
    const long dialog = static_cast<long>(XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False));
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog), 1);
    delete_window_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    // With this protocol registered, the close button sends a ClientMessage rather than ending the
    // connection.
    XSetWMProtocols(display_, window_, &delete_window_, 1);
  }

  void draw() {
    XSetForeground(display_, gc_, ink_);
    // 11 px ascent when there are no font measures.
    const int ascent = font_ != nullptr ? font_->ascent : 11;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      XDrawString(display_, window_, gc_, kMargin, kMargin + static_cast<int>(i) * line_height_ + ascent, lines_[i].data(),
                  static_cast<int>(lines_[i].size()));
    }
    // The button: a face with a dark outline, "OK" in its middle.
    XSetForeground(display_, gc_, shadow_);
    // XDrawRectangle covers width + 1 pixels, hence the minus one.
    XDrawRectangle(display_, window_, gc_, button_.x, button_.y, kButtonWidth - 1, kButtonHeight - 1);
    XSetForeground(display_, gc_, ink_);
    const std::string ok = "OK";
    // The label is centred: with an ascent of 11, its baseline lies at button_.y + 17.
    XDrawString(display_, window_, gc_, button_.x + (kButtonWidth - width_of(ok)) / 2,
                button_.y + (kButtonHeight + ascent) / 2 - 1, ok.data(), static_cast<int>(ok.size()));
    XFlush(display_);
  }

  Display* display_;
  std::vector<std::string> lines_;
  XFontStruct* font_;
  bool font_loaded_ = true;
  GC gc_;
  int line_height_ = 15;
  int width_ = 0, height_ = 0;
  Place button_{};
  unsigned long background_ = 0, ink_ = 0, shadow_ = 0;
  Window window_ = None;
  Atom delete_window_ = None;
};

}  // namespace

void show_message_box(std::string_view title, std::string_view text) {
  Display* display = XOpenDisplay(nullptr);
  // With no display there is nothing to show; the caller has already written the text out.
  if (display == nullptr) return;
  {
    MessageBox box(display, title, text);
    box.run();
  }
  XCloseDisplay(display);
}
