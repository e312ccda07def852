#include "animation/pass_rules.h"

#include <cstdint>

#include "frames/frame_count.h"

namespace {

Field int16(int value) { return Field::int16(static_cast<std::int16_t>(value)); }

// Every sum below is built so that it is never negative (a step back adds 23), so the
// remainder is already the frame index.
Field frame_index(double sum) { return int16(static_cast<int>(sum) % kFrameCount); }

}  // namespace

void apply_request_and_move(Field& l, Field& m, Field& mm, Field& n) {
  // The four request steps test n one after another; each leaves 1 or 0 in n, so at most one
  // of them applies.
  if (n.value() == -1) {  // run backward
    l = frame_index(l.value() + 23);
    mm = int16(0);
    m = int16(1);
    n = int16(1);
  }
  if (n.value() == 3) {  // run forward
    l = frame_index(l.value() + 1);
    m = int16(0);
    mm = int16(1);
    n = int16(1);
  }
  // A step request undoes one frame of its own move when the cycle was running (m + mm is
  // then 1), so a running cycle stops on the frame on screen.
  if (n.value() == -2) {  // step back
    l = frame_index(l.value() + 23 + m.value() + mm.value());
    mm = int16(0);
    m = int16(0);
    n = int16(0);
  }
  if (n.value() == 2) {  // step forward
    l = frame_index(l.value() + 1 - m.value() - mm.value());
    mm = int16(0);
    m = int16(0);
    n = int16(0);
  }

  // Movement: n is now 1 (running) or 0 (stopped); m tells the direction.
  if (n.value() != 0 && m.value() == 0) l = frame_index(l.value() + n.value());
  if (m.value() == 1) l = frame_index(l.value() + 23);
}
