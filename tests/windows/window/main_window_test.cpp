// The Windows program's window under Wine as a user sees it: caption, frame, place and size of
// the client area, the picture area's sunken edge, the first frames, and the close button. With
// no window manager on the test's X server, Wine draws the frame and title bar itself, as
// Windows does, so the place of the client area is read from the screen.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/x_windows.h"
#include "tests/windows/harness/wine_pass_stepper.h"
#include "tests/windows/harness/windows_frames.h"

namespace {

using namespace std::chrono_literals;
using namespace window_layout;

std::string describe(const WindowsInteriorComparison& comparison) {
  if (comparison.differing_pixels == 0) return "no pixel differs";
  return std::to_string(comparison.differing_pixels) + " pixels differ, the first at frame pixel (" +
         std::to_string(comparison.first_column) + ", " + std::to_string(comparison.first_row) + ")";
}

RgbImage client_area(const WindowsSession& session) {
  return grab_screen(session.display(), kClientX, kClientY, kClientWidth, kClientHeight);
}

TEST(MainWindow, HasTheExactCaptionAndAFixedFrameAroundTheClientArea) {
  WindowsSession session;
  const Window window = session.program.window();
  EXPECT_EQ(window_caption(session.display(), window), kCaption);

  // The whole window, frame and title bar drawn by Wine: the client area is placed by the
  // program, so the frame ends at the client area's right and bottom edges plus its width.
  const ClientGeometry outer = client_geometry(session.display(), window);
  EXPECT_EQ(outer.x, 0) << "a 3 px frame left of the client area at x = 3";
  EXPECT_EQ(outer.x + outer.width - (kClientX + kClientWidth), kClientX) << "the frame is as wide on the right";
  EXPECT_LE(outer.y, kClientY) << "the title bar lies above the client area";

  // Fixed size: the window manager is told it may neither shrink nor grow the window.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(session.display(), window, &hints, &supplied));
  ASSERT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
  EXPECT_EQ(hints.min_width, hints.max_width);
  EXPECT_EQ(hints.min_height, hints.max_height);
  EXPECT_EQ(hints.max_width, outer.width);
  EXPECT_EQ(hints.max_height, outer.height);
}

// The client area lies at (3, 29), 1018 x 736: Picture1's sunken edge starts at its top-left
// corner, the frame picture lies right inside the edge at natural size, pixel for pixel, and
// its last visible row is the client area's last row.
TEST(MainWindow, PictureAreaHasASunkenEdgeAroundTheUnscaledFrame) {
  WindowsSession session;
  WinePassStepper passes(session);
  // Held between two passes, so the edge, the frame and its identity come from one screen.
  ASSERT_TRUE(passes.run_until_shown(1)) << "Image2 never came on screen";
  const RgbImage client = client_area(session);
  auto row_colour = [&](int row) {
    for (int x = 3; x < kClientWidth - 3; ++x) EXPECT_EQ(client.at(x, row), client.at(3, row)) << "row " << row << " x " << x;
    return client.at(3, row);
  };
  auto column_colour = [&](int column) {
    for (int y = 3; y < kClientHeight; ++y) EXPECT_EQ(client.at(column, y), client.at(column, 3)) << "column " << column << " y " << y;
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
  // Outside the client area, one pixel further out: the window's frame, not the edge.
  const RgbImage around = grab_screen(session.display(), kClientX - 1, kClientY + 10, kClientWidth + 2, kClientHeight);
  EXPECT_NE(around.at(0, 100), left_outer) << "the edge does not start at x = 3";
  EXPECT_NE(around.at(kClientWidth + 1, 100), right_outer) << "the edge does not end at x = 1020";

  const auto comparison = compare_interior_with_windows_frame(client, 1);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);
  // Below the client area lies the frame, not more of the picture.
  const RgbImage below = grab_screen(session.display(), kClientX + kEdge, kClientY + kClientHeight, kVisibleFrameColumns, 1);
  long picture_pixels = 0;
  for (int column = 0; column < kVisibleFrameColumns; ++column) {
    picture_pixels += below.at(column, 0) == windows_frame(1).at(column, kVisibleFrameRows) ? 1 : 0;
  }
  EXPECT_LT(picture_pixels, kVisibleFrameColumns / 2) << "the picture goes on below the client area";
}

TEST(MainWindow, ShowsImage1FirstThenImage2PixelForPixel) {
  WindowsSession session({.start = WineProgram::Start::kHeldAtWindowCreation});
  WinePassStepper passes(session);
  passes.run_until_window_shown();
  // Held from the window's creation, every drawing that reaches the screen is seen: Image1 stays
  // only while the start-up runs.
  std::optional<int> first;
  for (int pass = 0; pass < 20 && !first; ++pass) first = passes.next();
  ASSERT_TRUE(first.has_value()) << "no frame appeared on screen";
  EXPECT_EQ(*first, 0) << "the first frame on screen is Image" << *first + 1;
  auto comparison = compare_interior_with_windows_frame(client_area(session), 0);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);

  // Repaints of Image1 aside, the next frame on screen is Image2.
  std::optional<int> next = 0;
  for (int pass = 0; pass < 50 && next == 0; ++pass) next = passes.next();
  EXPECT_EQ(next, 1) << "Image2 did not follow";
  comparison = compare_interior_with_windows_frame(client_area(session), 1);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);
}

// The close button ends the program with status 0: asked by the desktop (WM_DELETE_WINDOW, as a
// window manager's close button does) and clicked on the title bar that Wine draws.
TEST(MainWindow, CloseButtonEndsTheProgramWithStatusZero) {
  for (const bool clicked : {false, true}) {
    SCOPED_TRACE(clicked ? "the title bar's close button clicked" : "closed through the desktop");
    WindowsSession session;
    {
      WinePassStepper passes(session);
      ASSERT_TRUE(passes.run_until_shown(1));
    }
    const Window window = session.program.window();
    if (clicked) {
      // The right-most button of the title bar, inside the 3 px frame, half a button down.
      const ClientGeometry outer = client_geometry(session.display(), window);
      session.input.move_to(outer.x + outer.width - 3 - 8, outer.y + 3 + 9);
      session.input.click(Button1);
      session.input.sync();
    } else {
      ASSERT_TRUE(request_close(session.display(), window)) << "the window does not take part in WM_DELETE_WINDOW";
    }
    std::string why;
    EXPECT_TRUE(ends_with_status_zero(session.program, 20s, why)) << why;
    EXPECT_TRUE(wait_for_window_gone(session.display(), window, 5s));
  }
}

}  // namespace
