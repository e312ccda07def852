#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <array>
#include <memory>

#include "app/x11/pixel_format.h"
#include "frames/decoded_frames.h"
#include "frames/picture.h"
#include "frames/picture_maker.h"

// The frame pictures as pixmaps in the X server: each frame's decoded pixels are handed to the
// server once, at start, as soon as that frame is decoded, and from then on showing one is a copy
// inside the server (XCopyArea), which sends no pixels. A Picture is the pixmap's id.
//
// Where the pixels lie in memory the server can map (the frame memory on this machine's display,
// MIT-SHM) and the server makes pixmaps of such memory, the pixmap is made over the pixels where
// they lie, and nothing is copied. Otherwise the pixels go through memory shared with the server
// where it offers that, as plain image requests where it does not (a remote display, an extension
// turned off); pixels in another layout than the visual's are converted on the way.
class PixmapPictures final : public PictureMaker {
 public:
  // The pictures are made from frames, decoding since before the window was created.
  PixmapPictures(std::unique_ptr<DecodedFrames> frames, Display* display, Window window, int depth, Visual* visual,
                 GC gc);
  ~PixmapPictures() override;
  PixmapPictures(const PixmapPictures&) = delete;
  PixmapPictures& operator=(const PixmapPictures&) = delete;

  Picture make_picture(int K) override;

  // No more pictures will be made: the decoded pixels and the memory shared for making them go.
  // Pixmaps made over the decoded pixels keep them, in the server, for as long as they last.
  void finish();

 private:
  class SharedImage;

  Pixmap pixmap_of_pixels(const PixelBuffer& pixels);
  // The pixmap made over the pixels where they lie, or None where it cannot be.
  Pixmap shared_pixmap(const PixelBuffer& pixels);
  bool server_rows_fit(const PixelBuffer& pixels) const;
  void put_plain(Pixmap pixmap, const PixelBuffer& pixels);
  void put_converted(Pixmap pixmap, const PixelBuffer& pixels);

  std::unique_ptr<DecodedFrames> frames_;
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
  // The segment the server maps for shared pixmaps (its id -1 until one is), and whether the
  // server makes pixmaps of shared memory at all: asked at the first picture.
  // Writable: the server makes pixmaps only of memory it may draw into.
  XShmSegmentInfo pixmap_segment_{.shmseg = 0, .shmid = -1, .shmaddr = nullptr, .readOnly = False};
  bool shared_pixmaps_ = false;
  bool shared_pixmaps_asked_ = false;
};

inline Pixmap pixmap_of(Picture picture) { return static_cast<Pixmap>(picture); }
