#pragma once

#include "frames/picture_holders.h"
#include "frames/picture_maker.h"

// Creates the holders Image1..Image24 in holder order, each carrying frame K's picture as the
// window's maker makes it.
PictureHolders load_picture_holders(PictureMaker& maker);
