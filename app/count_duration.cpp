/*
 * Returns PaceCounter::kCountDuration unchanged as the length of one count.
 */
#include "app/count_duration.h"

#include "animation/pace_counter.h"

std::chrono::nanoseconds count_duration() { return PaceCounter::kCountDuration; }
