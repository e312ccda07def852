/*
 * Scans /proc/<pid>/status for the RssAnon line and parses the number after its 8-character label.
 * An unreadable file or a missing line gives nothing.
 */
#include "tests/window/harness/process_memory.h"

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
