#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/eyes.h"
#include "tests/harness/hands.h"
#include "tests/harness/seam_link.h"

struct WindowManager;

struct SessionOptions {
  // The time of one count of the pause in the tests' build of the program. Short by default: a
  // pass at the start pace then lasts about 20 ms instead of 2 s. Tests of the pace make it
  // longer, so that the pauses the pointer sets stand well above the rest of a pass.
  std::chrono::nanoseconds count_duration{20};
  // A desktop's window manager to run the program under (X platforms; the Linux program), on a
  // screen of the window's layout, 1024 x 768.
  const WindowManager* window_manager = nullptr;
  // The Linux program's environment: the test's own with these added ("NAME=value") and these
  // taken out (names).
  std::vector<std::string> program_environment{};
  std::vector<std::string> program_environment_removed{};
  // The Linux program's standard error kept for the test (program_errors()) instead of going to
  // the test's own.
  bool keep_program_errors = false;
  // Arguments added to the X server's command line (X platforms): "-extension", "MIT-SHM" for a
  // server that shares no memory with its clients, as a remote display does not.
  std::vector<std::string> x_server_arguments{};
};

// The program under test on one platform, started by that platform's launcher and held at the
// first frame it shows, with the user's hands and eyes on it. Destroying it ends the program and
// everything started for it, whatever state the test left them in.
class PlatformSession {
 public:
  virtual ~PlatformSession() = default;

  virtual Hands& hands() = 0;
  virtual Eyes& eyes() = 0;
  virtual SeamLink& seam() = 0;
  // The program's process: its end, its processor time and memory.
  virtual ChildProcess& program() = 0;

  // The frame the program showed first, and waits at when the session is made.
  int first_frame() const { return first_frame_; }

  // Called before the program is told the word "input": whatever the platform needs so that the
  // program can tell when all the input played has reached it (the marker key on X).
  virtual void end_input() = 0;

  // True once the program's window has gone, waiting at most `timeout`.
  virtual bool window_gone(std::chrono::milliseconds timeout) = 0;

  // How long the program may take to end once told to (Wine takes a while to end a process).
  virtual std::chrono::milliseconds ending_timeout() const { return std::chrono::seconds(10); }

  // True when the program ended by itself, as it should (status 0), within ending_timeout();
  // what happened otherwise in `why`.
  virtual bool ended_well(std::string& why);

  // Processor time the program has used so far, in seconds; its anonymous resident memory, in
  // KiB. Nothing once it is gone.
  virtual std::optional<double> program_cpu_seconds();
  virtual std::optional<long> program_memory_kib();

  // What the program wrote on its standard error, where the session keeps it.
  virtual std::string program_errors() { return {}; }

  // Whether the program's window has a frame with a close button (a page has none).
  virtual bool has_window_frame() const { return true; }

 protected:
  int first_frame_ = -1;
};

// Waits for the program to end; true when it ended by itself with status 0 within `timeout`.
// The reason is written to `why` otherwise.
bool ends_with_status_zero(ChildProcess& program, std::chrono::milliseconds timeout, std::string& why);
