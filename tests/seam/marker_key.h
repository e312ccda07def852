#pragma once

// The key the test taps after the input it plays while the program waits between two passes:
// once it has reached the program, everything played before it has too. A key on every
// keyboard map that types nothing and that no desktop binds, and that the program's window
// ignores: Pause.
#define VEMBA_SEAM_MARKER_KEYSYM 0xff13 /* XK_Pause */
#define VEMBA_SEAM_MARKER_VIRTUAL_KEY 0x13 /* VK_PAUSE */
