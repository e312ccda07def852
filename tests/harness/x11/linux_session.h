#pragma once

#include <string>
#include <vector>

#include "tests/harness/x11/x_session.h"

// What only the Linux program's tests ask for.
struct LinuxProgramOptions {
  // The program's environment: the test's own with these added ("NAME=value") and these taken
  // out (names).
  std::vector<std::string> environment{};
  std::vector<std::string> environment_removed{};
  // The program's standard error kept for the test (errors()) instead of going to the test's own.
  bool keep_errors = false;
};

// The Linux program on an Xvfb of the session's own.
class LinuxSession : public XSession {
 public:
  LinuxSession(const SessionOptions& options, const XServerOptions& x_options, const LinuxProgramOptions& linux_options,
               const std::string& program);
  ~LinuxSession() override;

  // What the program wrote on its standard error, when the options kept it.
  std::string errors();

 protected:
  const FrameSet& reference_frames() override;

 private:
  std::string errors_file_;
};
