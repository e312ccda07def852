#pragma once

#include <string_view>

#include "app/web/page_event.h"
#include "frames/pixel_buffer.h"

// The program runs in a worker beside the page that shows it; these are the messages between
// the two (the worker's side of them is app/web/worker.js, the page's app/web/site/page.js).
namespace page_connection {

// Makes a decoded picture ready to draw, once, under its number: an ImageBitmap, which the worker
// keeps where it draws the area (the page handed it its canvas) and hands to the page elsewhere.
// From then on showing it takes only its number. The pixels are the page connection's to put in
// the bitmap's order where they lie, and may be overwritten once this returns.
void hand_picture(int number, const PixelBuffer& pixels);

// Waits until every picture is ready to draw, then asks the page to show the picture area and
// waits until it has, with the keyboard focus on the area.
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
