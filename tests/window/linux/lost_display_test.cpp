// The display server ends under the running program (the X server or the desktop's compositor
// ends): the program ends with its own fatal report and status 1 in the pass it is in, as for
// every other fatal fault, not with Xlib's message.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/x11/program_sessions.h"

namespace {

TEST(LostDisplay, EndsWithTheFatalReportAndStatusOneInThePassItIsIn) {
  LinuxProgramSession session({.keep_errors = true});
  ASSERT_TRUE(session.passes.run_until_shown(1));
  // While the program waits at frame 1, its X server ends.
  session.x.server().stop();

  EXPECT_FALSE(session.passes.next().has_value()) << "the program showed another frame without its display";
  const auto status = session.x.program().wait_for_exit(std::chrono::seconds(10));
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  EXPECT_EQ(describe_wait_status(*status), "exited with status 1");
  const std::string errors = session.x.errors();
  EXPECT_NE(errors.find("vemba-kidney: Run-time error: the connection to the display server was lost"), std::string::npos)
      << errors;
  EXPECT_EQ(errors.find("X connection to"), std::string::npos) << "Xlib's own message: " << errors;
}

}  // namespace
