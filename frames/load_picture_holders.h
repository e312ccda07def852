#pragma once

#include "frames/picture_holders.h"
#include "frames/picture_maker.h"

// Creates the holders Image1..Image24, each with the picture decoded from its embedded file,
// in holder order. Only one frame's pixels exist at a time besides the finished pictures.
PictureHolders load_picture_holders(PictureMaker& maker);
