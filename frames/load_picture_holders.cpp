#include "frames/load_picture_holders.h"

#include <string>

#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/frame_size.h"

PictureHolders load_picture_holders(PictureMaker& maker) {
  // One scratch buffer for all 24 decodes: the maker copies each frame into its own picture,
  // so keeping 24 sets of pixels here as well would double the program's memory.
  PixelBuffer scratch(kFrameWidth, kFrameHeight);
  PictureHolders::Pictures pictures;
  for (int K = 1; K <= kFrameCount; ++K) {
    decode_frame("Image" + std::to_string(K), embedded_frame(K), scratch);
    pictures[K - 1] = maker.make_picture(scratch);
  }
  return PictureHolders(std::move(pictures));
}
