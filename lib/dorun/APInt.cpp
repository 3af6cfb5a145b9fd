/*
 * Computes with integers of a fixed width, held as two's-complement limbs of 32 bits, low limb
 * first. Parsing and arithmetic build raw limbs and hand them to the constructor from limbs, which
 * wraps them to the width and drops those that only repeat the sign. Equality and hashing look at
 * the limbs directly and so depend on that shortest form.
 */
#include "dorun/APInt.h"

#include <algorithm>
#include <bit>

#include "Natural.h"

namespace dorun {
namespace {

using natural::kBinary;
using natural::kDecimal;
using natural::kDigitsPerDecimalLimb;
using natural::Number;

size_t limbsFor(unsigned width) { return (size_t{width} + 31) / 32; }

/// The value of a digit of up to radix 16; 16 for any other character.
unsigned digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : 16;
}

// Inverts and adds one. The carry passes only limbs that become 0, and is dropped at the top: {0,
// 1} becomes {0, 0xffffffff}.
void negate(MutableArrayRef<uint32_t> limbs) {
  bool carry = true;
  for (uint32_t& limb : limbs) {
    limb = ~limb + carry;
    carry = carry && limb == 0;
  }
}

/// The absolute value of a two's-complement number.
Number magnitude(ArrayRef<uint32_t> limbs) {
  Number number(limbs);
  // The most negative number negates to itself, which is right when read as unsigned: 0x80000000
  // is then 2^31.
  if (!number.empty() && number.back() >> 31) negate(number);
  natural::trim(number);
  return number;
}

Number readDecimal(StringRef digits) {
  Number decimal;
  while (!digits.empty()) {
    // Cuts from the end, so that only the top limb may have fewer than nine digits: "1234567890"
    // gives {234567890, 1}.
    size_t length = std::min(digits.size(), kDigitsPerDecimalLimb);
    std::from_chars(digits.end() - length, digits.end(), decimal.emplace_back());
    digits.remove_suffix(length);
  }
  return natural::BaseChange<kDecimal, kBinary>()(decimal);
}

Number readBits(StringRef digits, unsigned bitsPerDigit) {
  // The extra limbs keep `bit / 32 + 1` in range. An octal 7 at bit 30 puts 0xc0000000 into one
  // limb and 1 into the next.
  Number number(digits.size() * bitsPerDigit / 32 + 2);
  for (size_t bit = 0; !digits.empty(); bit += bitsPerDigit, digits.remove_suffix(1)) {
    uint64_t bits = uint64_t{digitValue(digits.back())} << bit % 32;
    number[bit / 32] |= bits;
    number[bit / 32 + 1] |= bits >> 32;
  }
  return number;
}

void writeDecimal(raw_ostream& os, const Number& number) {
  Number decimal = natural::BaseChange<kBinary, kDecimal>()(number);
  os << (decimal.empty() ? 0 : decimal.back());
  for (size_t i = decimal.size(); i > 1; --i) {
    char digits[kDigitsPerDecimalLimb + 1];  // A leading 1 keeps the zeros after it.
    std::to_chars(digits, std::end(digits), kDecimal + decimal[i - 2]);
    os << StringRef(digits + 1, kDigitsPerDecimalLimb);
  }
}

}  // namespace

// Fewer limbs than the width needs count as sign-extended, so a caller whose unsigned value has
// its top bit set must add a 0 limb.
APInt::APInt(Limbs limbs, unsigned width) : limbs_(std::move(limbs)), width_(width) {
  if (limbs_.size() >= limbsFor(width)) {
    limbs_.truncate(limbsFor(width));
    // Spreads the sign bit over the spare bits: at width 8, 0xff becomes 0xffffffff.
    if (unsigned spare = -width % 32) limbs_.back() = int32_t(limbs_.back() << spare) >> spare;
  }
  while (!limbs_.empty()) {
    bool negativeBelow = limbs_.size() > 1 && limbs_[limbs_.size() - 2] >> 31;
    // Zero ends up without limbs and -1 with one, while {0xffffffff, 0} keeps its 0 to stay
    // positive.
    if (limbs_.back() != (negativeBelow ? ~0u : 0)) break;
    limbs_.pop_back();
  }
}

APInt::APInt(unsigned width, uint64_t value, bool isSigned) {
  Limbs limbs{uint32_t(value), uint32_t(value >> 32)};
  if (!isSigned && width > 64 && value >> 63) limbs.push_back(0);
  *this = APInt(std::move(limbs), width);
}

APInt::APInt(unsigned width, StringRef digits, unsigned radix) {
  assert(isNumber(digits, radix));
  Number number = radix == 10 ? readDecimal(digits) : readBits(digits, std::countr_zero(radix));
  natural::trim(number);
  if (!number.empty() && number.back() >> 31 && number.size() < limbsFor(width))
    number.push_back(0);
  *this = APInt(Limbs(number), width);
}

bool APInt::isNumber(StringRef digits, unsigned radix) {
  return !digits.empty() &&
         std::ranges::all_of(digits, [=](char c) { return digitValue(c) < radix; });
}

APInt::Limbs APInt::unsignedLimbs() const {
  Limbs limbs = limbs_;
  if (isNegative()) {
    // Width 8 gives one limb masked with 0xff; width 32 gives two, the upper one masked to 0.
    limbs.resize(width_ / 32 + 1, ~0u);
    limbs.back() &= (1u << width_ % 32) - 1;
  }
  return limbs;
}

unsigned APInt::getSignificantBits() const {
  if (isZero()) return width_ ? 1 : 0;
  // Counts the sign bit too: 5 takes 4 bits and -1 takes 1.
  uint32_t top = isNegative() ? ~limbs_.back() : limbs_.back();
  return 32 * (limbs_.size() - 1) + std::bit_width(top) + 1;
}

unsigned APInt::getActiveBits() const {
  return isNegative() ? width_ : isZero() ? 0 : getSignificantBits() - 1;
}

uint64_t APInt::getZExtValue() const {
  return getSExtValue() & (width_ < 64 ? (uint64_t{1} << width_) - 1 : ~uint64_t{0});
}

APInt APInt::operator-() const {
  Limbs limbs = limbs_;
  // Without another limb, -(-2^31) at width 64 would be {0x80000000}, which reads as negative
  // again.
  if (limbs.size() < limbsFor(width_)) limbs.push_back(limb(limbs.size()));
  negate(limbs);
  return APInt(std::move(limbs), width_);
}

APInt APInt::operator*(const APInt& other) const {
  Number product = natural::multiply<kBinary>(magnitude(limbs_), magnitude(other.limbs_));
  // Leaves room for the sign, as the magnitudes multiply to an unsigned number.
  product.push_back(0);
  if (isNegative() != other.isNegative()) negate(product);
  product.resize(std::min(product.size(), limbsFor(width_)));
  return APInt(Limbs(product), width_);
}

bool APInt::operator==(const APInt& other) const {
  return width_ == other.width_ && ArrayRef<uint32_t>(limbs_) == other.limbs_;
}

hash_code hash_value(const APInt& value) {
  return hash_combine(value.width_, ArrayRef<uint32_t>(value.limbs_));
}

void APInt::print(raw_ostream& os, bool isSigned) const {
  // One more bit makes the value nonnegative: -1 at width 8 prints as 255.
  if (isNegative() && !isSigned) return zext(width_ + 1).print(os, true);
  if (limbs_.size() <= 2) return void(os << getSExtValue());
  if (isNegative()) os << '-';
  writeDecimal(os, magnitude(limbs_));
}

std::string APInt::toString(unsigned radix) const {
  std::string text;
  raw_string_ostream os(text);
  if (radix == 10 || isZero()) {
    print(os, false);
    return text;
  }
  APInt value = zext(width_ + 1);
  unsigned bitsPerDigit = std::countr_zero(radix);
  for (size_t digit = (getActiveBits() + bitsPerDigit - 1) / bitsPerDigit; digit-- > 0;) {
    size_t bit = digit * bitsPerDigit;
    // Joins two limbs, since an octal digit may straddle them.
    uint64_t bits = uint64_t{value.limb(bit / 32 + 1)} << 32 | value.limb(bit / 32);
    text += "0123456789abcdef"[(bits >> bit % 32) % radix];
  }
  return text;
}

}  // namespace dorun
