/*
 * This build has the program decode every frame itself, all at start.
 */
#include "frames/frame_decoding.h"

FrameDecoding frame_decoding() { return FrameDecoding::kAllAtOnce; }
