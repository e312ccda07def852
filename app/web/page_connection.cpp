#include "app/web/page_connection.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "app/window_layout.h"
#include "frames/frame_size.h"

// The JavaScript halves. Each runs in the worker, beside the program's own memory (HEAPU8...).

// An ImageBitmap made once, of the part of the picture the area shows, is the picture from then
// on: the worker keeps it where it draws the area, and hands it to the page where the page draws
// (a bitmap moves to it without a copy). The program's memory already holds the picture in the
// canvas's order. Making a bitmap copies the pixels before the call returns, so where the worker
// keeps the bitmaps the visible part is gathered where it lies, in the program's memory of the
// picture, which the next picture may take as soon as this one is made: no other memory is
// taken. Where the page draws (WebKit), each picture has a buffer of its own: that the copy is
// taken at once was seen in Chromium and Firefox only.
EM_JS(void, vemba_hand_picture, (int number, std::uint8_t* rgba, int pitch), {
  const painter = Module.vembaPainter;
  const keep = painter.context !== null;
  const size = vembaArea.VISIBLE_WIDTH * vembaArea.VISIBLE_HEIGHT;
  const visible = vembaArea.visiblePixels(HEAPU8.buffer, rgba, pitch, keep ? undefined : new Uint8ClampedArray(4 * size));
  const pixels = new ImageData(visible, vembaArea.VISIBLE_WIDTH, vembaArea.VISIBLE_HEIGHT);
  painter.bitmaps[number] = createImageBitmap(pixels, vembaArea.BITMAP_OPTIONS).then(bitmap => {
    if (keep) return painter.bitmaps[number] = bitmap;
    postMessage({type: vembaMessages.PICTURE, number : number, bitmap : bitmap}, [bitmap]);
    return null;
  });
});

EM_ASYNC_JS(void, vemba_show_area_and_wait, (), {
  // Every picture ready to draw first, on whichever side draws, so that the first one shown
  // appears at once.
  const painter = Module.vembaPainter;
  await Promise.all(painter.bitmaps);
  await new Promise(resolve => {
    Module.vembaAreaShown = resolve;
    postMessage({type: vembaMessages.SHOW_AREA});
  });
});

// Returns true when the worker drew the picture at once, to be put up before the program goes on.
EM_JS(bool, vemba_show_picture, (int number), {
  if (Module.vembaPainter.context) return Module.vembaPainter.show(number);
  postMessage({type: vembaMessages.SHOW, number : number});
  return false;
});

// Apart from showing, so that only a pass whose picture is drawn at once waits: the wait
// unwinds and rewinds the program's stack, which a pass at full speed must not pay for.
EM_ASYNC_JS(void, vemba_put_drawing_up, (), { await Module.vembaPainter.putUp(); });

EM_ASYNC_JS(void, vemba_take_in_messages, (), { await Module.vembaTakeInMessages(); });

EM_JS(void, vemba_tell_manual_mode, (bool on), { postMessage({type: vembaMessages.MANUAL_MODE, on : on}); });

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
  postMessage({type: vembaMessages.ENDED});
  // Never goes on: the page ends the worker, and no more of the program runs meanwhile.
  await new Promise(() => {});
});

EM_JS(void, vemba_report_fatal_error, (const char* text), {
  const message = UTF8ToString(text);
  console.error('vemba-kidney: ' + message);
  postMessage({type: vembaMessages.FATAL, text : message});
});

namespace page_connection {

void hand_picture(int number, const PixelBuffer& pixels) {
  // Only the part the area shows becomes the bitmap: every frame must cover it. The pixels are
  // no longer the program's once they are handed over (PictureMaker::make_picture), so they may
  // be gathered where they lie.
  static_assert(kFrameWidth >= kInteriorWidth && kFrameHeight >= kVisibleInteriorHeight);
  static_assert(PixelBuffer::kOrder == PixelBuffer::Order::kRgba);
  vemba_hand_picture(number, pixels.data, pixels.pitch);
}

void show_area_and_wait() { vemba_show_area_and_wait(); }

void show_picture(int number) {
  if (vemba_show_picture(number)) vemba_put_drawing_up();
}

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
