#include "tests/window/harness/image_puts.h"

#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/extensions/shmproto.h>
#include <poll.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

// What the record reports: every request of these kinds, from every client, as the server
// carries it out.
void on_intercept(XPointer self, XRecordInterceptData* data) {
  if (data->category == XRecordFromClient) {
    reinterpret_cast<ImagePuts*>(self)->take(data->data, static_cast<int>(data->data_len) * 4);
  }
  XRecordFreeData(data);
}

}  // namespace

ImagePuts::ImagePuts(Display* control, const std::string& display_name, Window window)
    : control_(control), window_(window) {
  int major = 0, first_event = 0, first_error = 0;
  if (XQueryExtension(control_, "MIT-SHM", &major, &first_event, &first_error)) shm_major_ = major;
  data_ = XOpenDisplay(display_name.c_str());
  if (data_ == nullptr) throw std::runtime_error("cannot open a second connection for the record");

  // Pictures put plainly or through shared memory, and the request this harness makes as a marker:
  // one that no toolkit asks (the server records no no-op).
  XRecordRange* ranges[3] = {XRecordAllocRange(), XRecordAllocRange(), XRecordAllocRange()};
  ranges[0]->core_requests = {X_PutImage, X_PutImage};
  ranges[1]->core_requests = {X_GetFontPath, X_GetFontPath};
  int range_count = 2;
  if (shm_major_ >= 0) {
    ranges[2]->ext_requests.ext_major = {static_cast<unsigned char>(shm_major_), static_cast<unsigned char>(shm_major_)};
    ranges[2]->ext_requests.ext_minor = {X_ShmPutImage, X_ShmPutImage};
    range_count = 3;
  }
  XRecordClientSpec clients = XRecordAllClients;
  context_ = XRecordCreateContext(control_, 0, &clients, 1, ranges, range_count);
  for (XRecordRange* range : ranges) XFree(range);
  XSync(control_, False);
  if (context_ == 0 || !XRecordEnableContextAsync(data_, context_, on_intercept, reinterpret_cast<XPointer>(this))) {
    throw std::runtime_error("cannot record the program's requests");
  }
  XFlush(data_);
}

ImagePuts::~ImagePuts() {
  XRecordDisableContext(control_, context_);
  XRecordFreeContext(control_, context_);
  XSync(control_, False);
  XCloseDisplay(data_);
}

void ImagePuts::take(const unsigned char* request, int bytes) {
  if (bytes < 4) return;
  if (request[0] == X_GetFontPath) {
    marker_seen_ = true;
    return;
  }
  if (bytes < 8) return;
  // Both kinds name their drawable right after the request's length.
  std::uint32_t drawable = 0;
  std::memcpy(&drawable, request + 4, sizeof drawable);
  if (drawable != window_) return;
  auto field = [&](int offset) {
    std::int16_t value = 0;
    std::memcpy(&value, request + offset, sizeof value);
    return static_cast<int>(value);
  };
  // The rectangle filled: a plain put gives its size, then where it goes; a shared-memory one the
  // part of its image it takes, then where it goes.
  if (request[0] == X_PutImage && bytes >= 20) {
    puts_.push_back({field(16), field(18), field(12), field(14)});
  } else if (request[0] == shm_major_ && request[1] == X_ShmPutImage && bytes >= 28) {
    puts_.push_back({field(24), field(26), field(20), field(22)});
  }
}

std::vector<ImagePuts::Put> ImagePuts::since_last_look() {
  // The record reports requests in the order the server carries them out: once the marker is
  // reported, so is everything carried out before it.
  marker_seen_ = false;
  int count = 0;
  XFreeFontPath(XGetFontPath(control_, &count));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!marker_seen_) {
    XRecordProcessReplies(data_);
    if (marker_seen_) break;
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the record fell silent");
    pollfd readable{ConnectionNumber(data_), POLLIN, 0};
    poll(&readable, 1, 100);
  }
  std::vector<Put> puts;
  puts.swap(puts_);
  return puts;
}
