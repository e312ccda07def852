#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "tests/window/harness/program_connection.h"
#include "tests/window/harness/program_under_test.h"

// Lets the program run one round trip to the X server at a time, whatever the load on the machine.
//
// Between two steps the program is stopped (SIGSTOP) right after the server carried out everything
// it had sent, up to the request it waits on, whose answer lies unread in its connection: the screen
// shows all that the program drew, and input played now reaches the program behind that answer,
// in the next round of events it fetches.
//
// A step holds the server for the harness's connection alone and lets the program go on. It runs
// until it waits for an answer that the held server cannot give (asleep on its connection, nothing
// unread there), is stopped there, and the server is let go, which carries out its requests and
// answers. In the animation's loop the only request that waits for an answer is the present of each
// pass, so there a step is a pass.
class RoundTripStepper {
 public:
  // The program must be connected to the server of `server` by the first step.
  RoundTripStepper(XvfbSession& server, ProgramUnderTest& program);
  // Lets the program run freely again.
  ~RoundTripStepper();
  RoundTripStepper(const RoundTripStepper&) = delete;
  RoundTripStepper& operator=(const RoundTripStepper&) = delete;

  enum class Step { kAnswered, kEnded };
  // One round trip. Throws when the program neither waits on the server nor ends within `timeout`
  // (it hangs, or counts a pause far longer than the test meant).
  Step step(std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // Lets the program run on by itself; the next step stops it again.
  void release();

  // Bytes the server has sent the held program that it has not read yet: the answer it waits on,
  // and any events that came since. Only while the program is held.
  int unread_bytes() const { return connection_ ? connection_->unread_bytes() : 0; }
  std::vector<int> unread_event_kinds() const { return connection_ ? connection_->unread_event_kinds() : std::vector<int>{}; }

  // The program's connection is borrowed only from one step to the next release or end: a borrowed
  // connection stays open, and with it the program's window, after the program is gone.

 private:
  bool blocked_on_server();
  void wait_until_stopped();

  XvfbSession& server_;
  ProgramUnderTest& program_;
  std::optional<ProgramConnection> connection_;
};
