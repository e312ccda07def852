#include "frames/frame_decoding.h"

// The browser's program: its decoded pictures become the page's bitmaps, one after another.
FrameDecoding frame_decoding() { return FrameDecoding::kInTurn; }
