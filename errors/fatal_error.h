#pragma once

#include <stdexcept>

// A fault that must end the program with a fatal run-time error report (an index outside
// the frame table, an overflow in the pace product, a failed window service, a picture that
// cannot be decoded). Thrown where the fault is found; the program's start catches it,
// reports it and exits with a non-zero status.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
