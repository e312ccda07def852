// Started where no display can be reached, the program ends at once with the fatal run-time error
// report and status 1, instead of drawing off screen where nobody could see or close it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status = -1;
  std::string errors;
};

// Runs the program with its standard error captured; its standard output is dropped.
Outcome run_without_display(const std::string& display_setting) {
  const std::string command = "env -u WAYLAND_DISPLAY -u DISPLAY " + display_setting + " XDG_RUNTIME_DIR=/nonexistent '" +
                              VEMBA_PROGRAM_PATH + "' 2>&1 >/dev/null";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.errors += buffer;
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(NoDisplay, EndsWithTheFatalErrorReportAndStatusOne) {
  // No display named at all, and one named where no server listens; a Wayland compositor named
  // beside changes nothing: the program needs X11. Each report says why in plain words.
  struct Case {
    std::string setting;
    std::string cause;
  };
  const Case cases[] = {
      {"", "no X display is named (DISPLAY is not set)"},
      {"DISPLAY=:987", "no X display is reachable at DISPLAY=:987"},
      {"WAYLAND_DISPLAY=wayland-0", "no X display is named (DISPLAY is not set)"},
      {"DISPLAY=:987 WAYLAND_DISPLAY=wayland-0", "no X display is reachable at DISPLAY=:987"},
  };
  for (const Case& with : cases) {
    SCOPED_TRACE(with.setting.empty() ? "DISPLAY unset" : with.setting);
    const Outcome outcome = run_without_display(with.setting);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("vemba-kidney: Run-time error: cannot open the display: " + with.cause), std::string::npos)
        << outcome.errors;
  }
}

}  // namespace
