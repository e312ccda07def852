#pragma once

#include <cstdint>

#include "app/area_input.h"
#include "app/web/page_event.h"

namespace page_decoding {

// The page numbers buttons as the browser does: 0 left, 1 middle, 2 right.
inline PointerButton pointer_button(std::int32_t page_button) {
  switch (page_button) {
    case 0: return PointerButton::left;
    case 1: return PointerButton::middle;
    case 2: return PointerButton::right;
    default: return static_cast<PointerButton>(page_button + 1);
  }
}

}  // namespace page_decoding

// Decodes an input event that the page forwarded into the picture area's input, and only
// decodes: what the input does is the input rule's and the handlers' business.
//
// The page holds the pointer itself for a drag (it captures it at every press over the area), so
// the rule's word on holding it needs nothing here. The browser's mask of held buttons already is
// the rule's (left 1, right 2, middle 4), as the page's mask of shift keys is.
inline AreaInputs decode_page_event(const PageEvent& event) {
  using page_decoding::pointer_button;
  switch (event.kind) {
    case PageEvent::character:
      if (event.a < 0 || event.a > PageEvent::max_character) break;
      return AreaInput::character(static_cast<std::int16_t>(event.a));
    case PageEvent::move:
      return AreaInput::move(event.a, event.b, static_cast<std::uint32_t>(event.buttons),
                             static_cast<unsigned>(event.shift));
    case PageEvent::press:
      return AreaInput::press(pointer_button(event.button), event.a, event.b);
    // The browser's own double-click: its count of the press the page has just forwarded says
    // that this press is the second of one.
    case PageEvent::second_press:
      return AreaInput::press(PointerButton::left, event.a, event.b, PressKind::second_of_double_click);
    case PageEvent::release:
      return AreaInput::release(pointer_button(event.button), event.a, event.b);
    case PageEvent::let_go:
      return AreaInput::capture_lost();
    default:
      break;
  }
  return {};
}
