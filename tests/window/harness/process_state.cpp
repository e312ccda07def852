/*
 * Reads a process's state from three /proc files and its processor time from its CPU-time clock.
 * main_thread_state needs all three files readable: it takes the state letter from stat, voluntary
 * switches from status and the call number from syscall. waits_for_input classifies that number.
 */
#include "tests/window/harness/process_state.h"

#include <sys/syscall.h>
#include <time.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::optional<std::string> read_text(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<ThreadState> main_thread_state(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  const auto stat = read_text(proc + "/stat");
  const auto status = read_text(proc + "/status");
  const auto syscall = read_text(proc + "/syscall");
  if (!stat || !status || !syscall) return std::nullopt;

  ThreadState result;
  // The state letter follows the command name, which is in parentheses and may hold spaces.
  const auto after_name = stat->rfind(')');
  // The last ')' is used, so a name holding ')' is skipped as well. The letter sits two places on,
  // after a space: "12 (a b) S ..." gives 'S'.
  if (after_name == std::string::npos || after_name + 2 >= stat->size()) return std::nullopt;
  result.state = (*stat)[after_name + 2];

  const auto at = status->find("\nvoluntary_ctxt_switches:");
  // Skips the 25-character key and the one character after it. A missing key leaves -1.
  if (at != std::string::npos) std::istringstream(status->substr(at + 26)) >> result.voluntary_switches;

  // "running" while it runs; otherwise the number of the call it sleeps in, then its arguments.
  std::istringstream call(*syscall);
  long number = -1;
  // A running thread's file starts with "running", so the extraction fails and system_call stays
  // -1.
  if (call >> number) result.system_call = number;
  return result;
}

bool waits_for_input(long system_call) {
  switch (system_call) {
    case SYS_poll:
    case SYS_ppoll:
    case SYS_select:
    case SYS_pselect6:
    case SYS_read:
    case SYS_readv:
    case SYS_recvfrom:
    case SYS_recvmsg:
      return true;
    default:
      return false;
  }
}

std::optional<double> process_cpu_seconds(pid_t pid) {
  clockid_t clock;
  // Fails once the process is gone, giving nothing. The clock counts every thread of the process.
  if (clock_getcpuclockid(pid, &clock) != 0) return std::nullopt;
  timespec now{};
  if (clock_gettime(clock, &now) != 0) return std::nullopt;
  // 2 s and 500000000 ns give 2.5.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
