#pragma once

#include <windows.h>

#include <memory>

#include "frames/decoded_frames.h"
#include "frames/picture.h"
#include "frames/picture_maker.h"

// The frame pictures on Windows: each a DIB section, a bitmap of GDI's own over memory of the
// program's, made once at start from the frame's decoded pixels, as soon as they are. A Picture
// is the section's handle.
class DibPictures final : public PictureMaker {
 public:
  // The pictures are made from frames, decoding since before the window was created.
  explicit DibPictures(std::unique_ptr<DecodedFrames> frames);
  ~DibPictures() override;
  DibPictures(const DibPictures&) = delete;
  DibPictures& operator=(const DibPictures&) = delete;

  Picture make_picture(int K) override;

  // No more pictures will be made: the decoded pixels go (the sections hold copies).
  void finish();

  // Draws a picture made here whole, with its top-left pixel at (0, 0) of the device, one picture
  // pixel per device pixel; the device's clipping cuts off what lies outside. False if GDI drew
  // nothing where it had somewhere to draw.
  bool draw(Picture picture, HDC device);

 private:
  // The pictures are drawn from here, each chosen into it in turn: made once, so that drawing
  // allocates nothing.
  HDC source_;
  std::unique_ptr<DecodedFrames> frames_;
};
