#include "frames/load_picture_holders.h"

#include <string>

#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/frame_size.h"

PictureHolders load_picture_holders(PictureMaker& maker) {
  PictureHolders::Pictures pictures;
  for (int K = 1; K <= kFrameCount; ++K) {
    pictures[K - 1] = maker.make_picture(kFrameWidth, kFrameHeight, [K](PixelBuffer& pixels) {
      decode_frame("Image" + std::to_string(K), embedded_frame(K), pixels);
    });
  }
  return PictureHolders(std::move(pictures));
}
