#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "tests/windows/harness/wine_program.h"
#include "tests/window/harness/xvfb_session.h"

// Lets a Windows program under Wine run one round trip to the X server at a time, whatever the
// load on the machine: the Wine form of the Linux harness's RoundTripStepper.
//
// Two things differ under Wine. Its X driver sends a window's pixels without waiting for an
// answer, so a pass makes no round trip of its own: the program is started with its X requests
// made synchronous (Wine's "synchronous" debug channel, see WindowsSession), so each one waits
// for the server's answer. And it keeps several connections to the server (one for drawing, one
// per thread with windows), so the stepper finds the one the program's main thread waits on.
//
// Between two steps the program is stopped right after the server carried out everything it had
// sent, up to the request it waits on, whose answer lies unread in its connection: the screen
// shows all that the program drew, and input played now reaches the program behind that answer.
class WineRoundTripStepper {
 public:
  WineRoundTripStepper(XvfbSession& server, WineProgram& program);
  // Lets the program run freely again.
  ~WineRoundTripStepper();
  WineRoundTripStepper(const WineRoundTripStepper&) = delete;
  WineRoundTripStepper& operator=(const WineRoundTripStepper&) = delete;

  enum class Step { kAnswered, kEnded };
  // One round trip. Throws when the program neither waits on the server nor ends within `timeout`.
  Step step(std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // Lets the program run on by itself; the next step stops it again.
  void release();

  // For failure messages and logs: where the program's main thread waits now.
  std::string where() { return describe_main_thread(); }

 private:
  // The program's descriptor of the X connection its main thread now waits on for an answer that
  // has not come: nothing when it runs, or waits for something else.
  std::optional<int> waiting_connection();
  std::optional<int> blocked_on_server();
  // Bytes the server has sent on that connection that the program has not read yet.
  int unread_bytes(int program_descriptor);
  // Our copy of one of the program's descriptors when it is a connection to our server.
  std::optional<int> x_connection(int program_descriptor);
  void wait_until_stopped(std::chrono::steady_clock::time_point deadline);
  // For failure messages: where the program's main thread is.
  std::string describe_main_thread();
  void forget_connections();

  XvfbSession& server_;
  WineProgram& program_;
  int pidfd_ = -1;
  // Copies of the program's descriptors that are connections to our server, by its number.
  std::map<int, int> connections_;
};
