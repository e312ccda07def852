#include "app/web/page_connection.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <string>

#include "app/window_layout.h"
#include "frames/frame_size.h"

// The JavaScript halves. Each runs in the worker, beside the program's own memory (HEAPU8...).

// An ImageBitmap made once, of the part of the picture the area shows, is the picture from then
// on: the worker keeps it where it draws the area, and hands it to the page where the page draws
// (a bitmap moves to it without a copy). The browser's own image decoder makes it from the
// picture's file, beside the program: the pixels never take room in the program's memory.
EM_JS(void, vemba_decode_picture, (int number, const std::uint8_t* jpeg, int size), {
  const painter = Module.vembaPainter;
  const keep = painter.context !== null;
  // The Blob takes a copy of the file's bytes.
  const file = new Blob([HEAPU8.subarray(jpeg, jpeg + size)], {type : 'image/jpeg'});
  painter.bitmaps[number] =
      createImageBitmap(file, 0, 0, vembaArea.VISIBLE_WIDTH, vembaArea.VISIBLE_HEIGHT, vembaArea.BITMAP_OPTIONS)
          .then(
              bitmap => {
                if (keep) return painter.bitmaps[number] = bitmap;
                postMessage({type : vembaMessages.PICTURE, number : number, bitmap : bitmap}, [bitmap]);
                return null;
              },
              error => {
                painter.undecoded[number] = String((error && error.message) || error || 'no reason given');
                return null;
              });
});

// Returns the number of the first picture the browser could not decode, its reason in reason,
// or -1 once every picture is ready to draw, on whichever side draws.
EM_ASYNC_JS(int, vemba_wait_for_pictures, (char* reason, int reason_size), {
  const painter = Module.vembaPainter;
  await Promise.all(painter.bitmaps);
  const number = painter.undecoded.findIndex(text => text !== undefined);
  if (number >= 0) stringToUTF8(painter.undecoded[number], reason, reason_size);
  return number;
});

EM_ASYNC_JS(void, vemba_show_area_and_wait, (), {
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

void decode_picture(int number, std::span<const std::uint8_t> jpeg) {
  // Only the part the area shows becomes the bitmap: every frame must cover it.
  static_assert(kFrameWidth >= kInteriorWidth && kFrameHeight >= kVisibleInteriorHeight);
  vemba_decode_picture(number, jpeg.data(), static_cast<int>(jpeg.size()));
}

std::optional<UndecodedPicture> wait_for_pictures() {
  std::array<char, 256> reason{};
  const int number = vemba_wait_for_pictures(reason.data(), static_cast<int>(reason.size()));
  if (number < 0) return std::nullopt;
  return UndecodedPicture{number, reason.data()};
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
