#include "app/x11/pixmap_pictures.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/x11/x_display.h"
#include "errors/fatal_error.h"

// One picture's worth of memory shared with the X server, which pictures pass through one after
// another.
class PixmapPictures::SharedImage {
 public:
  // Nothing where the server offers no shared memory, will not share it with this program (a
  // display on another machine), or writes pixels in another layout than the decoded one.
  static std::unique_ptr<SharedImage> made(Display* display, Visual* visual, int depth, int width, int height) {
    if (!XShmQueryExtension(display)) return nullptr;
    auto shared = std::unique_ptr<SharedImage>(new SharedImage(display));
    XImage* image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shared->segment_,
                                    static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) return nullptr;
    shared->image_ = image;
    if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst) return nullptr;
    shared->segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    if (shared->segment_.shmid < 0) return nullptr;
    void* memory = shmat(shared->segment_.shmid, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
      shmctl(shared->segment_.shmid, IPC_RMID, nullptr);
      return nullptr;
    }
    shared->segment_.shmaddr = image->data = static_cast<char*>(memory);
    shared->segment_.readOnly = True;
    shared->attached_ = server_accepts(display, [&] { XShmAttach(display, &shared->segment_); });
    // Marked for removal now: the system frees it once both sides have let go of it, however the
    // program ends.
    shmctl(shared->segment_.shmid, IPC_RMID, nullptr);
    if (!shared->attached_) return nullptr;
    return shared;
  }

  ~SharedImage() {
    wait_until_read();
    if (attached_) XShmDetach(display_, &segment_);
    if (segment_.shmaddr != nullptr) shmdt(segment_.shmaddr);
    if (image_ != nullptr) {
      image_->data = nullptr;  // the shared memory is not the image's to free
      XDestroyImage(image_);
    }
  }
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;

  bool fits(const PixelBuffer& pixels) const { return pixels.width == image_->width && pixels.height == image_->height; }

  // Puts the pixels into the pixmap. The server reads them in its own time: the program goes on
  // with the next picture meanwhile, and waits only before it writes into this memory again.
  void put(Pixmap pixmap, GC gc, const PixelBuffer& pixels) {
    wait_until_read();
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.width) * PixelBuffer::kBytesPerPixel;
    for (int y = 0; y < pixels.height; ++y) {
      std::memcpy(image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line,
                  pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch, row_bytes);
    }
    // The server says when it has read the memory (a completion event), so no round trip waits.
    XShmPutImage(display_, pixmap, gc, image_, 0, 0, 0, 0, static_cast<unsigned>(pixels.width),
                 static_cast<unsigned>(pixels.height), True);
    XFlush(display_);
    being_read_into_ = pixmap;
  }

  // Returns once the server has read the pixels last put, taking only that report from the queue.
  void wait_until_read() {
    if (being_read_into_ == None) return;
    XEvent report;
    XIfEvent(display_, &report, is_completion_of, reinterpret_cast<XPointer>(this));
    being_read_into_ = None;
  }

 private:
  explicit SharedImage(Display* display)
      : display_(display), completion_type_(XShmGetEventBase(display) + ShmCompletion) {}

  static Bool is_completion_of(Display*, XEvent* event, XPointer image) {
    const auto* shared = reinterpret_cast<const SharedImage*>(image);
    return event->type == shared->completion_type_ &&
           reinterpret_cast<const XShmCompletionEvent*>(event)->drawable == shared->being_read_into_;
  }

  Display* display_;
  int completion_type_;
  Drawable being_read_into_ = None;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  bool attached_ = false;
};

PixmapPictures::PixmapPictures(std::unique_ptr<DecodedFrames> frames, Display* display, Window window, int depth,
                               Visual* visual, GC gc)
    : frames_(std::move(frames)),
      display_(display),
      window_(window),
      depth_(depth),
      visual_(visual),
      gc_(gc),
      format_{visual->red_mask, visual->green_mask, visual->blue_mask} {}

PixmapPictures::~PixmapPictures() = default;

Pixmap PixmapPictures::shared_pixmap(const PixelBuffer& pixels) {
  if (pixels.shared_memory_id < 0 || !format_.is_decoded_layout()) return None;
  if (!shared_pixmaps_asked_) {
    shared_pixmaps_asked_ = true;
    int major = 0, minor = 0;
    Bool pixmaps = False;
    shared_pixmaps_ = XShmQueryVersion(display_, &major, &minor, &pixmaps) && pixmaps &&
                      XShmPixmapFormat(display_) == ZPixmap && server_rows_fit(pixels);
  }
  if (!shared_pixmaps_) return None;
  if (pixmap_segment_.shmid != pixels.shared_memory_id) {
    // One segment holds every picture: it is mapped by the server once.
    if (pixmap_segment_.shmid >= 0) return None;
    pixmap_segment_.shmid = pixels.shared_memory_id;
    pixmap_segment_.shmaddr = const_cast<char*>(reinterpret_cast<const char*>(pixels.shared_memory_start));
    if (!server_accepts(display_, [&] { XShmAttach(display_, &pixmap_segment_); })) {
      // A server on another machine, or one that may not map this user's memory.
      shared_pixmaps_ = false;
      return None;
    }
  }
  return XShmCreatePixmap(display_, window_, reinterpret_cast<char*>(pixels.data), &pixmap_segment_,
                          static_cast<unsigned>(pixels.width), static_cast<unsigned>(pixels.height),
                          static_cast<unsigned>(depth_));
}

bool PixmapPictures::server_rows_fit(const PixelBuffer& pixels) const {
  // The server reads a shared pixmap's rows at its own pitch for the depth: the pixels' must be it.
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display_, &count);
  bool fit = false;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth != depth_) continue;
    const int unit = formats[i].scanline_pad;
    const int row_bits = pixels.width * formats[i].bits_per_pixel;
    fit = formats[i].bits_per_pixel == 32 && (row_bits + unit - 1) / unit * unit / 8 == pixels.pitch;
  }
  if (formats != nullptr) XFree(formats);
  return fit;
}

Picture PixmapPictures::make_picture(int K) { return static_cast<Picture>(pixmap_of_pixels(frames_->pixels(K))); }

Pixmap PixmapPictures::pixmap_of_pixels(const PixelBuffer& pixels) {
  if (const Pixmap shared = shared_pixmap(pixels); shared != None) return shared;
  const Pixmap pixmap = XCreatePixmap(display_, window_, static_cast<unsigned>(pixels.width),
                                      static_cast<unsigned>(pixels.height), static_cast<unsigned>(depth_));
  if (!format_.is_decoded_layout()) {
    put_converted(pixmap, pixels);
  } else {
    if (!shared_tried_) {
      shared_tried_ = true;
      for (auto& shared : shared_) shared = SharedImage::made(display_, visual_, depth_, pixels.width, pixels.height);
    }
    // The two in turn: the next picture is written into one while the server reads the other.
    std::unique_ptr<SharedImage>& shared = shared_[next_shared_];
    next_shared_ = (next_shared_ + 1) % shared_.size();
    if (shared && shared->fits(pixels)) {
      shared->put(pixmap, gc_, pixels);
    } else {
      put_plain(pixmap, pixels);
    }
  }
  return pixmap;
}

void PixmapPictures::finish() {
  for (auto& shared : shared_) shared.reset();
  frames_.reset();
}

void PixmapPictures::put_plain(Pixmap pixmap, const PixelBuffer& pixels) {
  // An image over the decoded pixels where they lie; Xlib sends them in as many requests as the
  // server takes, in its byte order.
  XImage image{};
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(pixels.data);
  image.byte_order = LSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = LSBFirst;
  image.bitmap_pad = 32;
  image.depth = depth_;
  image.bytes_per_line = pixels.pitch;
  image.bits_per_pixel = 32;
  image.red_mask = format_.red_mask;
  image.green_mask = format_.green_mask;
  image.blue_mask = format_.blue_mask;
  if (XInitImage(&image) == 0) throw FatalError("cannot make a frame picture: Xlib cannot describe its pixels");
  XPutImage(display_, pixmap, gc_, &image, 0, 0, 0, 0, static_cast<unsigned>(pixels.width),
            static_cast<unsigned>(pixels.height));
}

void PixmapPictures::put_converted(Pixmap pixmap, const PixelBuffer& pixels) {
  // Each pixel written in the visual's own layout (a 16-bit display, say), once.
  XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, nullptr,
                               static_cast<unsigned>(pixels.width), static_cast<unsigned>(pixels.height), 32, 0);
  if (image == nullptr) throw FatalError("cannot make a frame picture: Xlib cannot describe the display's pixels");
  image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * image->height));
  if (image->data == nullptr) {
    XDestroyImage(image);
    throw FatalError("cannot make a frame picture: out of memory");
  }
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) XPutPixel(image, x, y, format_.pixel(pixels.rgb(x, y)));
  }
  XPutImage(display_, pixmap, gc_, image, 0, 0, 0, 0, static_cast<unsigned>(pixels.width),
            static_cast<unsigned>(pixels.height));
  XDestroyImage(image);
}
