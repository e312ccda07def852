#pragma once

#include <array>
#include <optional>
#include <string>

#include "errors/fatal_error.h"
#include "frames/frame_count.h"
#include "frames/picture.h"

// The frame table pic: the holders' 24 pictures, entry K-1 for ImageK. Entries are set once by
// the start-up and then only read; reading copies a handle and nothing else.
class FrameTable {
 public:
  void set(int index, Picture picture) { entries_[checked(index)] = picture; }

  // pic(i). An index outside 0..23 ends the program; so does an entry not yet set, which
  // the start-up's order never lets happen.
  Picture operator()(int index) const {
    const std::optional<Picture>& entry = entries_[checked(index)];
    if (!entry) throw FatalError("frame table entry " + std::to_string(index) + " read before it was set");
    return *entry;
  }

 private:
  static int checked(int index) {
    if (index < 0 || index >= kFrameCount) {
      throw FatalError("frame index " + std::to_string(index) + " out of range 0..23");
    }
    return index;
  }

  std::array<std::optional<Picture>, kFrameCount> entries_{};
};
