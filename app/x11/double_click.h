#pragma once

#include <cstdint>
#include <cstdlib>

// Tells an ordinary press from the second press of a double-click, by the times the display
// server stamped on the presses. The time at which the program happens to fetch them is no
// guide: between two animation passes input waits in the queue, so presses made seconds apart
// are fetched together.
//
// The classic desktop's rule: a left press within 500 ms and 2 px (each way) of a left press
// that began a click sequence is the second press of a double-click; the press after a
// double-click, or after any other button's press, begins a new sequence.
class DoubleClickRule {
 public:
  static constexpr std::uint32_t kMostMilliseconds = 500;
  static constexpr int kMostPixels = 2;

  struct Press {
    std::uint32_t time_ms;  // the server's clock, which wraps around after 49.7 days
    int x, y;
    bool left;
  };

  // 2 for the second press of a double-click, 1 for any other press. Presses come in the order
  // the server made them.
  int clicks(const Press& press) {
    const bool second = press.left && first_is_left_ && press.time_ms - first_.time_ms <= kMostMilliseconds &&
                        std::abs(press.x - first_.x) <= kMostPixels && std::abs(press.y - first_.y) <= kMostPixels;
    first_ = press;
    // The press after a double-click's second one begins a new sequence.
    first_is_left_ = press.left && !second;
    return second ? 2 : 1;
  }

 private:
  // The last press, which may become the first of a double-click if it was a left one.
  Press first_{};
  bool first_is_left_ = false;
};
