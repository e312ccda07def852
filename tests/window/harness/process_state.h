#pragma once

#include <sys/types.h>

#include <optional>

// What the kernel says of a process's main thread, from /proc/<pid>: the thread the program runs
// its window on.
struct ThreadState {
  char state = '?';                // 'R' running or runnable, 'S' sleeping, 'T' stopped, 'Z'...
  long system_call = -1;           // the call it sleeps in, when it sleeps in one; -1 otherwise
  long voluntary_switches = -1;    // times it gave up the processor of its own accord
};
std::optional<ThreadState> main_thread_state(pid_t pid);

// Whether that system call waits for a descriptor to have data (poll, select, read, recvmsg...):
// where the X library waits for the server's answer.
bool waits_for_input(long system_call);

// Processor time the whole process has used so far, in seconds; nothing once it is gone.
std::optional<double> process_cpu_seconds(pid_t pid);
