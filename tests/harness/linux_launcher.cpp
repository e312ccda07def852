// The Linux program on an Xvfb of the session's own.
#include <string>

#include "tests/harness/frame_set.h"
#include "tests/harness/launchers.h"
#include "tests/harness/x_session.h"

namespace {

// Generous: the program decodes 24 pictures before it shows its window, on a machine that may be
// running other tests at the same time.
constexpr auto kFirstFrameTimeout = std::chrono::seconds(60);

class LinuxSession : public XSession {
 public:
  LinuxSession(const SessionOptions& options, const PlatformSettings& settings) : XSession(options) {
    start_program({settings["program"]},
                  {"VEMBA_TEST_COUNT_NANOSECONDS=" + std::to_string(options.count_duration.count()),
                   // No session bus: without one the toolkit would have a bus started for it
                   // through the X server, by a helper that outlives the program.
                   "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vemba-test-bus"},
                  kFirstFrameTimeout);
  }

 protected:
  // libjpeg-turbo's decoding, as the program's own.
  const FrameSet& reference_frames() override { return program_frames(); }
};

}  // namespace

std::unique_ptr<PlatformSession> launch_linux_program(const SessionOptions& options, const PlatformSettings& settings) {
  return std::make_unique<LinuxSession>(options, settings);
}
