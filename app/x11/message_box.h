#pragma once

#include <string_view>

// Shows text in a small window of its own with an OK button, on the X display the environment
// names, and returns once the user has dismissed it (the button, Enter, Escape, Space, or the
// window's close button). Returns at once where no display can be reached.
void show_message_box(std::string_view title, std::string_view text);
