#pragma once

#include <string>
#include <string_view>

// Tells the user why the program ends: on standard error, and in a message box when one can
// be shown.
void report_fatal_error(std::string_view message);

// The report's words, the same on every platform. A library may fail without a word of its own;
// the report still says something then. (The browser's page takes the same words from here,
// through the site's build.)
inline std::string fatal_report_text(std::string_view cause) {
  return "Run-time error: " + std::string(cause.empty() ? "an unknown fault ended the program" : cause);
}
