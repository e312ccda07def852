// The Linux program on an X server with no window manager, as in a kiosk session started with
// xinit: nothing there gives a window the keyboard, so the window takes it itself, and the keys
// act wherever the pointer rests, off the window too.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "tests/harness/cycle_script.h"
#include "tests/harness/x11/program_sessions.h"
#include "tests/harness/x11/x_windows.h"

namespace {

constexpr int kFirstPass = 1;

TEST(KioskKeyboard, KeysActWithThePointerOffTheWindow) {
  LinuxProgramSession session;
  XSession& x = session.x;
  // Where the pointer rests: outside the window, so that the keys cannot reach it by the pointer.
  Window root = None, child = None;
  int pointer_x = 0, pointer_y = 0, window_x = 0, window_y = 0;
  unsigned int buttons = 0;
  XQueryPointer(x.display(), DefaultRootWindow(x.display()), &root, &child, &pointer_x, &pointer_y, &window_x,
                &window_y, &buttons);
  const ClientGeometry client = client_geometry(x.display(), x.window());
  ASSERT_FALSE(pointer_x >= client.x && pointer_x < client.x + client.width && pointer_y >= client.y &&
               pointer_y < client.y + client.height)
      << "the pointer rests on the window, at " << pointer_x << ", " << pointer_y;

  CycleScript script(session, kFirstPass);
  script.run({
      {type("-"), {23, 22}, false, "minus: two frames back, then one per pass"},
      {type("+"), {0, 1}, false, "plus: two frames forward, then one per pass"},
      {type(" "), {}, true, "Space: stops on the frame on screen"},
  });
  session.input.tap(Key::escape);
  EXPECT_FALSE(session.passes.next().has_value()) << "Escape did not end the program in the next pass";
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why;
}

}  // namespace
