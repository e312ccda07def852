/*
 * Reads what the kernel keeps about a running process: its anonymous resident memory from its
 * /proc status file, the System V shared segments it created from the system-wide table, and its
 * processor time through its CPU-time clock. Each gives nothing, or an empty list, when the source
 * cannot be read or holds no matching entry.
 */
#include "tests/harness/process_figures.h"

#include <time.h>

#include <fstream>
#include <sstream>
#include <string>

std::optional<long> anonymous_resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // Only the line that begins "RssAnon:" counts. Its eight-character prefix is cut off before
    // the number is read, so "RssAnon:   1234 kB" gives 1234.
    if (line.rfind("RssAnon:", 0) != 0) continue;
    std::istringstream fields(line.substr(8));
    long kib = 0;
    if (fields >> kib) return kib;
  }
  return std::nullopt;
}

std::vector<SharedSegment> shared_segments_made_by(pid_t creator) {
  std::ifstream table("/proc/sysvipc/shm");
  std::string line;
  std::getline(table, line);  // the column names
  std::vector<SharedSegment> segments;
  while (std::getline(table, line)) {
    // key shmid perms size cpid lpid nattch uid gid cuid cgid atime dtime ctime rss swap
    std::istringstream fields(line);
    long key = 0, id = 0, bytes = 0, lpid = 0, attached = 0, uid = 0, gid = 0, cuid = 0, cgid = 0;
    long atime = 0, dtime = 0, ctime = 0, resident = 0;
    unsigned perms = 0;
    pid_t cpid = 0;
    // The permissions column is octal, so the stream switches to octal for it and back to decimal
    // for the rest. A row that fails to parse leaves the stream failed and is skipped.
    fields >> key >> id >> std::oct >> perms >> std::dec >> bytes >> cpid >> lpid >> attached >> uid >> gid >> cuid >>
        cgid >> atime >> dtime >> ctime >> resident;
    if (fields && cpid == creator) segments.push_back({bytes, resident, (perms & 01000U) != 0});
  }
  return segments;
}

std::optional<double> process_cpu_seconds(pid_t pid) {
  clockid_t clock;
  if (clock_getcpuclockid(pid, &clock) != 0) return std::nullopt;
  timespec now{};
  if (clock_gettime(clock, &now) != 0) return std::nullopt;
  // For example, 2 s and 500000000 ns give 2.5.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
