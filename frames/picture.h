#pragma once

#include <cstdint>

// A frame picture as the window that shows it knows it: the handle the window made, once at start,
// from the decoded pixels (an X server's pixmap, a Windows DIB section, the page's number for the
// picture it holds; in tests, the frame's own number). The holders, the frame table and the loop
// carry it and hand it back to the window that made it; they never look inside it, and never need
// to ask whose it is.
enum class Picture : std::uintptr_t {};
