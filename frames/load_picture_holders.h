#pragma once

#include "frames/picture_holders.h"
#include "frames/picture_maker.h"

// Creates the holders Image1..Image24 in holder order, each with the picture decoded from its
// embedded file straight into the picture the maker makes.
PictureHolders load_picture_holders(PictureMaker& maker);
