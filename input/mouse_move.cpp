#include "animation/vemba_kidney.h"
#include "input/pace_product.h"

// The buttons and shift keys held make no difference to a move.
void VembaKidney::Picture1_MouseMove(const std::int16_t& /*Button*/, const std::int16_t& /*Shift*/,
                                     const float& X, const float& Y) {
  if (nm.value() == 0) {
    // The position sets the pace: fastest at the top-left, slowest at the bottom-right.
    k = Field::single(pace_product(X, Y));
    return;
  }
  // Manual mode: a short pause, and one frame forward for a move down (or sideways), one back
  // for a move up, measured from the last move seen in manual mode.
  k = Field::int16(10000);
  n = Field::int16(Y >= yyy.value() ? 2 : -2);
  yyy = Field::single(Y);
}
