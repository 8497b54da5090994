// The sides of the board's border that carry coordinate labels, and a set of them.
//
// Contract:
// - West and East are the left and right border, North and South the top and bottom border, as
//   seen on screen, whatever the orientation of the board.
// - CoordSet is one byte with bit n for member n: West 1, North 2, East 4, South 8.
#pragma once

#include <cstdint>
#include <initializer_list>

enum DisplayCoords : std::uint8_t { West, North, East, South };

class CoordSet {
 public:
  constexpr CoordSet() = default;
  constexpr CoordSet(std::initializer_list<DisplayCoords> members) {
    for (DisplayCoords m : members) bits_ |= Bit(m);
  }
  static constexpr CoordSet FromBits(std::uint8_t bits) {
    CoordSet s;
    s.bits_ = bits & 0x0F;
    return s;
  }

  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr bool Contains(DisplayCoords m) const { return bits_ & Bit(m); }
  constexpr bool operator==(const CoordSet&) const = default;

 private:
  static constexpr std::uint8_t Bit(DisplayCoords m) { return static_cast<std::uint8_t>(1u << m); }
  std::uint8_t bits_ = 0;
};
