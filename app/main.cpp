// Vemba Kidney: an engine mechanism played from 24 pictures carried inside the program.

#include <future>

#include "animation/fatal_error.h"
#include "animation/pace_counter.h"
#include "animation/vemba_kidney.h"
#include "app/fatal_error_report.h"
#include "app/main_window.h"
#include "app/sdl_video.h"
#include "app/texture_picture.h"
#include "frames/load_picture_holders.h"

int main() {
  try {
    // How fast this machine counts is measured on a second thread, beside the window's
    // creation: on its own processor core the count runs as it will later run alone.
    std::future<PaceCounter> calibration = std::async(std::launch::async, &PaceCounter::calibrated);

    // The window, still hidden, with its 24 holders decoded into pictures ready to show.
    SdlVideo video;
    MainWindow window;
    TexturePictureMaker picture_maker(window.renderer());
    const PictureHolders holders = load_picture_holders(picture_maker);
    const PaceCounter counter = calibration.get();
    VembaKidney vemba(window, holders, counter);
    window.deliver_events_to(vemba);

    // Shown and active: the first activation starts the animation, which never returns. The
    // program ends inside it, on Escape, a double-click or the window's close button.
    window.show_and_wait_for_activation();
    vemba.Form_Activate();
  } catch (const FatalError& error) {
    report_fatal_error(error.what());
    return 1;
  }
}
