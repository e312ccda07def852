#include "animation/frame_shown.h"

// The program's own: nobody is told. A file of its own, so that a testing build's definition
// takes its place.
void frame_shown(int /*l*/) {}
