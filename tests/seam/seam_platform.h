#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the testing build's hook needs of the platform it runs on. Each platform's build links
// one definition (x11/, win32/).
namespace seam {

// Returns once everything the program has drawn is on the screen.
void finish_drawing();

// Returns once the input the test played before its word "input" has all reached the program:
// the test ends that input with a tap of the marker key, which comes after everything before it.
void wait_for_input_marker();

// One line to the test, and the next line from it (without its end of line); nothing once the
// test has closed its end.
void write_line(std::string_view line);
std::optional<std::string> read_line();

}  // namespace seam
