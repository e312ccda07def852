#pragma once

#include "frames/decoded_frames.h"
#include "frames/picture_holders.h"
#include "frames/picture_maker.h"

// Creates the holders Image1..Image24 in holder order, each carrying frame K's picture, made by
// the maker over the pixels already decoded (frames must be finished). The frames must outlive
// the holders.
PictureHolders load_picture_holders(const DecodedFrames& frames, PictureMaker& maker);
