#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The program's own end of its connection to our X server, borrowed from the running program, so
// that the harness can tell whether an answer of the server has reached the program and waits
// there unread. Needs the right to look into the program (it is our child).
class ProgramConnection {
 public:
  // Finds the connection to the server of `display_name` (":N"); throws when there is none.
  ProgramConnection(pid_t pid, const std::string& display_name);
  ~ProgramConnection();
  ProgramConnection(const ProgramConnection&) = delete;
  ProgramConnection& operator=(const ProgramConnection&) = delete;

  // Bytes the server has sent the program that it has not read yet.
  int unread_bytes() const;

  // The kinds of the events among them (KeyPress, MotionNotify...), in order; answers to requests
  // are left out.
  std::vector<int> unread_event_kinds() const;

 private:
  int descriptor_ = -1;
};
