#include "frames/load_picture_holders.h"

PictureHolders load_picture_holders(DecodedFrames& frames, PictureMaker& maker) {
  PictureHolders::Pictures pictures{};
  for (int K = 1; K <= kFrameCount; ++K) pictures[K - 1] = frames.make_picture(K, maker);
  return PictureHolders(pictures);
}
