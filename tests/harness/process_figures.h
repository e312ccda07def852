#pragma once

#include <sys/types.h>

#include <optional>

// What the kernel measures of a running process, for the tests of pace and memory. Nothing once
// the process is gone.

// The anonymous resident memory (heap, stacks, private mappings), in KiB; shared libraries and
// mapped files are left out.
std::optional<long> anonymous_resident_kib(pid_t pid);

// Processor time the whole process has used so far, in seconds. A busy machine stretches the
// time a pass takes, but not the processor time it needs.
std::optional<double> process_cpu_seconds(pid_t pid);
