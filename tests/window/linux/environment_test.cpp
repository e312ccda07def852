// What the program's environment may hold on a desktop it was never tried on, and the program
// still runs on the X server the test gives it, and ends without leaving anything behind.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/x11/program_sessions.h"

namespace {

// Ends the program by Escape, as the user would; true when it ended with status 0.
testing::AssertionResult ends_on_escape(Session& session) {
  session.input.tap(Key::escape);
  if (const auto shown = session.passes.next()) return testing::AssertionFailure() << "Escape did not end it: frame " << *shown;
  std::string why;
  if (!session.ended_with_status_zero(why)) return testing::AssertionFailure() << why;
  return testing::AssertionSuccess();
}

// A Wayland desktop's environment: a compositor named, the session's type, toolkits told to draw
// on Wayland. The program draws through X11 whatever it says (the test's X server here, as
// XWayland on a Wayland desktop).
struct WaylandEnvironment {
  const char* name;
  std::vector<std::string> variables;
};
class WaylandDesktop : public testing::TestWithParam<WaylandEnvironment> {};

TEST_P(WaylandDesktop, LeavesTheProgramOnTheXServer) {
  LinuxProgramSession session({.environment = GetParam().variables});
  ASSERT_TRUE(session.passes.run_until_shown(2));
  EXPECT_EQ(session.screen.frame(), 2) << "the window on the test's X server does not show the cycle";
  EXPECT_TRUE(ends_on_escape(session));
}

INSTANTIATE_TEST_SUITE_P(
    SessionAndToolkits, WaylandDesktop,
    testing::Values(WaylandEnvironment{"WaylandSession", {"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}},
                    WaylandEnvironment{"ToolkitsOnWayland", {"GDK_BACKEND=wayland", "QT_QPA_PLATFORM=wayland",
                                                             "CLUTTER_BACKEND=wayland", "XDG_SESSION_TYPE=wayland"}}),
    [](const testing::TestParamInfo<WaylandEnvironment>& info) { return std::string(info.param.name); });

// An ssh -X session, a bare X server, a kiosk: no session bus named, and none where a user's bus
// would be. Nothing the program started may outlive it (a bus started for it would, until the X
// server ends).
TEST(NoSessionBus, NothingOfTheProgramsSessionOutlivesIt) {
  char folder[] = "/tmp/vemba-runtime-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string runtime_folder = folder;
  std::vector<pid_t> left;
  {
    LinuxProgramSession session({.environment = {"XDG_RUNTIME_DIR=" + runtime_folder},
                                 .environment_removed = {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"}});
    ASSERT_TRUE(session.passes.run_until_shown(2));
    ASSERT_TRUE(ends_on_escape(session));
    // The program has ended: whatever is left in its session, it left.
    left = processes_in_session(session.x.program().pid());
    std::string seen;
    for (pid_t pid : left) seen += "\n  " + describe_process(pid);
    EXPECT_TRUE(left.empty()) << "still running after the program ended:" << seen;
  }
  // Nothing else would end them (a bus daemon leaves the session, but ends with its X server).
  for (pid_t pid : left) kill(pid, SIGKILL);
  std::filesystem::remove_all(runtime_folder);
}

}  // namespace
