#pragma once

// Called by the loop right after each frame has been shown, the start-up's first frame included,
// with the frame's index. The program links one that does nothing; the build the real-window
// tests run links one that tells the test which frame is on screen and waits for its word to go
// on, so that a test can look at the screen and play input between two passes.
void frame_shown(int l);
