#pragma once

// Arithmetic on natural numbers of any size, as limbs in some base, low limb first. Decimal text
// is read and written by changing the base. Done digit by digit that is quadratic, and minutes for
// the longest literal; here both multiplication and conversion divide and conquer.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "dorun/ArrayRef.h"
#include "dorun/SmallVector.h"

namespace dorun::natural {

using Number = SmallVector<uint32_t, 16>;
using View = ArrayRef<uint32_t>;

constexpr uint64_t kBinary = uint64_t{1} << 32;
constexpr uint64_t kDecimal = 1'000'000'000;
constexpr size_t kDigitsPerDecimalLimb = 9;

/// Up to this many limbs the schoolbook methods are the faster ones.
constexpr size_t kShort = 32;

inline void trim(Number& number) {
  while (!number.empty() && number.back() == 0) number.pop_back();
}

/// sum += term * Base^shift
template <uint64_t Base>
void add(Number& sum, View term, size_t shift = 0) {
  sum.resize(std::max(sum.size(), term.size() + shift) + 1);
  uint64_t carry = 0;
  for (size_t i = 0; i < term.size() || carry; ++i) {
    uint64_t total = carry + sum[i + shift] + (i < term.size() ? term[i] : 0);
    carry = total >= Base;
    sum[i + shift] = total - carry * Base;
  }
  trim(sum);
}

/// rest -= term, which is trimmed and not larger
template <uint64_t Base>
void subtract(Number& rest, View term) {
  uint64_t borrow = 0;
  for (size_t i = 0; i < term.size() || borrow; ++i) {
    uint64_t taken = borrow + (i < term.size() ? term[i] : 0);
    borrow = rest[i] < taken;
    rest[i] = rest[i] + borrow * Base - taken;
  }
  trim(rest);
}

template <uint64_t Base>
Number multiplyShort(View a, View b) {
  Number product(a.size() + b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.size(); ++j) {
      carry += product[i + j] + uint64_t{a[i]} * b[j];
      product[i + j] = carry % Base;
      carry /= Base;
    }
    product[i + b.size()] = carry;
  }
  trim(product);
  return product;
}

/// Karatsuba's method: three products of halves in place of four.
template <uint64_t Base>
Number multiply(View a, View b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (b.size() <= kShort) return multiplyShort<Base>(a, b);

  size_t half = a.size() / 2;
  View aLow = a.first(half), aHigh = a.subspan(half);
  View bLow = b.first(std::min(half, b.size())), bHigh = b.subspan(bLow.size());
  Number low = multiply<Base>(aLow, bLow), high = multiply<Base>(aHigh, bHigh);
  Number aSum(aLow), bSum(bLow);
  add<Base>(aSum, aHigh);
  add<Base>(bSum, bHigh);
  Number middle = multiply<Base>(aSum, bSum);
  subtract<Base>(middle, low);
  subtract<Base>(middle, high);
  add<Base>(low, middle, half);
  add<Base>(low, high, 2 * half);
  return low;
}

/// Rewrites numbers from base `From` to base `To`.
template <uint64_t From, uint64_t To>
class BaseChange {
 public:
  Number operator()(View limbs) {
    if (limbs.size() <= kShort) return byHorner(limbs);
    size_t level = std::bit_width((limbs.size() - 1) / kShort) - 1;
    Number high = (*this)(limbs.subspan(kShort << level));
    Number number = multiply<To>(high, power(level));
    add<To>(number, (*this)(limbs.first(kShort << level)));
    return number;
  }

 private:
  static Number byHorner(View limbs) {
    Number number;
    for (size_t i = limbs.size(); i-- > 0;) {
      uint64_t carry = limbs[i];
      for (uint32_t& limb : number) {
        carry += limb * From;
        limb = carry % To;
        carry /= To;
      }
      for (; carry; carry /= To) number.push_back(carry % To);
    }
    return number;
  }

  /// From^(kShort * 2^level)
  View power(size_t level) {
    if (powers_.empty()) {
      Number one(kShort);
      one.push_back(1);
      powers_.push_back(byHorner(one));
    }
    while (powers_.size() <= level) powers_.push_back(multiply<To>(powers_.back(), powers_.back()));
    return powers_[level];
  }

  std::vector<Number> powers_;
};

}  // namespace dorun::natural
