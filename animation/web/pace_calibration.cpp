/*
 * The browser build measures its counting speed at the first count.
 */
#include "animation/pace_calibration.h"

PaceCalibration pace_calibration() { return PaceCalibration::kAtFirstCount; }
