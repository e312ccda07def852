#pragma once

#include "tests/window/harness/cycle_script.h"
#include "tests/windows/harness/wine_pass_stepper.h"
#include "tests/windows/harness/windows_session.h"

// The Linux harness's CycleScript for the Windows program under Wine, with the same steps
// (CycleStep: an action, the frames the passes after it show, whether the cycle then stands):
// held between passes (WinePassStepper), the Windows program too handles the input played there
// in the pause under way, and the input acts on the very next pass.
using WineCycleScript = BasicCycleScript<WindowsSession, WinePassStepper>;
