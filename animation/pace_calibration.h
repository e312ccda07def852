#pragma once

// When start-up measures this machine's counting speed, as the platform allows; chosen by the
// build.
enum class PaceCalibration {
  // On a thread of its own beside the window's creation, done before the window shows: the
  // desktops.
  kBesideStartUp,
  // At the first count, once the first picture is up: a browser's worker, which has no thread
  // to measure beside the start-up, where measuring first would hold the first picture back.
  kAtFirstCount,
};

PaceCalibration pace_calibration();
