#include "app/web/page_picture.h"

#include <stdexcept>

#include "app/web/page_connection.h"
#include "frames/decode_checks.h"

Picture PagePictureMaker::make_picture(const PixelBuffer&) {
  throw std::logic_error("the browser decodes the page's pictures from their files");
}

Picture PagePictureMaker::make_picture_from_file(std::string_view frame_name, std::span<const std::uint8_t> jpeg) {
  const int number = static_cast<int>(frame_names_.size());
  frame_names_.emplace_back(frame_name);
  page_connection::decode_picture(number, jpeg);
  return static_cast<Picture>(number);
}

void PagePictureMaker::wait_until_decoded() const {
  if (const auto undecoded = page_connection::wait_for_pictures()) {
    refuse(frame_names_.at(static_cast<std::size_t>(undecoded->number)), undecoded->reason);
  }
}
