#pragma once

#include <string>
#include <vector>

#include "frames/picture.h"
#include "frames/picture_maker.h"

// Has the browser decode each picture from its file as it is made, once: the worker (or the page,
// where it draws) keeps all of them ready to draw, so that showing one is only its number, never
// its pixels. A Picture is that number.
class PagePictureMaker final : public PictureMaker {
 public:
  // The browser decodes the pictures: no pixels are ever handed here (std::logic_error).
  Picture make_picture(const PixelBuffer& pixels) override;
  Picture make_picture_from_file(std::string_view frame_name, std::span<const std::uint8_t> jpeg) override;

  // Waits until every picture made is decoded; one the browser could not decode ends the
  // program (FatalError), the first in the order they were made.
  void wait_until_decoded() const;

 private:
  std::vector<std::string> frame_names_;  // by number
};
