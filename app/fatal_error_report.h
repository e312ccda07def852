#pragma once

#include <string>
#include <string_view>

// Tells the user why the program ends: on standard error, and in a message box when one can
// be shown.
void report_fatal_error(std::string_view message);

// The report's words, the same on every platform (the browser's page takes them from here too,
// through the site's build). A library may fail without a word of its own; the report still
// says something then.
inline constexpr char kFatalReportPrefix[] = "Run-time error: ";
inline constexpr char kUnknownFault[] = "an unknown fault ended the program";

inline std::string fatal_report_text(std::string_view cause) {
  return kFatalReportPrefix + std::string(cause.empty() ? kUnknownFault : cause);
}
