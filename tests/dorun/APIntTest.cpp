/*
 * Checks APInt against the compiler's 128-bit integers, then against known results at widths
 * beyond them. wrap, digits and activeBits form a simple reference model, and expectValue compares
 * every observable property of a number with it. The helper's assertions leave only the helper, so
 * the test itself looks for failures after each sample.
 */
#include "dorun/APInt.h"

#include <gtest/gtest.h>

#include <random>

using namespace dorun;

namespace {

using U128 = __uint128_t;

U128 wrap(U128 value, unsigned width) {
  // Shifting by 128 would be undefined, so the full width is handled apart. Width 0 gives an empty
  // mask and thus 0, and wrap(-1, 8) gives 255.
  return width < 128 ? value & ((U128(1) << width) - 1) : value;
}

std::string digits(U128 value, unsigned radix) {
  // Recursion puts the higher digits first, and zero still yields one digit: digits(255, 16) is
  // "ff", digits(0, 16) is "0".
  return (value >= radix ? digits(value / radix, radix) : "") + "0123456789abcdef"[value % radix];
}

unsigned activeBits(U128 value) { return value ? 1 + activeBits(value >> 1) : 0; }

std::string decimal(const APInt& value, bool isSigned) {
  std::string text;
  raw_string_ostream os(text);
  value.print(os, isSigned);
  return text;
}

void expectValue(const APInt& actual, U128 value, unsigned width) {
  value = wrap(value, width);
  SCOPED_TRACE(digits(value, 16) + " in " + std::to_string(width) + " bits");
  // Width 0 has no sign bit, and testing it first avoids a shift by width - 1.
  bool isNegative = width && value >> (width - 1);
  ASSERT_EQ(actual, APInt(width, digits(value, 16), 16));
  // The same value read from decimal must hash alike, however the number was made.
  ASSERT_EQ(hash_value(actual), hash_value(APInt(width, digits(value, 10), 10)));
  for (unsigned radix : {2, 8, 10, 16}) ASSERT_EQ(actual.toString(radix), digits(value, radix));
  // In 8 bits, 128 has its top bit set; negating and wrapping gives 128 again, so the text is
  // "-128".
  ASSERT_EQ(decimal(actual, true),
            isNegative ? "-" + digits(wrap(-value, width), 10) : digits(value, 10));
  ASSERT_EQ(actual.isNegative(), isNegative);
  ASSERT_EQ(actual.getZExtValue(), uint64_t(value));
  ASSERT_EQ(actual.getActiveBits(), activeBits(value));
  // A sign bit is added to the bits that matter: in 8 bits, 127 needs 7 + 1 = 8, while 255 is -1
  // and needs 0 + 1 = 1.
  ASSERT_EQ(actual.getSignificantBits(),
            width ? activeBits(isNegative ? wrap(~value, width) : value) + 1 : 0);
}

TEST(APInt, AgreesWithNativeArithmeticAtEveryWidthUpTo128) {
  std::mt19937_64 random(1);
  std::vector<U128> samples{0, U128(random()) << 64 | random(), random()};
  // These bits lie at the edges of 32-bit and 64-bit words, where carries and masks change over.
  for (unsigned bit : {0, 31, 32, 63, 64, 95, 96, 127})
    for (U128 value : {U128(1) << bit, (U128(1) << bit) - 1})
      samples.insert(samples.end(), {value, ~value});

  for (unsigned width = 0; width <= 128; ++width) {
    for (U128 sample : samples) {
      U128 value = wrap(sample, width), other = samples[random() % samples.size()];
      // The sample is passed unwrapped, so parsing must drop the bits above `width`. Odd widths
      // read binary and even ones octal.
      APInt number(width, digits(sample, width % 2 ? 2 : 8), width % 2 ? 2 : 8);
      // `wider` ranges from width to 128 and `narrower` from 0 to width, so extending or
      // truncating to the same width occurs too.
      unsigned wider = width + random() % (129 - width), narrower = random() % (width + 1);
      expectValue(number, value, width);
      expectValue(APInt(width, uint64_t(sample)), uint64_t(sample), width);
      expectValue(APInt(width, uint64_t(sample), true), int64_t(sample), width);
      expectValue(-number, -value, width);
      expectValue(number * APInt(width, digits(other, 10), 10), value * other, width);
      expectValue(number.zext(wider), value, wider);
      // For a negative number, every bit from `width` upwards is set before expectValue wraps the
      // value to `wider`.
      expectValue(number.sext(wider), number.isNegative() ? value | ~wrap(-1, width) : value,
                  wider);
      expectValue(number.trunc(narrower), value, narrower);
      if (HasFailure()) return;
    }
  }
}

TEST(APInt, KnownBigValues) {
  EXPECT_EQ(decimal(APInt(256, -1, true), false),
            "115792089237316195423570985008687907853269984665640564039457584007913129639935");
  // (10^n - 1)^2 = 9..980..01, with unequal factors along the way.
  for (size_t n : {290, 1000, 20001}) {
    // 8 bits per digit leave room for the square, which has 2n digits, and for its sign.
    APInt nines(8 * n, std::string(n, '9'), 10);
    EXPECT_EQ(decimal(nines * -nines, true),
              "-" + std::string(n - 1, '9') + "8" + std::string(n - 1, '0') + "1");
  }
  // 2^40000 has 12042 digits.
  std::string power = APInt(40001, "1" + std::string(10000, '0'), 16).toString(10);
  EXPECT_EQ(power.size(), 12042u);
  EXPECT_EQ(APInt(40001, power, 10).getActiveBits(), 40001u);
  // 2^40000 needs 40001 bits, so one bit less leaves only zeros.
  EXPECT_TRUE(APInt(40000, power, 10).isZero());
}

TEST(APInt, IsExactAtTheLargestWidth) {
  APInt ones(APInt::kMaxWidth, std::string(APInt::kMaxWidth / 4, 'F'), 16);
  EXPECT_EQ(decimal(ones, true), "-1");
  EXPECT_EQ(ones.getActiveBits(), APInt::kMaxWidth);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both huge strings.
  EXPECT_TRUE(ones.toString(16) == std::string(APInt::kMaxWidth / 4, 'f'));
  // All ones is -1, so the square wraps to 1.
  EXPECT_EQ(ones * ones, APInt(APInt::kMaxWidth, 1));
  EXPECT_NE(APInt(8, 1), APInt(9, 1));
}

}  // namespace
