#include "app/web/page_connection.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

// The JavaScript halves. Each runs in the worker, beside the program's own memory (HEAPU8...).

EM_JS(void, vemba_hand_picture, (int number, const std::uint8_t* bgrx, int width, int height, int pitch), {
  // Blue, green, red, unused (a little-endian 0x00RRGGBB) to the canvas's red, green, blue,
  // opaque alpha, into a buffer of the page's own that moves to it without a copy.
  const rgba = new Uint32Array(width * height);
  for (let y = 0; y < height; ++y) {
    const row = new Uint32Array(HEAPU8.buffer, bgrx + y * pitch, width);
    const out = y * width;
    for (let x = 0; x < width; ++x) {
      const v = row[x];
      rgba[out + x] = 0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | ((v >>> 16) & 0xff);
    }
  }
  postMessage({type : 'picture', number : number, width : width, height : height, pixels : rgba.buffer},
              [rgba.buffer]);
});

EM_ASYNC_JS(void, vemba_show_area_and_wait, (), {
  await new Promise(resolve => {
    Module.vembaAreaShown = resolve;
    postMessage({type : 'show-area'});
  });
});

EM_JS(void, vemba_show_picture, (int number), { postMessage({type : 'show', number : number}); });

EM_ASYNC_JS(void, vemba_take_in_messages, (), { await Module.vembaTakeInMessages(); });

EM_JS(int, vemba_pending_events, (), { return Module.vembaEvents.length - Module.vembaEventsTaken; });

EM_JS(void, vemba_next_event, (std::int32_t* into), {
  const event = Module.vembaEvents[Module.vembaEventsTaken++];
  HEAP32.set(event, into >> 2);
  // The queue is emptied whole once all of it has been handled, so it never grows for long.
  if (Module.vembaEventsTaken === Module.vembaEvents.length) {
    Module.vembaEvents = [];
    Module.vembaEventsTaken = 0;
  }
});

EM_ASYNC_JS(void, vemba_end, (), {
  postMessage({type : 'ended'});
  // Never goes on: the page ends the worker, and no more of the program runs meanwhile.
  await new Promise(() => {});
});

EM_JS(void, vemba_report_fatal_error, (const char* text), {
  const message = UTF8ToString(text);
  console.error('vemba-kidney: ' + message);
  postMessage({type : 'fatal', text : message});
});

namespace page_connection {

void hand_picture(int number, const PixelBuffer& pixels) {
  vemba_hand_picture(number, pixels.data, pixels.width, pixels.height, pixels.pitch);
}

void show_area_and_wait() { vemba_show_area_and_wait(); }

void show_picture(int number) { vemba_show_picture(number); }

void take_in_messages() { vemba_take_in_messages(); }

int pending_events() { return vemba_pending_events(); }

PageEvent next_event() {
  static_assert(sizeof(PageEvent) == 6 * sizeof(std::int32_t));
  PageEvent event{};
  vemba_next_event(reinterpret_cast<std::int32_t*>(&event));
  return event;
}

void end() {
  vemba_end();
  std::abort();  // not reached
}

void report_fatal_error(std::string_view text) { vemba_report_fatal_error(std::string(text).c_str()); }

}  // namespace page_connection
