#include "app/fatal_error_report.h"

#include <windows.h>

#include <cstdio>
#include <string>

void report_fatal_error(std::string_view message) {
  const std::string text = fatal_report_text(message);
  // Seen when the program was started from a console, or with its output redirected.
  std::fprintf(stderr, "vemba-kidney: %s\n", text.c_str());
  std::fflush(stderr);
  // The messages are plain ASCII, so each byte is its own UTF-16 character.
  const std::wstring wide_text(text.begin(), text.end());
  MessageBoxW(nullptr, wide_text.c_str(), L"Project1", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
