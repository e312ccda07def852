// The Linux program's window on an X server without a window manager: its client area placed and
// sized as laid out, and fixed in size.
#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include "tests/harness/window_layout.h"
#include "tests/harness/x11/program_sessions.h"
#include "tests/harness/x11/x_windows.h"

namespace {

using namespace window_layout;

TEST(WindowPlace, FixedClientAreaAtTheTopLeft) {
  LinuxProgramSession session;
  XSession& x = session.x;
  const ClientGeometry client = client_geometry(x.display(), x.window());
  EXPECT_EQ(client.x, kClientX);
  EXPECT_EQ(client.y, kClientY);
  EXPECT_EQ(client.width, kClientWidth);
  EXPECT_EQ(client.height, kClientHeight);

  // Fixed size: the window manager is told it may neither shrink nor grow the window.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(x.display(), x.window(), &hints, &supplied));
  ASSERT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
  EXPECT_EQ(hints.min_width, kClientWidth);
  EXPECT_EQ(hints.max_width, kClientWidth);
  EXPECT_EQ(hints.min_height, kClientHeight);
  EXPECT_EQ(hints.max_height, kClientHeight);
}

}  // namespace
