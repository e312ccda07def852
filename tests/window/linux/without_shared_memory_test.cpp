// A display that shares no memory with the program, as one on another machine does not: the
// pictures reach the X server as plain image requests instead, and the frames on screen are the
// same, pixel for pixel.
#include <gtest/gtest.h>

#include "tests/harness/x11/program_sessions.h"

namespace {

TEST(WithoutSharedMemory, FramesAreThePicturesPixelForPixel) {
  LinuxProgramSession session({}, {}, {.arguments = {"-extension", "MIT-SHM"}});
  int opcode = 0, event = 0, error = 0;
  ASSERT_FALSE(XQueryExtension(session.x.display(), "MIT-SHM", &opcode, &event, &error))
      << "the X server shares memory all the same";

  ASSERT_EQ(session.passes.shown(), 0);
  InteriorComparison comparison = session.screen.compare_interior(0);
  EXPECT_EQ(comparison.differing_pixels, 0) << describe(comparison);
  for (int frame = 1; frame <= 3; ++frame) {
    ASSERT_EQ(session.passes.next(), frame);
    comparison = session.screen.compare_interior(frame);
    EXPECT_EQ(comparison.differing_pixels, 0) << "Image" << frame + 1 << ": " << describe(comparison);
  }
}

}  // namespace
