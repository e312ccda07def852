/*
 * Fills the holders from the maker, storing frame K's picture at index K - 1.
 */
#include "frames/load_picture_holders.h"

PictureHolders load_picture_holders(PictureMaker& maker) {
  PictureHolders::Pictures pictures{};
  for (int K = 1; K <= kFrameCount; ++K) pictures[K - 1] = maker.make_picture(K);
  return PictureHolders(pictures);
}
