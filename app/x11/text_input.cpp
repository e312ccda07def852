#include "app/x11/text_input.h"

#include <X11/Xutil.h>

#include <clocale>
#include <string>

namespace {

// The user's locale for the input method, as every X program opens it; the C library's own
// locale is put back after, so that nothing else of the program changes with it.
XIM open_input_method(Display* display) {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string before = current != nullptr ? current : "C";
  XIM method = nullptr;
  if (std::setlocale(LC_CTYPE, "") != nullptr && XSupportsLocale() && XSetLocaleModifiers("") != nullptr) {
    method = XOpenIM(display, nullptr, nullptr, nullptr);
  }
  std::setlocale(LC_CTYPE, before.c_str());
  return method;
}

}  // namespace

TextInput::TextInput(Display* display, Window window) : method_(open_input_method(display)) {
  if (method_ == nullptr) return;
  // The input method composes out of sight: it draws nothing of its own in or over the window.
  context_ = XCreateIC(method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, window,
                       XNFocusWindow, window, nullptr);
}

TextInput::~TextInput() {
  if (context_ != nullptr) XDestroyIC(context_);
  if (method_ != nullptr) XCloseIM(method_);
}

long TextInput::wanted_events() const {
  long events = 0;
  if (context_ != nullptr) XGetICValues(context_, XNFilterEvents, &events, nullptr);
  return events & ~KeyReleaseMask;
}

bool TextInput::takes(XEvent& event) const { return context_ != nullptr && XFilterEvent(&event, None); }

std::string TextInput::typed(XKeyEvent& key) const {
  char buffer[max_typed_characters];
  KeySym symbol = NoSymbol;
  if (context_ != nullptr) {
    Status status = 0;
    const int length = Xutf8LookupString(context_, &key, buffer, sizeof buffer, &symbol, &status);
    // More than a key's worth of text (a long sequence an input method commits at once) is not
    // one of the handler's characters anyway.
    if (status != XLookupChars && status != XLookupBoth) return {};
    return std::string(buffer, static_cast<std::size_t>(length));
  }
  const int length = XLookupString(&key, buffer, sizeof buffer, &symbol, nullptr);
  // Latin-1, each byte its own character, written as UTF-8.
  std::string text;
  for (int i = 0; i < length; ++i) {
    const auto code = static_cast<unsigned char>(buffer[i]);
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

void TextInput::focus(bool gained) const {
  if (context_ == nullptr) return;
  if (gained) {
    XSetICFocus(context_);
  } else {
    XUnsetICFocus(context_);
  }
}
