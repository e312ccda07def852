#pragma once

#include "frames/picture_holders.h"
#include "frames/picture_maker.h"

// Creates the holders Image1..Image24 in holder order, each with the picture decoded from its
// embedded file straight into the picture the maker makes. The decoding runs on this thread and
// one more, beside the making of the pictures; when pictures cannot be decoded, the error of the
// first of them in holder order is thrown.
PictureHolders load_picture_holders(PictureMaker& maker);
