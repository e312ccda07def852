#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/web/page_event.h"

// The program runs in a worker beside the page that shows it; these are the messages between
// the two (the worker's side of them is app/web/worker.js, the page's app/web/site/page.js).
namespace page_connection {

// Has the browser decode a picture's JPEG file, beside the program, into a picture ready to draw
// under its number: an ImageBitmap of the part the area shows, which the worker keeps where it
// draws the area (the page handed it its canvas) and hands to the page elsewhere. From then on
// showing it takes only its number. The file is copied before this returns.
void decode_picture(int number, std::span<const std::uint8_t> jpeg);

struct UndecodedPicture {
  int number;
  std::string reason;  // the browser's
};

// Waits until the browser has decoded every picture handed to it; the one of the lowest number
// that it could not decode, if any.
std::optional<UndecodedPicture> wait_for_pictures();

// Asks the page to show the picture area and waits until it has, with the keyboard focus on the
// area.
void show_area_and_wait();

// Where the worker draws: after a long pass, draws the picture and waits until it is on the
// screen, so that it shows through the pause that follows; after a short one, leaves it to the
// worker's next display frame (the last picture shown by then). Where the page draws, tells it
// the number to draw.
void show_picture(int number);

// Lets the worker take in the messages that have reached it (the page's input among them) and
// comes back as soon as they are in: a message round trip, with no timer's clamp.
void take_in_messages();

// Tells the page whether manual mode (turning the mechanism by hand) is on, for the touch
// screen's bar of commands to say so. Only when it changes: a click's message, never a pass's.
void tell_manual_mode(bool on);

// The input events taken in and not yet handled.
int pending_events();
PageEvent next_event();

// Tells the page that the program has ended and stops for good: the page ends the worker.
[[noreturn]] void end();

// The fatal run-time error report, on the console and in the page.
void report_fatal_error(std::string_view text);

}  // namespace page_connection
