#pragma once

#include "frames/decoded_frames.h"
#include "frames/picture_holders.h"
#include "frames/picture_maker.h"

// Creates the holders Image1..Image24 in holder order, each carrying frame K's picture, made by
// the window's maker from the pixels decoded (frames must be finished), or from the embedded files
// where the window decodes them, one after another. The pixels may go once this returns: the
// pictures are the window's own.
PictureHolders load_picture_holders(DecodedFrames& frames, PictureMaker& maker);
