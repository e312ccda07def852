// The testing build's frame_shown: tells the page which frame it has just shown, then waits,
// its worker free for messages, until the page passes on the test's word to go on
// (tests/web/program/testing.js). The page tells the test once the frame is painted.
#include <emscripten.h>

#include "animation/frame_shown.h"

EM_ASYNC_JS(void, vemba_frame_shown_and_wait, (int l), {
  await new Promise(resolve => {
    const onGo = event => {
      if (event.data.type !== 'go') return;
      self.removeEventListener('message', onGo);
      resolve();
    };
    self.addEventListener('message', onGo);
    // With the program's memory as it stands, for the tests that watch it.
    postMessage({type : 'frame-shown', l : l, memory : HEAP8.length});
  });
});

void frame_shown(int l) { vemba_frame_shown_and_wait(l); }
