#include "app/web/page_connection.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <string>

#include "app/window_layout.h"
#include "frames/frame_size.h"

// The JavaScript halves, which only hand over what lies in the program's memory: the worker's
// state, and all that is done with it, are the worker's (app/web/worker.js, Module.vembaConnection),
// which has them before the program starts, as the page's first messages may come earlier.

// The Blob the worker makes of the file takes a copy of its bytes.
EM_JS(void, vemba_decode_picture, (int number, const std::uint8_t* jpeg, int size), {
  Module.vembaConnection.decodePicture(number, HEAPU8.subarray(jpeg, jpeg + size));
});

// Returns the number of the first picture the browser could not decode, its reason in reason,
// or -1 once every picture is ready to draw, on whichever side draws.
EM_ASYNC_JS(int, vemba_wait_for_pictures, (char* reason, int reason_size), {
  const undecoded = await Module.vembaConnection.waitForPictures();
  if (undecoded === null) return -1;
  stringToUTF8(undecoded.reason, reason, reason_size);
  return undecoded.number;
});

EM_ASYNC_JS(void, vemba_show_area_and_wait, (), { await Module.vembaConnection.showAreaAndWait(); });

// Returns true when the worker drew the picture at once, to be put up before the program goes on.
EM_JS(bool, vemba_show_picture, (int number), { return Module.vembaConnection.showPicture(number); });

// Apart from showing, so that only a pass whose picture is drawn at once waits: the wait
// unwinds and rewinds the program's stack, which a pass at full speed must not pay for.
EM_ASYNC_JS(void, vemba_put_drawing_up, (), { await Module.vembaConnection.putDrawingUp(); });

EM_ASYNC_JS(void, vemba_take_in_messages, (), { await Module.vembaConnection.takeInMessages(); });

EM_JS(void, vemba_tell_manual_mode, (bool on), { Module.vembaConnection.tellManualMode(on); });

EM_JS(int, vemba_pending_events, (), { return Module.vembaConnection.pendingEvents(); });

// The page wrote the event's fields in the order of PageEvent's.
EM_JS(void, vemba_next_event, (std::int32_t* into), { HEAP32.set(Module.vembaConnection.nextEvent(), into >> 2); });

EM_ASYNC_JS(void, vemba_end, (), { await Module.vembaConnection.end(); });

EM_JS(void, vemba_report_fatal_error, (const char* text), {
  Module.vembaConnection.reportFatalError(UTF8ToString(text));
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
