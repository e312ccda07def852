// Vemba Kidney: an engine mechanism played from 24 pictures carried inside the program.

#include <future>

#include "animation/fatal_error.h"
#include "animation/pace_counter.h"
#include "animation/vemba_kidney.h"
#include "app/fatal_error_report.h"
#include "app/main_window.h"
#include "app/sdl_video.h"
#include "app/surface_picture.h"
#include "frames/decoded_frames.h"
#include "frames/load_picture_holders.h"

int main() {
  try {
    // The pictures are decoded, and this machine's counting speed measured, on threads of their
    // own while the window is being created, which mostly waits on the display server.
    DecodedFrames frames;
    std::future<PaceCounter> calibration = std::async(std::launch::async, &PaceCounter::calibrated);

    // The window, still hidden, then its 24 holders over the decoded pictures.
    SdlVideo video;
    MainWindow window;
    frames.finish();
    SurfacePictureMaker picture_maker;
    const PictureHolders holders = load_picture_holders(frames, picture_maker);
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
