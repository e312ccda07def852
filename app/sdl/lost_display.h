#pragma once

// From now on, a lost connection to the display server (the X server or the desktop's compositor
// ended, or the connection was cut) ends the program with the fatal run-time error report and
// status 1, in place of Xlib's own message and exit.
void report_lost_display_as_fatal();
