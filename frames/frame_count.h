#pragma once

// The cycle: 24 frames, 15 degrees of shaft turn apiece.
inline constexpr int kFrameCount = 24;
