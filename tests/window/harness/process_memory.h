#pragma once

#include <sys/types.h>

#include <optional>

// The anonymous resident memory of a process (heap, stacks, private mappings), in KiB, from
// /proc/<pid>/status; shared libraries and mapped files are left out. Nothing once it is gone.
std::optional<long> anonymous_resident_kib(pid_t pid);
