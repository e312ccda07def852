#pragma once

#include <cstdint>

// Where everything sits on screen. Sizes are pixels. The window is laid out for a 1024 x 768
// screen: with a 3 px frame and a 26 px title bar its outer rectangle is exactly that screen.

// The caption is the program's only text and doubles as its instructions; the runs of spaces
// are part of it.
inline constexpr char kCaption[] =
    "Vemba   SingleCylinder SingleShaft Rollers                Use: SpaceBar + - / * mouse , .      ESC to Quit";
static_assert(sizeof kCaption - 1 == 106);

// The frame and title bar a desktop draws around the client area; the browser's page draws its
// own in their place.
inline constexpr int kWindowFrameWidth = 3;
inline constexpr int kTitleBarHeight = 26;

inline constexpr int kClientLeft = kWindowFrameWidth;
inline constexpr int kClientTop = kWindowFrameWidth + kTitleBarHeight;
inline constexpr int kClientWidth = 1018;
inline constexpr int kClientHeight = 736;

// Picture1 sits at the client area's top-left and is 32 px taller than it, so its bottom edge
// is never seen. Inside a 2 px sunken edge lies the interior, where pictures are drawn.
inline constexpr int kPictureAreaWidth = 1018;
inline constexpr int kPictureAreaHeight = 768;
inline constexpr int kEdgeWidth = 2;
inline constexpr int kInteriorWidth = kPictureAreaWidth - 2 * kEdgeWidth;    // 1014
inline constexpr int kInteriorHeight = kPictureAreaHeight - 2 * kEdgeWidth;  // 764
// Interior rows that fall inside the client area.
inline constexpr int kVisibleInteriorHeight = kClientHeight - kEdgeWidth;    // 734

struct Colour {
  std::uint8_t red, green, blue;
};

// The classic desktop's colours for a sunken edge and a control's face.
inline constexpr Colour kEdgeOuterShadow{160, 160, 160};     // outer line, top and left
inline constexpr Colour kEdgeInnerShadow{105, 105, 105};     // inner line, top and left
inline constexpr Colour kEdgeOuterHighlight{255, 255, 255};  // outer line, bottom and right
inline constexpr Colour kEdgeInnerHighlight{227, 227, 227};  // inner line, bottom and right
inline constexpr Colour kControlBackground{240, 240, 240};
