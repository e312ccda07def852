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
#include "tests/harness/x11/x_launchers.h"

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

}  // namespace

LinuxSession::LinuxSession(const SessionOptions& options, const XServerOptions& x_options,
                           const LinuxProgramOptions& linux_options, const std::string& program)
    : XSession(x_options), errors_file_(linux_options.keep_errors ? make_errors_file() : std::string()) {
  std::vector<std::string> environment = linux_options.environment;
  environment.push_back("VEMBA_TEST_COUNT_NANOSECONDS=" + std::to_string(options.count_duration.count()));
  start_program({program}, environment, kFirstFrameTimeout, linux_options.environment_removed, errors_file_);
}

LinuxSession::~LinuxSession() {
  end_program_and_server();
  if (!errors_file_.empty()) std::filesystem::remove(errors_file_);
}

std::string LinuxSession::errors() {
  std::ifstream file(errors_file_);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// libjpeg-turbo's decoding, as the program's own.
const FrameSet& LinuxSession::reference_frames() { return program_frames(); }

std::unique_ptr<LinuxSession> launch_linux_program(const SessionOptions& options, const XServerOptions& x_options,
                                                   const LinuxProgramOptions& linux_options) {
  const PlatformSettings& settings = PlatformSettings::chosen();
  if (settings["platform"] != "linux") throw std::runtime_error("a test of the Linux program on " + settings["platform"]);
  return std::make_unique<LinuxSession>(options, x_options, linux_options, settings["program"]);
}

std::unique_ptr<XSession> launch_x_program(const SessionOptions& options, const XServerOptions& x_options) {
  const std::string& platform = PlatformSettings::chosen()["platform"];
  if (platform == "linux") return launch_linux_program(options, x_options, {});
  if (platform == "wine") return launch_wine_program(options, x_options);
  throw std::runtime_error("a test of the program on X on " + platform);
}
