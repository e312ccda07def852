#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <array>
#include <memory>

#include "app/x11/pixel_format.h"
#include "frames/picture.h"
#include "frames/picture_maker.h"

// The frame pictures as pixmaps in the X server: each picture's pixels are handed to the server
// once, at start, and from then on showing one is a copy inside the server (XCopyArea), which
// sends no pixels. A Picture is the pixmap's id.
//
// The pixels go through memory shared with the server where it offers that (MIT-SHM, on this
// machine's display), as plain image requests where it does not (a remote display, an extension
// turned off); pixels in another layout than the visual's are converted on the way.
class PixmapPictures final : public PictureMaker {
 public:
  PixmapPictures(Display* display, Window window, int depth, Visual* visual, GC gc);
  ~PixmapPictures() override;
  PixmapPictures(const PixmapPictures&) = delete;
  PixmapPictures& operator=(const PixmapPictures&) = delete;

  Picture make_picture(const PixelBuffer& pixels) override;

  // No more pictures will be made: the memory shared for making them goes.
  void finish();

 private:
  class SharedImage;

  void put_plain(Pixmap pixmap, const PixelBuffer& pixels);
  void put_converted(Pixmap pixmap, const PixelBuffer& pixels);

  Display* display_;
  Window window_;
  int depth_;
  Visual* visual_;
  GC gc_;
  PixelFormat format_;
  // Made at the first picture; none when the server will not share memory with the program.
  std::array<std::unique_ptr<SharedImage>, 2> shared_;
  std::size_t next_shared_ = 0;
  bool shared_tried_ = false;
};

inline Pixmap pixmap_of(Picture picture) { return static_cast<Pixmap>(picture); }
