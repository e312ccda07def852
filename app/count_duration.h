#pragma once

#include <chrono>

// How long one count of the pause takes in this build of the program. The program has no
// setting: it is fixed at the program's pace. The build used by the real-window tests links
// another definition, so that its passes can be made shorter.
std::chrono::nanoseconds count_duration();
