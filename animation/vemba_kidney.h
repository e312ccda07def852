#pragma once

#include <cstdint>

#include "animation/field.h"
#include "animation/picture_area_handlers.h"
#include "animation/window_services.h"
#include "frames/frame_table.h"
#include "frames/picture_holders.h"

class PaceCounter;

// The main window's state and handlers. Each platform's window (app/) delivers its events to the
// handlers below; the handlers reach the window only through WindowServices.
//
// The animation state is a set of public fields with the short names the design gives them:
//   k    pause length (counts per pause, minus one)
//   l    index of the frame to show, 0..23
//   m    backward-running flag        mm   forward-running flag
//   n    pending request, or the run state when none is pending
//   m1, mm1, n1   m, mm, n as they were when manual mode was switched on
//   nm   manual mode, 1 on / 0 off     yyy  pointer Y of the last move seen in manual mode
class VembaKidney final : public PictureAreaHandlers {
 public:
  VembaKidney(WindowServices& window, const PictureHolders& holders, const PaceCounter& counter);

  Field k, l, m, mm, n, m1, mm1, n1, nm, yyy;
  FrameTable pic;

  // First activation: fills pic, shows the first frame, then loops for ever.
  [[noreturn]] void Form_Activate();

  // Input handlers of the picture area (input/). Arguments are passed by reference and
  // never changed.
  void Picture1_KeyPress(const std::int16_t& KeyAscii) override;
  void Picture1_MouseMove(const std::int16_t& Button, const std::int16_t& Shift, const float& X,
                          const float& Y) override;
  void Picture1_Click() override;
  [[noreturn]] void Picture1_DblClick() override;

 private:
  void pause();

  WindowServices& window_;
  const PictureHolders& holders_;
  const PaceCounter& counter_;
};
