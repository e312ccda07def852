#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

// The pictures the program puts into its window, as the X server carries them out, through the
// server's record of its clients' requests (the RECORD extension), each with the rectangle it
// fills. The background the server fills in when the window comes back into view, or what a
// window manager draws, is no such put, and neither are the program's other round trips.
class ImagePuts {
 public:
  // `control` is the harness's own connection to the server of `display_name`.
  ImagePuts(Display* control, const std::string& display_name, Window window);
  ~ImagePuts();
  ImagePuts(const ImagePuts&) = delete;
  ImagePuts& operator=(const ImagePuts&) = delete;

  struct Put {
    int x, y, width, height;  // in the window
    bool operator==(const Put&) const = default;
  };
  // The puts into the window that the server carried out since the last look (or since this was
  // made), in order: everything it carried out before this call is there.
  std::vector<Put> since_last_look();

  // For the record's callback: a request as the server carried it out.
  void take(const unsigned char* request, int bytes);

 private:
  Display* control_;
  Display* data_ = nullptr;  // the record's own connection, which only receives
  unsigned long context_ = 0;
  Window window_;
  int shm_major_ = -1;
  std::vector<Put> puts_;
  bool marker_seen_ = false;
};
