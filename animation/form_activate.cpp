#include "animation/frame_shown.h"
#include "animation/pass_rules.h"
#include "animation/vemba_kidney.h"

void VembaKidney::Form_Activate() {
  // The first frame goes up at once; the rest of the table is filled with an event round after
  // each entry so that the window stays responsive (and can repaint frame 0) while it fills.
  pic.set(0, holders_.Image(1));
  window_.show_picture(pic(0));
  frame_shown(0);
  for (int K = 2; K <= kFrameCount; ++K) {
    pic.set(K - 1, holders_.Image(K));
    window_.process_pending_events();
  }

  // Whatever request or pace a handler stored during the start-up is overwritten here: the
  // cycle always begins in its initial run at the start pace.
  n = Field::int16(1);
  k = Field::int32(1000000);

  for (;;) {
    apply_request_and_move(l, m, mm, n);
    // pic() refuses an index outside 0..23 with a FatalError.
    const int index = static_cast<int>(l.value());
    window_.show_picture(pic(index));
    frame_shown(index);
    pause();
  }
}
