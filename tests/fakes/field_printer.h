#pragma once

#include <ostream>

#include "animation/field.h"

// Lets failed expectations show a field as "int16 3" instead of raw bytes.
inline void PrintTo(const Field& field, std::ostream* out) {
  switch (field.kind()) {
    case Field::Kind::unset: *out << "unset"; return;
    case Field::Kind::int16: *out << "int16 "; break;
    case Field::Kind::int32: *out << "int32 "; break;
    case Field::Kind::single: *out << "single "; break;
  }
  *out << field.value();
}
