#include "input/pace_product.h"

#include <cmath>
#include <sstream>

#include "errors/fatal_error.h"

namespace {

// Halfway between the largest float and the next power of two: any smaller magnitude rounds to
// a finite float, this one and any larger rounds to infinity.
constexpr double first_overflowing_magnitude = 0x1.ffffffp127;

}  // namespace

float pace_product(float X, float Y) {
  // Formed in double, so the only rounding is the one to float when it is stored.
  const double product = (static_cast<double>(X) * 30) * static_cast<double>(Y);
  if (std::isnan(product) || std::fabs(product) >= first_overflowing_magnitude) {
    std::ostringstream message;
    message << "overflow in the pace product X * 30 * Y with X = " << X << ", Y = " << Y;
    throw FatalError(message.str());
  }
  return static_cast<float>(product);
}
