#pragma once

#include <cstdint>
#include <variant>

// One field of the animation state. It holds a number together with the kind it was last
// stored as (16-bit integer, 32-bit integer or single-precision real); a field that was never
// stored into is unset and reads as 0 in every comparison and sum. Copying a field copies the
// kind too, so a saved unset field puts back an unset field.
class Field {
 public:
  enum class Kind { unset, int16, int32, single };

  Field() = default;
  static Field int16(std::int16_t v) { return Field(Storage{v}); }
  static Field int32(std::int32_t v) { return Field(Storage{v}); }
  static Field single(float v) { return Field(Storage{v}); }

  Kind kind() const { return static_cast<Kind>(storage_.index()); }
  bool is_set() const { return kind() != Kind::unset; }

  // The number held, exactly (every kind fits a double); 0 when unset.
  double value() const {
    return std::visit(
        [](auto v) -> double {
          if constexpr (std::is_same_v<decltype(v), std::monostate>) {
            return 0.0;
          } else {
            return static_cast<double>(v);
          }
        },
        storage_);
  }

  friend bool operator==(const Field& a, const Field& b) = default;

 private:
  using Storage = std::variant<std::monostate, std::int16_t, std::int32_t, float>;
  explicit Field(Storage s) : storage_(s) {}
  Storage storage_;
};
