#pragma once

#include <sys/types.h>

#include <optional>
#include <vector>

// What the kernel measures of a running process, for the tests of pace and memory. Nothing once
// the process is gone.

// The anonymous resident memory (heap, stacks, private mappings), in KiB; shared libraries and
// mapped files are left out.
std::optional<long> anonymous_resident_kib(pid_t pid);

// A System V shared memory segment, as the system lists it (/proc/sysvipc/shm).
struct SharedSegment {
  long bytes;
  long resident_bytes;
  bool marked_for_removal;  // SHM_DEST: it goes once no process maps it
};
// The segments that the process `creator` made and that still exist, whoever maps them now, the
// creator itself gone or not.
std::vector<SharedSegment> shared_segments_made_by(pid_t creator);

// Processor time the whole process has used so far, in seconds. A busy machine stretches the
// time a pass takes, but not the processor time it needs.
std::optional<double> process_cpu_seconds(pid_t pid);
