#pragma once

// Called by the loop right after each frame is handed to the window, with its index in pic:
// the start-up's first frame (0) and every pass's. The program links an empty definition; the
// build that the real-window tests run links one that tells the test harness which frame is
// on screen and waits for its word to go on.
void frame_shown(int l);
