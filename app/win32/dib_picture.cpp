#include "app/win32/dib_picture.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "errors/fatal_error.h"
#include "frames/frame_size.h"

namespace {

HBITMAP bitmap_of(Picture picture) { return reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(picture)); }

[[noreturn]] void fail(const std::string& what) {
  throw FatalError(what + " (Windows error " + std::to_string(GetLastError()) + ")");
}

}  // namespace

DibPictures::DibPictures(std::unique_ptr<DecodedFrames> frames)
    : source_(CreateCompatibleDC(nullptr)), frames_(std::move(frames)) {
  if (source_ == nullptr) fail("cannot make a place to draw the pictures from");
}

DibPictures::~DibPictures() { DeleteDC(source_); }

void DibPictures::finish() { frames_.reset(); }

Picture DibPictures::make_picture(int K) {
  const PixelBuffer pixels = frames_->pixels(K);
  // The decoded pixels are blue, green, red and an unused byte, a 32-bit bitmap's own layout, so
  // they are copied row by row as they are.
  BITMAPINFO info{};
  BITMAPINFOHEADER& header = info.bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = pixels.width;
  header.biHeight = -pixels.height;  // negative: the first row in memory is the top one
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) fail("cannot make a frame picture");
  const std::size_t row_bytes = static_cast<std::size_t>(pixels.width) * PixelBuffer::kBytesPerPixel;
  for (int y = 0; y < pixels.height; ++y) {
    std::memcpy(static_cast<std::uint8_t*>(bits) + y * row_bytes, pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch,
                row_bytes);
  }
  return static_cast<Picture>(reinterpret_cast<std::uintptr_t>(bitmap));
}

bool DibPictures::draw(Picture picture, HDC device) {
  if (SelectObject(source_, bitmap_of(picture)) == nullptr) return false;
  if (BitBlt(device, 0, 0, kFrameWidth, kFrameHeight, source_, 0, 0, SRCCOPY)) return true;
  // Nothing drawn is a fault only where there was somewhere to draw.
  RECT visible;
  return GetClipBox(device, &visible) == NULLREGION;
}
