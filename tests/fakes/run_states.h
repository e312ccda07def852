/*
 * Gives each of the four run states the (n, m, mm) fields it leaves, so a test can compare the
 * loop's fields with a state's and print both readably; RunTriple compares member by member.
 */
#pragma once

#include <ostream>

#include "animation/field.h"
#include "tests/fakes/field_printer.h"

// The four run states as the triple (n, m, mm) the loop leaves behind.
enum class RunState { initial_run, forward, backward, stopped };

struct RunTriple {
  Field n, m, mm;
  friend bool operator==(const RunTriple&, const RunTriple&) = default;
};

inline RunTriple triple_of(RunState state) {
  const auto int16 = [](int v) { return Field::int16(static_cast<std::int16_t>(v)); };
  switch (state) {
    // In the initial run m and mm are still unset, default Field values, telling it apart from
    // forward.
    case RunState::initial_run: return {int16(1), Field(), Field()};
    case RunState::forward: return {int16(1), int16(0), int16(1)};
    case RunState::backward: return {int16(1), int16(1), int16(0)};
    case RunState::stopped: return {int16(0), int16(0), int16(0)};
  }
  return {};
}

inline std::ostream& operator<<(std::ostream& out, RunState state) {
  constexpr const char* names[] = {"initial run", "forward", "backward", "stopped"};
  // The names follow the enum's order, as the cast indexes them.
  return out << names[static_cast<int>(state)];
}

inline void PrintTo(const RunTriple& triple, std::ostream* out) {
  *out << "(n ";
  PrintTo(triple.n, out);
  *out << ", m ";
  PrintTo(triple.m, out);
  *out << ", mm ";
  PrintTo(triple.mm, out);
  *out << ")";
}
