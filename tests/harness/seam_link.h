#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "tests/harness/child_process.h"

// The test's end of the seam the testing build of the program offers, on its standard streams,
// one line each way per message. The program says "shown <l>" each time a frame is on screen
// and then waits for the test's word, "go" or "input"; it ends by ending, or by saying "ended"
// or "fatal <report>" (a browser's program, whose page stays). A launcher that speaks for the
// program (the browser's) also answers the test's commands, one line each.
class SeamLink {
 public:
  // The program's standard streams must be piped to this process. Its output is read from now
  // on, beside whatever the test does.
  explicit SeamLink(ChildProcess& program);
  ~SeamLink();
  SeamLink(const SeamLink&) = delete;
  SeamLink& operator=(const SeamLink&) = delete;

  // What the program said next: the frame it showed and now waits at, or nothing once it has
  // ended without a further frame. Throws when it does neither within `timeout`.
  std::optional<int> next_frame(std::chrono::milliseconds timeout);

  // The answer to a command, the next line that is not one of the program's own.
  std::string next_answer(std::chrono::milliseconds timeout);

  // Tells the program (or its launcher) a line; false when it is gone.
  bool send(std::string_view line);

  // The program's report, when it ended by saying "fatal".
  std::optional<std::string> fatal_report() const;
  // Whether it said that it ended ("ended", as a page's program does).
  bool said_ended() const;

 private:
  void read_lines();

  ChildProcess& program_;
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> program_lines_;  // "shown", "ended", "fatal"
  std::deque<std::string> answers_;
  bool closed_ = false;         // the program's output has ended
  bool program_ended_ = false;  // the program said it ended
  bool said_ended_ = false;
  std::optional<std::string> fatal_;
  int stop_reading_[2] = {-1, -1};
  std::thread reader_;
};
