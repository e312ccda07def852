// The program's window as a user sees it: caption, place and size, the picture area's edge, the
// first frames, and the close button.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include "tests/window/harness/first_frame_capture.h"
#include "tests/window/harness/frame_set.h"
#include "tests/window/harness/pass_stepper.h"
#include "tests/window/harness/program_session.h"
#include "tests/window/harness/x_windows.h"

namespace {

using namespace std::chrono_literals;
using namespace window_layout;

TEST(MainWindow, HasTheExactCaptionAndAFixedClientAreaAtTheTopLeft) {
  // Shown and running: finds the window by its exact caption, or throws.
  ProgramSession session({.start = ProgramUnderTest::Start::kShown});
  const Window window = session.program.window();
  EXPECT_EQ(window_caption(session.display(), window), kCaption);
  EXPECT_EQ(std::string(kCaption).size(), 106u);

  const ClientGeometry client = client_geometry(session.display(), window);
  EXPECT_EQ(client.x, kClientX);
  EXPECT_EQ(client.y, kClientY);
  EXPECT_EQ(client.width, kClientWidth);
  EXPECT_EQ(client.height, kClientHeight);

  // Fixed size: the window manager is told it may neither shrink nor grow the window.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(session.display(), window, &hints, &supplied));
  ASSERT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
  EXPECT_EQ(hints.min_width, kClientWidth);
  EXPECT_EQ(hints.max_width, kClientWidth);
  EXPECT_EQ(hints.min_height, kClientHeight);
  EXPECT_EQ(hints.max_height, kClientHeight);
}

TEST(MainWindow, PictureAreaHasASunkenEdgeAroundTheUnscaledFrame) {
  ProgramSession session;
  PassStepper passes(session);
  // Held between two passes, so the edge, the frame and its identity are read from one and the
  // same screen.
  ASSERT_TRUE(passes.run_until_shown(1)) << "Image2 never came on screen";
  const RgbImage client = grab_screen(session.display(), kClientX, kClientY, kClientWidth, kClientHeight);
  // Each edge line is one colour along its length (corners aside).
  auto row_colour = [&](int row) {
    for (int x = 3; x < kClientWidth - 3; ++x) EXPECT_EQ(client.at(x, row), client.at(3, row)) << "row " << row << " x " << x;
    return client.at(3, row);
  };
  auto column_colour = [&](int column) {
    for (int y = 3; y < kClientHeight; ++y) {
      EXPECT_EQ(client.at(column, y), client.at(column, 3)) << "column " << column << " y " << y;
    }
    return client.at(column, 3);
  };
  const Rgb top_outer = row_colour(0), top_inner = row_colour(1);
  const Rgb left_outer = column_colour(0), left_inner = column_colour(1);
  const Rgb right_inner = column_colour(kClientWidth - 2), right_outer = column_colour(kClientWidth - 1);
  // Sunken: shadow above and left, light below and right.
  EXPECT_EQ(top_outer, left_outer);
  EXPECT_EQ(top_inner, left_inner);
  EXPECT_LT(top_outer.luminance(), right_outer.luminance());
  EXPECT_LT(top_inner.luminance(), right_inner.luminance());
  EXPECT_LT(top_inner.luminance(), right_outer.luminance());

  // The frame starts right inside the edge, one picture pixel per screen pixel, and its last
  // visible row is the client area's last row: no bottom edge is visible.
  const auto comparison = session.probe.compare_whole_interior(1);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);
}

TEST(MainWindow, ShowsImage1FirstThenImage2PixelForPixel) {
  ProgramSession session;
  PassStepper passes(session);
  // Image1 stays only while the start-up runs, a few milliseconds: it is caught by letting the
  // program run one round trip to the server at a time.
  const auto first = run_to_first_frame(session, passes.round_trips());
  ASSERT_TRUE(first.has_value()) << "no frame appeared on screen";
  EXPECT_EQ(first->frame, 0) << "the first frame on screen is Image" << first->frame + 1;
  EXPECT_EQ(first->comparison.differing_pixels, 0) << describe(first->comparison);

  // Repaints of Image1 aside, the next frame on screen is Image2.
  std::optional<int> next = 0;
  for (int step = 0; step < 50 && next == 0; ++step) next = passes.next();
  EXPECT_EQ(next, 1) << "Image2 did not follow";
  const auto comparison = session.probe.compare_whole_interior(1);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);
}

TEST(MainWindow, CloseButtonEndsTheProgramWithStatusZero) {
  ProgramSession session;
  {
    PassStepper passes(session);
    ASSERT_TRUE(passes.run_until_shown(1));
  }
  ASSERT_TRUE(request_close(session.display(), session.program.window()))
      << "the window does not take part in WM_DELETE_WINDOW";
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, 10s, why)) << why;
  EXPECT_TRUE(wait_for_window_gone(session.display(), session.program.window(), 5s));
}

}  // namespace
