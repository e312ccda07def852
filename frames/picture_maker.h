#pragma once

#include "frames/picture.h"

// Makes the Pictures of the window that will show them (pixmaps in the X server, DIB sections,
// the page's pictures; records in tests), once for each frame, at start.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;

  // The window's handle for the picture of frame K, K = 1..24, the picture the program carries:
  // decoded by the program on the desktops, by the browser's own decoder in a browser. The window
  // keeps what the handle stands for until the program ends. A frame that cannot be decoded ends
  // the program with a FatalError whose message starts with its name ("Image7"): here, or, where
  // the browser decodes in its own time, before the window is first shown.
  virtual Picture make_picture(int K) = 0;
};
