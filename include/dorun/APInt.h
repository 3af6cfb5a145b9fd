#pragma once

#include <cstdint>

#include "dorun/Hashing.h"
#include "dorun/SmallVector.h"
#include "dorun/Streams.h"

namespace dorun {

/// An integer of a fixed number of bits, which can be read as signed or as unsigned.
///
/// Only the significant bits of the signed reading are stored, up to 64 of them inline. So 5 and -1
/// are as cheap at a width of millions as at 8.
class APInt {
 public:
  /// The widest integer that a type or an attribute may hold.
  static constexpr unsigned kMaxWidth = 1u << 24;

  /// A zero of one bit.
  APInt() = default;
  /// `value`, truncated to `width` or extended to it, with zeros unless `isSigned`.
  APInt(unsigned width, uint64_t value, bool isSigned = false);
  /// The low `width` bits of `digits`, for which `isNumber` holds. `radix` is 2, 8, 10 or 16.
  APInt(unsigned width, StringRef digits, unsigned radix);

  /// Whether `digits` is one or more digits of `radix`, in either case.
  static bool isNumber(StringRef digits, unsigned radix);

  unsigned getBitWidth() const { return width_; }
  bool isZero() const { return limbs_.empty(); }
  /// Whether the top bit is set.
  bool isNegative() const { return !isZero() && limbs_.back() >> 31; }
  /// The shortest width that holds the unsigned reading.
  unsigned getActiveBits() const;
  /// The shortest width that holds the signed reading.
  unsigned getSignificantBits() const;
  /// The low 64 bits of the unsigned reading.
  uint64_t getZExtValue() const;
  /// The low 64 bits of the signed reading.
  int64_t getSExtValue() const { return uint64_t{limb(1)} << 32 | limb(0); }

  APInt sext(unsigned width) const { return sextOrTrunc(width); }
  APInt trunc(unsigned width) const { return sextOrTrunc(width); }
  APInt sextOrTrunc(unsigned width) const { return APInt(limbs_, width); }
  APInt zext(unsigned width) const { return APInt(unsignedLimbs(), width); }

  /// Both wrap around at the width, which for a product is the left factor's.
  APInt operator-() const;
  APInt operator*(const APInt& other) const;

  /// Integers of different widths are not equal.
  bool operator==(const APInt& other) const;
  friend hash_code hash_value(const APInt& value);

  /// Writes decimal digits.
  void print(raw_ostream& os, bool isSigned) const;
  /// The unsigned reading in radix 2, 8, 10 or 16, in lower case.
  std::string toString(unsigned radix) const;

 private:
  using Limbs = SmallVector<uint32_t, 2>;

  /// Wraps the two's-complement number `limbs` around at `width`.
  APInt(Limbs limbs, unsigned width);

  uint32_t limb(size_t index) const {
    return index < limbs_.size() ? limbs_[index] : isNegative() ? ~0u : 0;
  }
  Limbs unsignedLimbs() const;

  Limbs limbs_;  // Two's complement, low limb first, none that only repeats the sign.
  unsigned width_ = 1;
};

hash_code hash_value(const APInt& value);

/// An `APInt` that knows how it is to be read.
class APSInt : public APInt {
 public:
  explicit APSInt(APInt value, bool isUnsigned = true)
      : APInt(std::move(value)), isUnsigned_(isUnsigned) {}
  bool isUnsigned() const { return isUnsigned_; }

 private:
  bool isUnsigned_;
};

}  // namespace dorun
