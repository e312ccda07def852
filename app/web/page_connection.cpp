#include "app/web/page_connection.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

// The JavaScript halves. Each runs in the worker, beside the program's own memory (HEAPU8...).

EM_JS(void, vemba_hand_picture, (int number, const std::uint8_t* bgrx, int width, int height, int pitch), {
  const painter = Module.vembaPainter;
  if (painter.context) {
    // The worker draws: an ImageBitmap of it, made once, is what it keeps. One buffer serves
    // every picture's conversion, since making a bitmap copies the pixels at once.
    if (!painter.rgba) painter.rgba = new Uint32Array(width * height);
    const rgba = painter.rgba;
    vembaArea.rgbaPixels(HEAPU8.buffer, bgrx, width, height, pitch, rgba);
    const pixels = new ImageData(new Uint8ClampedArray(rgba.buffer), width, height);
    painter.bitmaps[number] = createImageBitmap(pixels, vembaArea.BITMAP_OPTIONS).then(bitmap => {
      painter.bitmaps[number] = bitmap;
      return bitmap;
    });
    return;
  }
  // The page draws: it is handed a copy, in a buffer of the worker's own that moves to it
  // without a further copy.
  const rgba = vembaArea.rgbaPixels(HEAPU8.buffer, bgrx, width, height, pitch);
  postMessage({type : 'picture', number : number, width : width, height : height, pixels : rgba.buffer},
              [rgba.buffer]);
});

EM_ASYNC_JS(void, vemba_show_area_and_wait, (), {
  const painter = Module.vembaPainter;
  if (painter.context) {
    // Every picture ready to draw first, so that the first one shown appears at once; the buffer
    // the pictures were converted in is no longer needed.
    await Promise.all(painter.bitmaps);
    painter.rgba = null;
  }
  await new Promise(resolve => {
    Module.vembaAreaShown = resolve;
    postMessage({type : 'show-area'});
  });
});

EM_JS(void, vemba_show_picture, (int number), {
  if (Module.vembaPainter.context) Module.vembaPainter.show(number);
  else postMessage({type : 'show', number : number});
});

EM_ASYNC_JS(void, vemba_take_in_messages, (), {
  await Module.vembaTakeInMessages();
  if (Module.vembaPainter.context) Module.vembaPainter.catchUp();
});

EM_JS(void, vemba_tell_manual_mode, (bool on), { postMessage({type : 'manual-mode', on : on}); });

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

void tell_manual_mode(bool on) { vemba_tell_manual_mode(on); }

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
