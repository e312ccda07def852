// The program's window as a user sees it on every platform: the caption, the picture area's
// sunken edge around the unscaled frame, and the first frames.
#include <gtest/gtest.h>

#include "tests/harness/session.h"
#include "tests/harness/sunken_edge.h"
#include "tests/harness/window_layout.h"

namespace {

TEST(MainWindow, HasTheExactCaption) {
  Session session;
  const std::string caption = session.screen.caption();
  EXPECT_EQ(caption, window_layout::kCaption);
  // Runs of spaces are part of it.
  EXPECT_EQ(caption.size(), 106u);
}

TEST(MainWindow, PictureAreaHasASunkenEdgeAroundTheUnscaledFrame) {
  Session session;
  // Waiting between two passes, so the edge, the frame and its identity are read from one and the
  // same screen.
  ASSERT_TRUE(session.passes.run_until_shown(1)) << "Image2 was never shown";
  EXPECT_TRUE(has_sunken_edge(session.screen.client_area()));
  // The frame starts right inside the edge, one picture pixel per screen pixel, and its last
  // visible row is the client area's last row: no bottom edge is visible.
  const InteriorComparison comparison = session.screen.compare_interior(1);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);
}

TEST(MainWindow, ShowsImage1FirstThenImage2PixelForPixel) {
  Session session;
  // Image1 stays only while the start-up fills the frame table; the program waits with it shown.
  ASSERT_EQ(session.passes.shown(), 0) << "the first frame shown is Image" << session.passes.shown() + 1;
  InteriorComparison comparison = session.screen.compare_interior(0);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);

  EXPECT_EQ(session.passes.next(), 1) << "Image2 did not follow";
  comparison = session.screen.compare_interior(1);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);
}

}  // namespace
