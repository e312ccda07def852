// Vemba Kidney: an engine mechanism played from 24 pictures carried inside the program.

#include <exception>
#include <memory>
#include <new>

#include "animation/pace_counter.h"
#include "animation/vemba_kidney.h"
#include "app/count_duration.h"
#include "app/fatal_error_report.h"
#include "app/main_window.h"
#include "frames/load_picture_holders.h"

int main() {
  try {
    // The window, still hidden, then its 24 holders, each with a picture the window made its own
    // (a pixmap in the X server, a DIB section, the page's picture). On a desktop the pictures
    // are decoded on a thread of their own while the window is being created, which mostly waits
    // on the display server, and each is made as soon as its frame is decoded; a browser decodes
    // them itself, beside the program. This machine's counting speed is measured at the first
    // count, once the first picture is up: measuring beside the start-up would hold the first
    // picture back, and the start-up's own work would disturb the measuring.
    const std::unique_ptr<MainWindow> window = MainWindow::create_hidden();
    const PictureHolders holders = load_picture_holders(window->picture_maker());
    const PaceCounterCalibratedAtFirstCount counter(
        [] { return std::make_unique<PaceCounter>(PaceCounter::calibrated(count_duration())); }, count_duration());
    VembaKidney vemba(*window, holders, counter);
    window->deliver_events_to(vemba);

    // Shown and active: the first activation starts the animation, which never returns. The
    // program ends inside it, on Escape, a double-click or the window's close button.
    window->show_and_wait_for_activation();
    vemba.Form_Activate();
  } catch (const std::bad_alloc&) {
    report_fatal_error("out of memory");
  } catch (const std::exception& error) {
    // FatalError from the program's own guards, and whatever the libraries or a thread throw.
    report_fatal_error(error.what());
  } catch (...) {
    report_fatal_error("an unknown fault ended the program");
  }
  return 1;
}
