#pragma once

#include <string>
#include <vector>

#include "frames/picture.h"
#include "frames/picture_maker.h"

// Has the browser decode each picture from its embedded file as it is made, once: the worker (or
// the page, where it draws) keeps all of them ready to draw, so that showing one is only its
// number, never its pixels. A Picture is that number. The program decodes nothing itself: the
// browser's decoder runs beside it, and the pixels never take room in the program's WebAssembly
// memory, which would never give it back.
class PagePictureMaker final : public PictureMaker {
 public:
  // Checks frame K's file as far as it can be without decoding it (the browser's decoder cannot
  // be asked first), then hands it to the browser: a FatalError naming the frame if it is unsound.
  Picture make_picture(int K) override;

  // Waits until every picture made is decoded; one the browser could not decode ends the
  // program (FatalError), the first in the order they were made.
  void wait_until_decoded() const;

 private:
  std::vector<std::string> frame_names_;  // by number
};
