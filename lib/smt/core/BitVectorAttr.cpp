/*
 * Implements the bit-vector constant attribute, whose one parameter is an APInt that carries both
 * value and width. Constants come from an APInt, from a number with a width, or from a literal
 * such as `#b0101` or `#x0F`, and these routes meet in the APInt overloads. The `get` family ends
 * the program on a width over the limit or a bad literal, while `getChecked` reports through its
 * emitter. The type is derived from the width, so it can't disagree with the value.
 */
#include "smt/BitVectorAttr.h"

#include "orvex/ir/AsmParser.h"
#include "orvex/ir/AsmPrinter.h"
#include "orvex/ir/Uniquing.h"
#include "smt/SMTDialect.h"

namespace orvex::smt {

struct detail::BitVectorAttrStorage : KeyedStorage<AttributeStorage, APInt> {};

void SMTDialect::registerAttributes() { addAttributes<BitVectorAttr>(); }

static std::string describeTooWide(uint64_t width) {
  return dorun::toString("a bit-vector constant is limited to ", kMaxIntegerWidth,
                         " bits, but got ", width);
}

/// `emitError` may be empty.
static std::optional<APInt> parseBitVectorString(EmitErrorFn emitError, StringRef literal) {
  auto fail = [&](const auto&... pieces) {
    (emitOptionalError(emitError) << ... << pieces);
    return std::nullopt;
  };
  if (!literal.starts_with('#')) return fail("expected '#'");
  // Also guarantees that `literal[1]` exists for the test below.
  if (literal.size() <= 2) return fail("expected at least one digit");
  if (literal[1] != 'b' && literal[1] != 'x') return fail("expected either 'b' or 'x'");
  bool isHex = literal[1] == 'x';
  StringRef digits = literal.substr(2);
  // Every digit counts, leading zeros included: `#x0F` has 8 bits and `#b0101` has 4.
  uint64_t width = digits.size() * (isHex ? 4 : 1);
  if (!APInt::isNumber(digits, isHex ? 16 : 2))
    return fail("expected only ", isHex ? "hexadecimal" : "binary", " digits");
  // Tested before the APInt is built, so an overlong literal fails here with a message and not in
  // the construction.
  if (width > kMaxIntegerWidth) return fail(describeTooWide(width));
  return APInt(width, digits, isHex ? 16 : 2);
}

BitVectorAttr BitVectorAttr::get(OrvexContext* context, APInt value) {
  if (value.getBitWidth() > kMaxIntegerWidth)
    dorun::report_fatal_error(describeTooWide(value.getBitWidth()));
  return getUniqued(context, std::move(value));
}

BitVectorAttr BitVectorAttr::get(OrvexContext* context, uint64_t value, unsigned width) {
  return get(context, APInt(width, value));
}

BitVectorAttr BitVectorAttr::get(OrvexContext* context, StringRef literal) {
  // The empty emitter drops the detailed reason; the fatal error quotes the literal instead.
  std::optional<APInt> value = parseBitVectorString({}, literal);
  if (!value) dorun::report_fatal_error(Twine("ill-formed bit-vector literal '") + literal + "'");
  return get(context, std::move(*value));
}

BitVectorAttr BitVectorAttr::getChecked(EmitErrorFn emitError, OrvexContext* context, APInt value) {
  return getVerified(emitError, context, std::move(value));
}

BitVectorAttr BitVectorAttr::getChecked(EmitErrorFn emitError, OrvexContext* context,
                                        uint64_t value, unsigned width) {
  // Shifting a 64-bit value by 64 or more is undefined, so that case is tested first, and there
  // any value fits. For width 4, 15 >> 4 is 0 and passes, but 16 >> 4 is 1 and is refused. Width 0
  // with value 0 gets past this test; verify is what refuses it.
  if (width >= 64 || value >> width == 0)
    return getChecked(emitError, context, APInt(width, value));
  emitError() << "value does not fit in a bit-vector of desired width";
  return {};
}

BitVectorAttr BitVectorAttr::getChecked(EmitErrorFn emitError, OrvexContext* context,
                                        StringRef literal) {
  std::optional<APInt> value = parseBitVectorString(emitError, literal);
  return value ? getChecked(emitError, context, std::move(*value)) : BitVectorAttr();
}

LogicalResult BitVectorAttr::verify(EmitErrorFn emitError, const APInt& value) {
  unsigned width = value.getBitWidth();
  if (width < 1) return emitError() << "bit-width must be at least 1, but got " << width;
  if (width > kMaxIntegerWidth) return emitError() << describeTooWide(width);
  return success();
}

const APInt& BitVectorAttr::getValue() const { return getParam<0>(); }

BitVectorType BitVectorAttr::getType() const {
  return BitVectorType::get(getContext(), getValue().getBitWidth());
}

std::string BitVectorAttr::getValueAsString(bool prefix) const {
  unsigned width = getValue().getBitWidth();
  // Hexadecimal needs whole groups of four bits. The value 5 gives `#x05` in 8 bits and `#b00101`
  // in 5.
  bool isHex = width % 4 == 0;
  std::string digits = getValue().toString(isHex ? 16 : 2);
  // Taking the maximum keeps the unsigned subtraction below from wrapping if there are more digits
  // than the width calls for.
  size_t length = std::max<size_t>(isHex ? width / 4 : width, digits.size());
  return dorun::toString(prefix ? "#" : "", isHex ? 'x' : 'b',
                         std::string(length - digits.size(), '0'), digits);
}

// <5>
Attribute BitVectorAttr::parse(AsmParser& parser, Type type) {
  SourceLoc loc = parser.getCurrentLocation();
  APInt value;
  if (parser.parseLess() || parser.parseInteger(value) || parser.parseGreater()) return {};

  // A negative value needs its sign bit, while a non-negative one may fill the whole width. Four
  // bits thus accept -8 to 15: both ends need 4 bits, and 16 and -9 need 5.
  unsigned needed = value.isNegative() ? value.getSignificantBits() : value.getActiveBits();
  auto bitVector = dyn_cast<BitVectorType>(type);
  if (!bitVector) {
    parser.emitError(loc, "explicit bit-vector type required");
  } else if (bitVector.getWidth() > kMaxIntegerWidth) {
    parser.emitError(loc, describeTooWide(bitVector.getWidth()));
  } else if (needed > bitVector.getWidth()) {
    parser.emitError(loc, "integer value out of range for given bit-vector type ") << type;
  } else {
    // The range test has shown that truncation drops nothing but copies of the sign or leading
    // zeros. Extension repeats the sign, so -1 becomes all ones at any width.
    return get(parser.getContext(), value.sextOrTrunc(bitVector.getWidth()));
  }
  return {};
}

void BitVectorAttr::print(AsmPrinter& printer) const {
  printer << '<';
  // Signed output reads back to the same bits: 15 in 4 bits prints as `<-1>`, which parse turns
  // into four set bits again. The width isn't shown here, so the reader depends on the type that
  // follows.
  getValue().print(printer.getStream(), /*isSigned=*/true);
  printer << '>';
}

}  // namespace orvex::smt
