#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "frames/picture.h"
#include "frames/pixel_buffer.h"

// Turns decoded pixels into the Pictures of the window that will show them (pixmaps in the X
// server, DIB sections, the page's pictures; records in tests), once for each picture, at start.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;

  // The window's handle for a picture of these pixels. The window keeps what the handle stands
  // for until the program ends; the pixels are no longer needed once this returns.
  virtual Picture make_picture(const PixelBuffer& pixels) = 0;

  // Where the window decodes the pictures itself (FrameDecoding::kByTheWindow): its handle for
  // the picture of frame_name's embedded JPEG file, whose marker structure and size have been
  // checked. The window has the picture decoded before it is first shown, and ends the program
  // there, with a message that starts with frame_name, if it cannot be. The file stays in place
  // until the program ends. Only such a window is ever asked.
  virtual Picture make_picture_from_file(std::string_view /*frame_name*/, std::span<const std::uint8_t> /*jpeg*/) {
    throw std::logic_error("this window decodes no pictures of its own");
  }
};
