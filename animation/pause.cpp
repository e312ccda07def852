#include <cmath>
#include <cstdint>
#include <limits>

#include "animation/pace_counter.h"
#include "animation/vemba_kidney.h"

namespace {

// How many values 0, 1, 2, ... do not exceed the bound: its whole part plus one, none for a
// negative bound. A bound too large for a 64-bit counter saturates; such a pause would outlast
// the machine anyway.
std::int64_t counts_up_to(double bound) {
  if (!(bound >= 0)) return 0;  // also a NaN, which no count can stay below
  const double whole = std::floor(bound);
  constexpr auto most = std::numeric_limits<std::int64_t>::max();
  if (whole >= static_cast<double>(most)) return most;
  return static_cast<std::int64_t>(whole) + 1;
}

}  // namespace

void VembaKidney::pause() {
  // k is read once, before the count starts; handlers only run in the event round after it.
  counter_.count(counts_up_to(k.value()));
  window_.process_pending_events();
}
