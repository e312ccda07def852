#pragma once

#include <string_view>

#include "app/web/page_event.h"
#include "frames/pixel_buffer.h"

// The program runs in a worker beside the page that shows it; these are the messages between
// the two (the worker's side of them is app/web/worker.js, the page's app/web/site/page.js).
namespace page_connection {

// Hands the page a copy of a decoded picture, once, under its number; from then on the page is
// only told the number to show.
void hand_picture(int number, const PixelBuffer& pixels);

// Asks the page to show the picture area and waits until it has, with every picture ready to
// draw and the keyboard focus on the area.
void show_area_and_wait();

// Tells the page which picture to draw at its next paint.
void show_picture(int number);

// Lets the worker take in the messages that have reached it (the page's input among them) and
// comes back as soon as they are in: a message round trip, with no timer's clamp.
void take_in_messages();

// The input events taken in and not yet handled.
int pending_events();
PageEvent next_event();

// Tells the page that the program has ended and stops for good: the page ends the worker.
[[noreturn]] void end();

// The fatal run-time error report, on the console and in the page.
void report_fatal_error(std::string_view text);

}  // namespace page_connection
