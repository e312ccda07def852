// The floor of the Windows benchmarks: a window of the program's size, frame and caption with
// an empty child in its sunken edge, shown and kept responsive, with nothing in it but one
// colour, which tells the benchmark that it is on screen.
#include <windows.h>

#include <string>

#include "app/window_layout.h"

namespace {

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE || (message == WM_CHAR && wparam == 27)) ExitProcess(0);
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int main() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = procedure;
  type.hInstance = instance;
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  type.lpszClassName = L"EmptyWindow";
  RegisterClassExW(&type);
  WNDCLASSEXW area_type = type;
  area_type.hbrBackground = CreateSolidBrush(RGB(20, 200, 40));
  area_type.lpszClassName = L"EmptyArea";
  RegisterClassExW(&area_type);

  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  RECT outer{kClientLeft, kClientTop, kClientLeft + kClientWidth, kClientTop + kClientHeight};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  const std::wstring caption(kCaption, kCaption + sizeof kCaption - 1);
  const HWND main = CreateWindowExW(0, L"EmptyWindow", caption.c_str(), style, outer.left, outer.top,
                                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  const HWND area = CreateWindowExW(WS_EX_CLIENTEDGE, L"EmptyArea", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                    kPictureAreaWidth, kPictureAreaHeight, main, nullptr, instance, nullptr);
  ShowWindow(main, SW_SHOWNORMAL);
  SetFocus(area);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
