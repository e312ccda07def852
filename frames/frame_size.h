#pragma once

// Every frame picture is 1024 x 768 pixels.
inline constexpr int kFrameWidth = 1024;
inline constexpr int kFrameHeight = 768;
