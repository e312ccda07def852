#pragma once

#include <string_view>

namespace utf8_detail {

// The length of a UTF-8 sequence from its first byte; 0 for a byte that cannot start one.
constexpr int sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 0;
}

// The smallest code each length may carry; anything below is an overlong, malformed form.
constexpr char32_t smallest_code[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace utf8_detail

// Calls deliver(code) for each character of UTF-8 text whose code is 0..255, the character
// set the key handler understands; other characters and malformed bytes are skipped.
template <class Deliver>
void for_each_single_byte_character(std::string_view text, Deliver deliver) {
  using namespace utf8_detail;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequence_length(lead);
    if (length == 0 || i + length > text.size()) {
      ++i;
      continue;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool well_formed = true;
    for (int j = 1; j < length; ++j) {
      const auto next = static_cast<unsigned char>(text[i + j]);
      well_formed = well_formed && (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!well_formed || code < smallest_code[length]) {
      ++i;
      continue;
    }
    i += length;
    if (code <= 0xFF) deliver(static_cast<int>(code));
  }
}
