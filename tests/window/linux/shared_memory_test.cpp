// The pictures' memory and the X server. On this machine's display the server makes the
// pictures' pixmaps over the memory they were decoded into, shared with it: 75.5 MB that must go
// with the program however it ends, or every run would leave them behind. A display that shares
// no memory with the program, as one on another machine does not, gets the pictures as plain
// image requests instead, and the frames on screen are the same, pixel for pixel.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/harness/process_figures.h"
#include "tests/harness/x11/program_sessions.h"

namespace {

constexpr long kFrameMemoryBytes = 24L * 1024 * 768 * 4;

TEST(SharedPictureMemory, GoesWithTheProgramEvenWhenItIsKilled) {
  LinuxProgramSession session;
  ASSERT_TRUE(session.passes.run_until_shown(1));
  const pid_t program = session.x.program().pid();
  const std::vector<SharedSegment> segments = shared_segments_made_by(program);
  ASSERT_EQ(segments.size(), 1U) << "the program holds its pictures in no segment, or in more than one";
  EXPECT_EQ(segments[0].bytes, kFrameMemoryBytes);
  // SHM_DEST: marked to go once nothing maps it, so that no way of ending can leave it behind.
  EXPECT_TRUE(segments[0].marked_for_removal) << "the segment is not marked for removal";

  // Killed, the program frees nothing itself; its X server lets go of the pixmaps as it sees the
  // connection closed, in its own time.
  ASSERT_EQ(kill(program, SIGKILL), 0);
  ASSERT_TRUE(session.x.program().wait_for_exit(std::chrono::seconds(30)).has_value());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!shared_segments_made_by(program).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(shared_segments_made_by(program).empty()) << "the pictures' memory outlived the program";
}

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
