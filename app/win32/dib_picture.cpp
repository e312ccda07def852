#include "app/win32/dib_picture.h"

#include <stdexcept>

DibPicture::DibPicture(const PixelBuffer& pixels) : bits_(pixels.data), width_(pixels.width), height_(pixels.height) {
  // The decoded pixels are blue, green, red and an unused byte, which is a 32-bit bitmap's
  // own layout. A bitmap's rows follow one another every width pixels, so the pitch sets the
  // width, and only the picture's own columns are ever drawn.
  if (pixels.pitch % PixelBuffer::kBytesPerPixel != 0 || pixels.pitch < pixels.width * PixelBuffer::kBytesPerPixel) {
    throw std::invalid_argument("a bitmap's rows are whole pixels apart");
  }
  BITMAPINFOHEADER& header = info_.bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = pixels.pitch / PixelBuffer::kBytesPerPixel;
  header.biHeight = -pixels.height;  // negative: the first row in memory is the top one
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
}

bool DibPicture::draw(HDC device) const {
  // Whole rows, top to bottom: the source position of this call counts from the bottom row up,
  // even for a bitmap stored top row first, so a part of fewer rows would be taken from the
  // bottom of the picture. Drawing it whole leaves the cutting to the clipping.
  const int lines = SetDIBitsToDevice(device, 0, 0, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                                      static_cast<UINT>(height_), bits_, &info_, DIB_RGB_COLORS);
  if (lines != 0) return true;
  // Nothing drawn is a fault only where there was somewhere to draw.
  RECT visible;
  return GetClipBox(device, &visible) == NULLREGION;
}

std::unique_ptr<Picture> DibPictureMaker::make_picture(const PixelBuffer& pixels) {
  return std::make_unique<DibPicture>(pixels);
}
