#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "tests/harness/child_process.h"

// The test's end of the seam the testing build of the program offers (tests/seam): on the
// program's standard streams, the program says "shown <l>" each time a frame is on screen and
// then waits for a word from the test, "go" or "input". One line each way per message.
class SeamLink {
 public:
  // The program's standard streams must be piped to this process.
  explicit SeamLink(ChildProcess& program);

  // What the program said next: the frame it showed and now waits at, or nothing once it has
  // ended without a further frame. Throws when it does neither within `timeout`, or says
  // something else.
  std::optional<int> next_frame(std::chrono::milliseconds timeout);

  // Tells the program to go on; false when it is gone.
  bool send(std::string_view word);

  // Everything the program wrote to its standard output besides the seam's lines, for messages.
  const std::string& stray_output() const { return stray_; }

 private:
  std::optional<std::string> next_line(std::chrono::milliseconds timeout);

  ChildProcess& program_;
  std::string buffered_;
  std::string stray_;
  bool closed_ = false;
};
