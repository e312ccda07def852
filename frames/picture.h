#pragma once

#include <cstdint>

// A frame picture as the window that shows it knows it: the handle the window made of a frame, once
// at start (an X server's pixmap over the decoded pixels, a Windows DIB section, the page's number
// for the bitmap the browser decoded; in tests, the frame's own number). The holders, the frame table and the loop
// carry it and hand it back to the window that made it; they never look inside it, and never need
// to ask whose it is.
enum class Picture : std::uintptr_t {};
