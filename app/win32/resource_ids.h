#pragma once

// The identifiers of the program's resources, shared by the resource script and the code.
// Plain macros: the resource compiler reads this file too.
#define VEMBA_ICON_ID 1
