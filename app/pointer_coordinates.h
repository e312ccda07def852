#pragma once

#include "app/window_layout.h"

// Picture1 reports the pointer in its own units: the interior is 14.882806 units across and
// 29.84375 down, so one Y unit is exactly 25.6 px. Both are computed in single precision, as
// the handlers receive them. c and r count interior pixels from its top-left, negative to the
// left of it and above it.
inline constexpr float kInteriorUnitsAcross = 14.882806F;
inline constexpr float kInteriorUnitsDown = 29.84375F;

inline float interior_x(int c) { return static_cast<float>(c) * kInteriorUnitsAcross / static_cast<float>(kInteriorWidth); }
inline float interior_y(int r) { return static_cast<float>(r) * (kInteriorUnitsDown / static_cast<float>(kInteriorHeight)); }

// Whether interior pixel (c, r) lies inside the interior (not on the edge, not beyond it).
inline bool inside_interior(int c, int r) { return c >= 0 && c < kInteriorWidth && r >= 0 && r < kInteriorHeight; }
