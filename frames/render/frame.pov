// One frame of the cycle. Render with Declare=Frame=K for holder ImageK (K = 1..24).
#version 3.7;
#ifndef (Frame)
  #declare Frame = 24;
#end

global_settings { assumed_gamma 1.0 max_trace_level 4 }

#include "motion.inc"
#include "dimensions.inc"
#include "cam_outline.inc"
#include "materials.inc"
#include "parts.inc"
#include "view.inc"

CheckContact(Frame)

// The moving parts cast no shadow: a shadow that swept over the fixed parts would make them
// blink as the cycle plays.
object { Follower translate x * PistonTravel(Frame) no_shadow }
object { Shaft }
object { Discs(ShaftAngle(Frame)) no_shadow }
object { GuideBars }
