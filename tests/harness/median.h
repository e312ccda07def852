#pragma once

#include <algorithm>
#include <vector>

// The middle of a run's figures (of an even count, the upper of the two middle ones): one figure
// the machine held up says little of the program.
template <class Figure>
Figure median(std::vector<Figure> figures) {
  std::ranges::sort(figures);
  return figures[figures.size() / 2];
}
