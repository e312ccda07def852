#include "animation/frame_shown.h"

// Nobody watches the program's frames: the hook does nothing, and the build's link-time
// optimisation leaves no call of it in the loop.
void frame_shown(int /*l*/) {}
