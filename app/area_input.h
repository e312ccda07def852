#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The picture area's input in one language for every platform: each window decodes its own
// events into these, and one rule (AreaInputRule) applies them to Picture1's handlers.

// A pointer button by number, as the handlers' Button mask orders them. A mouse's further
// buttons are 4, 5, ...: they hold a drag like any other, but never click.
enum class PointerButton : std::uint8_t { left = 1, right = 2, middle = 3 };

// A button's bit in a mask of held buttons: bit n - 1 for button n, so left 1, right 2 and
// middle 4, the handlers' own Button mask. A number beyond 32 has none.
constexpr std::uint32_t button_bit(PointerButton button) {
  const unsigned n = static_cast<unsigned>(button);
  return n >= 1 && n <= 32 ? std::uint32_t{1} << (n - 1) : 0;
}

// The mask of the handlers' buttons held, from whether each of the three is: the one mask a
// window's decoder puts in a move. A mouse's further buttons have no bit in it.
constexpr std::uint32_t held_buttons(bool left, bool right, bool middle) {
  return (left ? button_bit(PointerButton::left) : 0) | (right ? button_bit(PointerButton::right) : 0) |
         (middle ? button_bit(PointerButton::middle) : 0);
}

// The shift keys' bits in a mask of held keys: the handlers' own Shift mask.
struct ShiftKeys {
  static constexpr unsigned shift = 1, ctrl = 2, alt = 4;
};

// Whether a press is the second of a left double-click is the one thing each window judges its
// own way, and the rule only takes its word for it. A double-click is told by when and where
// the two presses were made, and the program fetches input only between animation passes, so
// presses made seconds apart may be fetched together: only what saw the presses happen can
// tell. The X window judges by the X server's own press times and places (DoubleClickRule), the
// Windows one takes Windows' WM_LBUTTONDBLCLK (by the user's own double-click settings), and a
// browser has its own count of clicks.
enum class PressKind : std::uint8_t { ordinary, second_of_double_click };

// One piece of the picture area's input. Places are interior pixels (c, r) counted from the
// interior's top-left, negative to the left of it and above it; a field a kind does not use
// stays 0.
struct AreaInput {
  enum class Kind : std::uint8_t { character, move, press, release, capture_lost };

  Kind kind = Kind::capture_lost;
  // character: its code, 0..255, typed `repeats` times (a held key's repeats, which a window may
  // be told of in one message).
  std::int16_t code = 0;
  std::uint16_t repeats = 0;
  // move, press, release: where.
  int c = 0, r = 0;
  // press, release: which button; press: whether it is the second of a double-click.
  PointerButton button{};
  PressKind press_kind = PressKind::ordinary;
  // move: the buttons (held_buttons) and shift keys (ShiftKeys) held.
  std::uint32_t buttons = 0;
  unsigned shift_keys = 0;

  static constexpr AreaInput character(std::int16_t code, std::uint16_t repeats = 1) {
    AreaInput made{Kind::character};
    made.code = code, made.repeats = repeats;
    return made;
  }
  static constexpr AreaInput move(int c, int r, std::uint32_t buttons, unsigned shift_keys) {
    AreaInput made{Kind::move};
    made.c = c, made.r = r, made.buttons = buttons, made.shift_keys = shift_keys;
    return made;
  }
  static constexpr AreaInput press(PointerButton button, int c, int r, PressKind kind = PressKind::ordinary) {
    AreaInput made{Kind::press};
    made.button = button, made.c = c, made.r = r, made.press_kind = kind;
    return made;
  }
  static constexpr AreaInput release(PointerButton button, int c, int r) {
    AreaInput made{Kind::release};
    made.button = button, made.c = c, made.r = r;
    return made;
  }
  // The window's hold on the pointer was taken away: no release can reach it any more.
  static constexpr AreaInput capture_lost() { return AreaInput{Kind::capture_lost}; }

  bool operator==(const AreaInput&) const = default;
};

// The picture area's input that one platform event amounts to: nothing, one piece, or the
// characters one key types. Held in place, so that decoding allocates nothing.
class AreaInputs {
 public:
  // The most pieces one event makes: the characters one key types, which are never more than
  // this many (the X window's TextInput; Windows counts a key's repeats in one piece instead).
  static constexpr std::size_t capacity = 64;

  AreaInputs() = default;
  // One event, one piece: what a decoder returns for most events.
  AreaInputs(const AreaInput& piece) : size_(1) { items_[0] = piece; }

  // Adds a piece; one beyond the capacity cannot come, and would be dropped.
  void push_back(const AreaInput& piece) {
    if (size_ < capacity) items_[size_++] = piece;
  }

  const AreaInput* begin() const { return items_.data(); }
  const AreaInput* end() const { return items_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<AreaInput, capacity> items_;
  std::size_t size_ = 0;
};
