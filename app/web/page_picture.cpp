/*
 * Hands each embedded frame's JPEG to the browser under a number, its place in the making order,
 * and keeps its name at that index, so wait_until_decoded can name any frame the browser refused.
 */
#include "app/web/page_picture.h"

#include <cstdint>
#include <span>
#include <utility>

#include "app/web/page_connection.h"
#include "frames/decode_checks.h"
#include "frames/embedded_frames.h"

Picture PagePictureMaker::make_picture(int K) {
  std::string frame_name = "Image" + std::to_string(K);
  const std::span<const std::uint8_t> jpeg = embedded_frame(K);
  check_undecoded_frame(frame_name, jpeg);
  // Size before the push: the first frame made is 0, the next 1, matching its name's index.
  const int number = static_cast<int>(frame_names_.size());
  frame_names_.push_back(std::move(frame_name));
  page_connection::decode_picture(number, jpeg);
  return static_cast<Picture>(number);
}

void PagePictureMaker::wait_until_decoded() const {
  if (const auto undecoded = page_connection::wait_for_pictures()) {
    refuse(frame_names_.at(static_cast<std::size_t>(undecoded->number)), undecoded->reason);
  }
}
