/*
 * Reads and prints the textual form of integer constants, comparisons and conversions to and from
 * bit-vectors. The parsers store what they read in the OperationState: properties and attributes
 * as they appear, then the result type, and operands once their type is known. A failed step ends
 * the parse at once, with the state only partly filled.
 */
#include "smt/IntegerOps.h"

namespace orvex::smt {

void IntConstantOp::getAsmResultNames(OpAsmSetValueNameFn setName) const {
  // Without a value there is nothing to derive a name from, so the result gets no suggestion;
  // print() tolerates the same gap.
  if (!getProperties().value) return;
  SmallVector<char, 32> buffer;
  dorun::raw_svector_ostream name(buffer);
  // The value 42 suggests the name c42, and -1 suggests c-1.
  getProperties().value.getValue().print(name << 'c', /*isSigned=*/true);
  setName(getResult(), name.str());
}

// 42 {attrs}
ParseResult IntConstantOp::parse(OpAsmParser& parser, OperationState& state) {
  SourceLoc loc = parser.getCurrentLocation();
  APInt value;
  if (parser.parseInteger(value)) return failure();
  // `loc` was taken before the literal was read, so the error points to its first digit or sign,
  // not behind it.
  if (value.getBitWidth() > kMaxIntegerWidth)
    return parser.emitError(loc, "integer value too large");
  state.getOrAddProperties<Properties>().value =
      IntegerAttr::get(parser.getContext(), APSInt(value));
  state.addTypes(IntType::get(parser.getContext()));
  return parser.parseOptionalAttrDict(state.attributes);
}

void IntConstantOp::print(OpAsmPrinter& printer) const {
  if (getProperties().value) getValue().print(printer.getStream() << ' ', /*isSigned=*/true);
  detail::printAttrs(printer, *this);
}

// lt %a, %b {attrs}
ParseResult IntCmpOp::parse(OpAsmParser& parser, OperationState& state) {
  OrvexContext* context = parser.getContext();
  // The predicate stands before the operands in the text, and `||` stops at the first failure, so
  // this order must stay.
  return failure(
      parsePred(parser, state) ||
      detail::parseUntyped(parser, state, 2, IntType::get(context), BoolType::get(context)));
}

// %x signed {attrs} : type
ParseResult BV2IntOp::parse(OpAsmParser& parser, OperationState& state) {
  detail::Operand input;
  Type type;
  if (parser.parseOperand(input)) return failure();
  // Signedness is stored as presence: a unit attribute when the keyword is there, nothing
  // otherwise.
  if (parser.consumeKeyword({"signed"}))
    state.getOrAddProperties<Properties>().is_signed = parser.getBuilder().getUnitAttr();
  if (detail::parseAttrs(parser, state) || parser.parseColonType(type)) return failure();
  state.addTypes(IntType::get(parser.getContext()));
  // Only now is the operand's type known, since the text gives it last.
  return parser.resolveOperand(input, type, state.operands);
}

void BV2IntOp::print(OpAsmPrinter& printer) const {
  detail::printAttrs(printer << ' ' << getInput() << (getIsSigned() ? " signed" : ""), *this);
  printer << " : " << getInput().getType();
}

// %i {attrs} : type
ParseResult Int2BVOp::parse(OpAsmParser& parser, OperationState& state) {
  return detail::parseTyped(parser, state, 1, IntType::get(parser.getContext()));
}

}  // namespace orvex::smt
