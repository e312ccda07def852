/*
 * Reads the platform settings named by VEMBA_TEST_PLATFORM once per process, then launches the
 * program with the launcher that the "platform" setting picks.
 */
#include "tests/harness/launchers.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/harness/x11/x_launchers.h"

const PlatformSettings& PlatformSettings::chosen() {
  // The lambda runs once inside a function-local static. If it throws, the static stays unbuilt
  // and a later call reads again.
  static const PlatformSettings settings = [] {
    const char* file = std::getenv("VEMBA_TEST_PLATFORM");
    if (file == nullptr || *file == '\0') {
      throw std::runtime_error("VEMBA_TEST_PLATFORM names no platform settings (ctest sets it; by hand, set it to "
                               "one of the files in tests/platforms/ of the build folder)");
    }
    PlatformSettings read;
    read.file_ = file;
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error(std::string("cannot read the platform settings ") + file);
    for (std::string line; std::getline(lines, line);) {
      const auto equals = line.find('=');
      // Empty lines, '#' lines and lines without '=' are skipped. A line splits at its first '=',
      // so "a=b=c" sets a to "b=c", and a later line for the same name overwrites an earlier one.
      if (line.empty() || line.front() == '#' || equals == std::string::npos) continue;
      read.values_[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return read;
  }();
  return settings;
}

const std::string& PlatformSettings::operator[](const std::string& name) const {
  const auto found = values_.find(name);
  // An empty value is refused just as a missing one.
  if (found == values_.end() || found->second.empty()) throw std::runtime_error(file_ + " gives no " + name);
  return found->second;
}

std::unique_ptr<PlatformSession> launch_program(const SessionOptions& options) {
  const PlatformSettings& settings = PlatformSettings::chosen();
  const std::string& platform = settings["platform"];
  // Linux and Wine both run on an X server, so both go to the X launcher.
  if (platform == "linux" || platform == "wine") return launch_x_program(options, {});
  if (platform == "browser") return launch_browser_program(options, settings);
  throw std::runtime_error("no launcher for the platform \"" + platform + "\"");
}

// Any platform but "browser" counts as framed; a missing platform setting throws.
bool chosen_platform_has_window_frame() { return PlatformSettings::chosen()["platform"] != "browser"; }
