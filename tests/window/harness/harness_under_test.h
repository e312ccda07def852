#pragma once

// The real-window tests of keys, mouse and abuse are written once and built twice: against the
// Linux program, and, with VEMBA_WINE_HARNESS defined, against the Windows program under Wine.
// Each build names its own session, pass stepper and cycle script here.

#include <chrono>

#if defined(VEMBA_WINE_HARNESS)
#include "tests/windows/harness/wine_cycle_script.h"
#include "tests/windows/harness/wine_pass_stepper.h"
#include "tests/windows/harness/windows_session.h"

using Session = WindowsSession;
using SessionOptions = WindowsProgramOptions;
using Passes = WinePassStepper;
using Script = WineCycleScript;
#else
#include "tests/window/harness/cycle_script.h"
#include "tests/window/harness/pass_stepper.h"
#include "tests/window/harness/program_session.h"

using Session = ProgramSession;
using SessionOptions = ProgramOptions;
using Passes = PassStepper;
using Script = CycleScript;
#endif

// How long the program may take to end once told to: Wine takes a while to end a process.
inline constexpr std::chrono::seconds kEndingTimeout{20};
