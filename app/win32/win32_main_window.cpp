// The two windows: their classes, their creation and showing, and how their window procedures
// find the Win32MainWindow, whose answers live in win32_window_messages.cpp.
#include "app/win32/win32_main_window.h"

#include <chrono>
#include <string>
#include <utility>

#include "app/win32/resource_ids.h"
#include "app/window_layout.h"
#include "errors/fatal_error.h"

namespace {

constexpr wchar_t kMainClass[] = L"VembaKidney";
constexpr wchar_t kPictureClass[] = L"VembaKidneyPicture1";

// A fixed frame with a title bar: no sizing border and no maximise box, so the window cannot
// be resized. Picture1 covers the client area, and the window never draws under it.
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kMainExtendedStyle = 0;
// The platform's own sunken edge, 2 px on every side, around a client area that is the interior.
constexpr DWORD kPictureStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPictureExtendedStyle = WS_EX_CLIENTEDGE;

[[noreturn]] void fail(const std::string& what) {
  throw FatalError(what + " (Windows error " + std::to_string(GetLastError()) + ")");
}

std::wstring wide(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }

HICON program_icon(HINSTANCE instance, int size) {
  // Windows picks, of the icon's images, the one made for this size and the screen's colours.
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(VEMBA_ICON_ID), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void register_classes(HINSTANCE instance, WNDPROC main_procedure, WNDPROC picture_procedure) {
  WNDCLASSEXW main{};
  main.cbSize = sizeof main;
  main.lpfnWndProc = main_procedure;
  main.hInstance = instance;
  main.hIcon = program_icon(instance, GetSystemMetrics(SM_CXICON));
  main.hIconSm = program_icon(instance, GetSystemMetrics(SM_CXSMICON));
  main.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the standard arrow
  main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  main.lpszClassName = kMainClass;
  if (RegisterClassExW(&main) == 0) fail("cannot register the main window's class");

  // Double-clicks are Windows' own, by its time and distance; the area paints all of itself.
  WNDCLASSEXW picture{};
  picture.cbSize = sizeof picture;
  picture.style = CS_DBLCLKS;
  picture.lpfnWndProc = picture_procedure;
  picture.hInstance = instance;
  picture.hCursor = main.hCursor;
  picture.lpszClassName = kPictureClass;
  if (RegisterClassExW(&picture) == 0) fail("cannot register Picture1's class");
}

}  // namespace

Win32MainWindow* Win32MainWindow::owner_of(HWND window, UINT message, LPARAM lparam, HWND Win32MainWindow::*handle) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32MainWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->*handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  return reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK Win32MainWindow::main_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32MainWindow* const self = owner_of(window, message, lparam, &Win32MainWindow::main_);
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  try {
    return self->on_main_message(message, wparam, lparam);
  } catch (...) {
    self->fault_ = std::current_exception();
    return 0;
  }
}

std::unique_ptr<MainWindow> MainWindow::create_hidden() {
  // The pictures are decoded on a thread of their own from here on, while the window is being
  // created.
  auto frames = std::make_unique<DecodedFrames>();
  return std::make_unique<Win32MainWindow>(std::move(frames));
}

Win32MainWindow::Win32MainWindow(std::unique_ptr<DecodedFrames> frames) : pictures_(std::move(frames)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  register_classes(instance, &main_procedure, &picture_procedure);

  // The client area is what is placed; the frame grows around it by whatever this desktop's
  // frame and title bar measure (3 px and 26 px give exactly the screen's top-left 1024 x 768).
  RECT outer{kClientLeft, kClientTop, kClientLeft + kClientWidth, kClientTop + kClientHeight};
  if (!AdjustWindowRectEx(&outer, kMainStyle, FALSE, kMainExtendedStyle)) fail("cannot size the window's frame");
  const std::wstring caption = wide(kCaption);
  main_ = CreateWindowExW(kMainExtendedStyle, kMainClass, caption.c_str(), kMainStyle, outer.left, outer.top,
                          outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, this);
  if (main_ == nullptr) fail("cannot create the window");
  picture1_ = CreateWindowExW(kPictureExtendedStyle, kPictureClass, L"Picture1", kPictureStyle, 0, 0, kPictureAreaWidth,
                              kPictureAreaHeight, main_, nullptr, instance, this);
  if (picture1_ == nullptr) fail("cannot create Picture1");
}

void Win32MainWindow::show_and_wait_for_activation() {
  // Every picture is made by now: the decoded pixels go.
  pictures_.finish();
  // As the program was asked to start (normally, or minimised from a shortcut, say).
  ShowWindow(main_, SW_SHOWDEFAULT);
  SetFocus(picture1_);

  // Windows activates the window as it shows it, with messages sent to it rather than queued;
  // looking at the queue delivers those, and leaves every queued message, input included, for
  // the animation's first round of events.
  using Clock = std::chrono::steady_clock;
  const auto give_up = Clock::now() + std::chrono::milliseconds(500);
  MSG message;
  while (!activated_ && Clock::now() < give_up) {
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    if (!activated_) MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  rethrow_fault();
}

void Win32MainWindow::rethrow_fault() {
  if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
}
