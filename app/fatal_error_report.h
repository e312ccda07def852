#pragma once

#include <string_view>

// Tells the user why the program ends: on standard error, and in a message box when one can
// be shown.
void report_fatal_error(std::string_view message);
