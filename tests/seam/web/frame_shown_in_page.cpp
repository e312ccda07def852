// The testing build's frame_shown: tells the page which frame it has just shown, then waits,
// its worker free for messages, until the page passes on the test's word to go on
// (tests/seam/web/testing.js). The page tells the test once the frame is painted. Once the
// word says to run freely, it never waits or tells again, as in the shipped program.
#include <emscripten.h>

#include "animation/frame_shown.h"

// Returns 1 when the test lets the program run freely from now on.
EM_ASYNC_JS(int, vemba_frame_shown_and_wait, (int l), {
  return await new Promise(resolve => {
    const onGo = event => {
      if (event.data.type !== vembaMessages.GO) return;
      self.removeEventListener('message', onGo);
      resolve(event.data.free ? 1 : 0);
    };
    self.addEventListener('message', onGo);
    // With the program's memory as it stands, for the tests that watch it.
    postMessage({type: vembaMessages.FRAME_SHOWN, l : l, memory : HEAP8.length});
  });
});

namespace {

bool test_listens = true;

}  // namespace

void frame_shown(int l) {
  if (test_listens) test_listens = vemba_frame_shown_and_wait(l) == 0;
}
