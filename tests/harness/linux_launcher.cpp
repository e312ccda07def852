// The Linux program on an Xvfb of the session's own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/harness/frame_set.h"
#include "tests/harness/launchers.h"
#include "tests/harness/x_session.h"

namespace {

// Generous: the program decodes 24 pictures before it shows its window, on a machine that may be
// running other tests at the same time.
constexpr auto kFirstFrameTimeout = std::chrono::seconds(60);

// A file of the session's own for the program's standard error, removed with the session.
std::string make_errors_file() {
  char path[] = "/tmp/vemba-program-errors-XXXXXX";
  const int descriptor = mkstemp(path);
  if (descriptor < 0) throw std::runtime_error("cannot make a file for the program's standard error");
  close(descriptor);
  return path;
}

class LinuxSession : public XSession {
 public:
  LinuxSession(const SessionOptions& options, const PlatformSettings& settings)
      : XSession(options), errors_file_(options.keep_program_errors ? make_errors_file() : std::string()) {
    std::vector<std::string> environment = options.program_environment;
    environment.push_back("VEMBA_TEST_COUNT_NANOSECONDS=" + std::to_string(options.count_duration.count()));
    start_program({settings["program"]}, environment, kFirstFrameTimeout, options.program_environment_removed,
                  errors_file_);
  }

  ~LinuxSession() override {
    end_program_and_server();
    if (!errors_file_.empty()) std::filesystem::remove(errors_file_);
  }

  std::string program_errors() override {
    std::ifstream file(errors_file_);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 protected:
  // libjpeg-turbo's decoding, as the program's own.
  const FrameSet& reference_frames() override { return program_frames(); }

 private:
  std::string errors_file_;
};

}  // namespace

std::unique_ptr<PlatformSession> launch_linux_program(const SessionOptions& options, const PlatformSettings& settings) {
  return std::make_unique<LinuxSession>(options, settings);
}
