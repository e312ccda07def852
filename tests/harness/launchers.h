#pragma once

#include <map>
#include <memory>
#include <string>

#include "tests/harness/platform_session.h"

// The launchers, one per platform: each starts the program under test its own way, with the seam
// on its standard streams, and holds it at its first frame.
//
// Which platform a test run meets, and which program it tests, is given at run time: the
// environment variable VEMBA_TEST_PLATFORM names a file of settings, one "name=value" a line,
// that the build writes for each platform (tests/platforms/<platform>.conf in the build tree):
//   platform   linux, wine or browser
//   program    the testing build of the program for that platform (in a browser, the folder of
//              the testing site)
// and under Wine also wine_run (the script that runs a Windows program in a prefix),
// wine_prefixes (the file that lists the test run's prefixes) and windows_frames_dump (the
// Windows program's decoding of the pictures, as a program of its own); in a browser node and
// launcher (the node program that serves the site, opens it and speaks for the program).
class PlatformSettings {
 public:
  // Read from the file VEMBA_TEST_PLATFORM names, once per test process.
  static const PlatformSettings& chosen();

  // The setting, or an error naming it.
  const std::string& operator[](const std::string& name) const;

 private:
  std::map<std::string, std::string> values_;
  std::string file_;
};

// The program on the chosen platform.
std::unique_ptr<PlatformSession> launch_program(const SessionOptions& options);

// Whether the chosen platform's window has a frame with a close button (a page has none).
bool chosen_platform_has_window_frame();

// The browser's program in a page of headless Chromium, through a launcher that speaks for it.
// (The programs on X, the Linux one and the Windows one under Wine, are launched by
// tests/harness/x11/x_launchers.h.)
std::unique_ptr<PlatformSession> launch_browser_program(const SessionOptions& options, const PlatformSettings& settings);
