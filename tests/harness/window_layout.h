#pragma once

// Where the program's window and picture area lie, in pixels, as the tests expect them.
namespace window_layout {

inline constexpr const char* kCaption =
    "Vemba   SingleCylinder SingleShaft Rollers                Use: SpaceBar + - / * mouse , .      ESC to Quit";

// The client area on the screen.
inline constexpr int kClientX = 3;
inline constexpr int kClientY = 29;
inline constexpr int kClientWidth = 1018;
inline constexpr int kClientHeight = 736;

// The picture area's interior starts inside its 2 px edge; a frame's pixel (c, r) lies at client
// position (c + 2, r + 2). Only frame columns 0..1013 and rows 0..733 are visible.
inline constexpr int kEdge = 2;
inline constexpr int kVisibleFrameColumns = 1014;
inline constexpr int kVisibleFrameRows = 734;

// The screen the tests show the program on without a desktop (an X server's, a page's viewport):
// larger than the window, so that a drag can leave the window on every side.
inline constexpr int kTestScreenWidth = 1280;
inline constexpr int kTestScreenHeight = 1024;

// Screen position of interior pixel (c, r).
inline constexpr int interior_screen_x(int column) { return kClientX + kEdge + column; }
inline constexpr int interior_screen_y(int row) { return kClientY + kEdge + row; }

}  // namespace window_layout
