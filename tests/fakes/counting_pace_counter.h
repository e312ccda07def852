#pragma once

#include <cstdint>
#include <vector>

#include "animation/pace_counter.h"

// Spends no time: records how many counts each pause asked for.
class CountingPaceCounter : public PaceCounter {
 public:
  CountingPaceCounter() : PaceCounter(0) {}
  mutable std::vector<std::int64_t> counts_per_pause;
  void count(std::int64_t counts) const override { counts_per_pause.push_back(counts); }
};
