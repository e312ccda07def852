#pragma once

#include <optional>

// How long the calling thread has run so far, in nanoseconds from some fixed point: the time
// it held a processor, leaving out any time it was set aside for other work, as finely as the
// platform can tell; nothing where the platform cannot tell at all. Calibration compares it with
// the steady clock to tell trials that ran whole from trials that were interrupted. Each
// platform's build links one definition.
std::optional<double> thread_run_time_ns();
