#include "tests/harness/process_figures.h"

#include <time.h>

#include <fstream>
#include <sstream>
#include <string>

std::optional<long> anonymous_resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("RssAnon:", 0) != 0) continue;
    std::istringstream fields(line.substr(8));
    long kib = 0;
    if (fields >> kib) return kib;
  }
  return std::nullopt;
}

std::optional<double> process_cpu_seconds(pid_t pid) {
  clockid_t clock;
  if (clock_getcpuclockid(pid, &clock) != 0) return std::nullopt;
  timespec now{};
  if (clock_gettime(clock, &now) != 0) return std::nullopt;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
