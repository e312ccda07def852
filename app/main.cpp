// Vemba Kidney: an engine mechanism played from 24 pictures carried inside the program.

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
    // Measure how fast this machine counts before anything else competes for it.
    const PaceCounter counter = PaceCounter::calibrated();

    // The window, still hidden, with its 24 holders decoded into pictures ready to show.
    SdlVideo video;
    MainWindow window;
    TexturePictureMaker picture_maker(window.renderer());
    const PictureHolders holders = load_picture_holders(picture_maker);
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
