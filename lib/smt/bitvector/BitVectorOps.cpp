/*
 * Builds, checks, reads and prints operations on bit-vectors: constants, comparisons,
 * concatenation, extraction and repetition. The width rules rest on widthOf, which reports an
 * invalid type as 0, and on the limit kWidthBits. Each parser fills an OperationState, and
 * operands are resolved once the types after the colon are known. Concatenation and repetition
 * compute their result type from the operands, whereas extraction reads it from the text and
 * leaves the range check to verify.
 */
#include "smt/BitVectorOps.h"

namespace orvex::smt {

/// The widths of bit-vector types are positive and signed.
constexpr unsigned kWidthBits = 63;

/// 0 if `type` is no valid bit-vector type.
static uint64_t widthOf(Type type) {
  // Zero can't be a real width, so callers can test the result as a flag. It covers both a type of
  // another kind and a width that isn't positive.
  auto bitVector = dyn_cast<BitVectorType>(type);
  return bitVector && bitVector.getWidth() > 0 ? bitVector.getWidth() : 0;
}

// BVConstantOp

void BVConstantOp::buildCustom(OpBuilder& builder, OperationState& state, const APInt& value) {
  build(builder, state, BitVectorAttr::get(builder.getContext(), value));
}

void BVConstantOp::buildCustom(OpBuilder& builder, OperationState& state, uint64_t value,
                               unsigned width) {
  build(builder, state, APInt(width, value));
}

LogicalResult BVConstantOp::inferReturnTypes(OrvexContext*, std::optional<Location>, ValueRange,
                                             DictionaryAttr, PropertyRef properties, RegionRange,
                                             SmallVectorImpl<Type>& types) {
  auto* record = properties.as<Properties>();
  // Fails without a message if the properties are absent or hold no value. Otherwise the
  // attribute's own type becomes the result type, so the two agree.
  if (!record || !record->value) return failure();
  types.push_back(record->value.getType());
  return success();
}

void BVConstantOp::getAsmResultNames(OpAsmSetValueNameFn setName) const {
  // Printing may meet a constant whose value is missing; it then gets no suggested name.
  if (!getValue()) return;
  SmallVector<char, 128> buffer;
  dorun::raw_svector_ostream name(buffer);
  const APInt& value = getValue().getValue();
  // The value is written as signed: 5 in 32 bits suggests `c5_bv32`, and eight set bits suggest
  // `c-1_bv8`.
  value.print(name << 'c', /*isSigned=*/true);
  name << "_bv" << value.getBitWidth();
  setName(getResult(), name.str());
}

// #smt.bv<5> : !smt.bv<32> {attrs}
ParseResult BVConstantOp::parse(OpAsmParser& parser, OperationState& state) {
  // A reference into the state, so parsing stores the value straight into the operation's
  // properties. The type is taken from it after parsing has succeeded, when it is set.
  BitVectorAttr& value = state.getOrAddProperties<Properties>().value;
  if (parser.parseAttribute(value) || detail::parseAttrs(parser, state)) return failure();
  state.addTypes(value.getType());
  return success();
}

// BVCmpOp

// ult %a, %b {attrs} : type
ParseResult BVCmpOp::parse(OpAsmParser& parser, OperationState& state) {
  // The predicate is read first. One written type serves both operands, and the result type is
  // fixed to the boolean type, so the text leaves it out.
  return failure(
      parsePred(parser, state) ||
      detail::parseTyped(parser, state, 2, /*operandType=*/{}, BoolType::get(parser.getContext())));
}

// ConcatOp

LogicalResult ConcatOp::inferReturnTypes(OrvexContext* context, std::optional<Location> loc,
                                         ValueRange operands, DictionaryAttr, PropertyRef,
                                         RegionRange, SmallVectorImpl<Type>& types) {
  auto emitError = [&] { return emitOptionalError(loc) << '\'' << getOperationName() << "' op "; };
  // Operand 0 supplies the high bits and operand 1 the low bits.
  uint64_t high = widthOf(detail::typeOf(operands, 0)), low = widthOf(detail::typeOf(operands, 1));
  if (!high || !low)
    return emitError() << "requires two bit-vector operands, but got (" << operands.getTypes()
                       << ')';
  // Each width is below 2^63, so the sum is at most 2^64 - 2 and can't wrap in 64 bits. Any bit
  // left after the shift means that the sum is 2^63 or more.
  if ((high + low) >> kWidthBits)
    return emitError() << "result bit-width (the sum of the operand widths) must fit into "
                       << kWidthBits << " bits";
  types.push_back(BitVectorType::get(context, high + low));
  return success();
}

// %high, %low {attrs} : type, type
ParseResult ConcatOp::parse(OpAsmParser& parser, OperationState& state) {
  detail::Operands operands;
  SmallVector<Type> types;
  if (detail::parseOperandsAndAttrs(parser, state, 2, operands) || parser.parseColon() ||
      parser.parseTypeList(types) ||
      parser.resolveOperands(operands, types, parser.getNameLoc(), state.operands))
    return failure();
  // The text holds operand types alone. Inferring the result here applies the same width rules as
  // building the operation does.
  return inferReturnTypes(parser.getContext(), state.location, state.operands, {}, {}, {},
                          state.types);
}

void ConcatOp::print(OpAsmPrinter& printer) const {
  detail::printOperandsAndAttrs(printer, *this);
  printer << " : " << getOperands().getTypes();
}

// ExtractOp

LogicalResult ExtractOp::verify() const {
  uint64_t inputWidth = widthOf(getInput().getType()), length = widthOf(getType());
  // `end` is exclusive. Taking 8 bits from bit 8 ends at 16 and fits a 16-bit input, while
  // starting at bit 9 ends at 17 and is refused.
  uint64_t end = getLowBit() + length;
  if (end <= inputWidth) return success();
  return emitOpError() << "range to be extracted is too big, expected range starting at index "
                       << getLowBit() << " of length " << length
                       << " requires input width of at least " << end
                       << ", but the input width is only " << inputWidth;
}

// %x from 4 {attrs} : (type) -> type
ParseResult ExtractOp::parse(OpAsmParser& parser, OperationState& state) {
  // Taken before the operand is read, so that a failure to resolve it points at the operand and
  // not at the types behind it.
  SourceLoc loc = parser.getCurrentLocation();
  IntegerAttr& lowBit = state.getOrAddProperties<Properties>().lowBit;
  detail::Operand input;
  FunctionType type;
  // The expected 32-bit type lets the low bit be written as a plain number, as in `from 4`.
  if (parser.parseOperand(input) || parser.parseKeyword("from") ||
      parser.parseAttribute(lowBit, parser.getBuilder().getIntegerType(32)) ||
      detail::parseAttrs(parser, state) || parser.parseColonType(type))
    return failure();
  state.addTypes(type.getResults());
  // The written function type supplies both sides: its inputs type the operand and its results
  // type the operation.
  return parser.resolveOperands(input, type.getInputs(), loc, state.operands);
}

void ExtractOp::print(OpAsmPrinter& printer) const {
  detail::printLiteralAndAttrs(printer << ' ' << getOperands() << " from", *this,
                               getProperties().lowBit);
  (printer << " : ").printFunctionalType(getOperands().getTypes(), getResults().getTypes());
}

// RepeatOp

/// The type of `count` copies of `width` bits; null if that is no valid width.
static Type getRepeatedType(OrvexContext* context, uint64_t count, uint64_t width) {
  // In 128 bits the product of two 64-bit factors can't overflow. In 64 bits, 2^32 copies of 2^32
  // bits would wrap to 0. A zero product catches a zero count as well as an invalid input width.
  APInt product = APInt(128, count) * APInt(128, width);
  if (product.isZero() || product.getActiveBits() > kWidthBits) return {};
  return BitVectorType::get(context, product.getZExtValue());
}

void RepeatOp::buildCustom(OpBuilder& builder, OperationState& state, unsigned count, Value input) {
  // A builder has no way to return an error, so a bad count or input type ends the program.
  // Callers must check both beforehand.
  Type type = getRepeatedType(builder.getContext(), count, widthOf(input.getType()));
  if (!type)
    dorun::report_fatal_error(dorun::toString("cannot repeat ", input.getType(), ' ', count,
                                              " times: 'smt.bv.repeat' needs a bit-vector, a "
                                              "positive count and a result width that fits into ",
                                              kWidthBits, " bits"));
  build(builder, state, type, input);
}

uint64_t RepeatOp::getCount() const {
  // The count isn't stored but derived from the widths: 32 bits repeated to 96 give 3. An invalid
  // input yields 0, which also avoids dividing by zero.
  uint64_t inputWidth = widthOf(getInput().getType());
  return inputWidth ? widthOf(detail::typeOf(getResults(), 0)) / inputWidth : 0;
}

LogicalResult RepeatOp::verify() const {
  // The division rounds down, so multiplying back exposes a remainder: 8 bits to 20 give a count
  // of 2, and 16 is not 20. A result narrower than the input gives 0 and fails too.
  if (getCount() && getCount() * widthOf(getInput().getType()) == widthOf(getType()))
    return success();
  return emitOpError("result bit-vector width must be a multiple of the input bit-vector width");
}

// 3 times %x {attrs} : type
ParseResult RepeatOp::parse(OpAsmParser& parser, OperationState& state) {
  SourceLoc countLoc = parser.getCurrentLocation();
  APInt count;
  if (parser.parseInteger(count) || parser.parseKeyword("times")) return failure();
  // The parsed integer may have any size, so sign and zero are tested on the APInt itself, before
  // it is narrowed.
  if (count.isNegative() || count.isZero())
    return parser.emitError(countLoc, "integer must be positive");

  SourceLoc inputLoc = parser.getCurrentLocation();
  detail::Operand input;
  Type type;
  if (parser.parseOperand(input) || detail::parseAttrs(parser, state) ||
      parser.parseColonType(type) || parser.resolveOperand(input, type, state.operands))
    return failure();
  if (!isa<BitVectorType>(type))
    return parser.emitError(inputLoc, "input must have bit-vector type");
  // Must precede getZExtValue below, which needs a value that fits into 64 bits.
  if (count.getActiveBits() > kWidthBits)
    return parser.emitError(countLoc) << "integer must fit into " << kWidthBits << " bits";

  Type result = getRepeatedType(parser.getContext(), count.getZExtValue(), widthOf(type));
  if (!result)
    return parser.emitError(countLoc)
           << "result bit-width (provided integer times bit-width of the input type) must fit into "
           << kWidthBits << " bits";
  state.addTypes(result);
  return success();
}

void RepeatOp::print(OpAsmPrinter& printer) const {
  // The count is recomputed from the types, so the printed number follows the result width, which
  // itself isn't printed.
  detail::printWithOperandType(printer << ' ' << getCount() << " times", *this);
}

}  // namespace orvex::smt
