#pragma once

#include "animation/field.h"

// The part of a pass before the frame is shown: applies the request found in n, then moves the
// frame index l by the run state. Leaves l in 0..23 whenever it started there (or unset).
void apply_request_and_move(Field& l, Field& m, Field& mm, Field& n);
