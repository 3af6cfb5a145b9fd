/*
 * Implements text forms and type checks for the array operations. The text names just the array
 * type; the types of index, element and result follow from it. Select and store share one parser,
 * printer and check, which rely on the operand order array, index, element.
 */
#include "smt/ArrayOps.h"

namespace orvex::smt {
namespace {

/// `%array[%index], %element {attrs} : type`, with the element only for a store.
ParseResult parseAccess(OpAsmParser& parser, OperationState& state, bool isStore) {
  detail::Operand array, index, element;
  ArrayType type;
  if (parser.parseOperand(array) || parser.parseLSquare() || parser.parseOperand(index) ||
      parser.parseRSquare() || (isStore && (parser.parseComma() || parser.parseOperand(element))) ||
      detail::parseAttrs(parser, state) || detail::parseColonTypeOf(parser, "array", type))
    return failure();
  // A store yields a whole array, a select one element.
  state.addTypes(isStore ? type : type.getRangeType());
  // For an array from integers to booleans, the index resolves as an integer and a stored element
  // as a boolean. The order here fixes the operand positions that printAccess and verifyAccess
  // use.
  return failure(parser.resolveOperand(array, type, state.operands) ||
                 parser.resolveOperand(index, type.getDomainType(), state.operands) ||
                 (isStore && parser.resolveOperand(element, type.getRangeType(), state.operands)));
}

void printAccess(OpAsmPrinter& printer, Operation* op) {
  ValueRange operands = op->getOperands();
  printer << ' ' << detail::valueAt(operands, 0) << '[' << detail::valueAt(operands, 1) << ']';
  // Runs once for a store's element and not at all for a select.
  for (size_t i = 2; i < operands.size(); ++i) printer << ", " << operands[i];
  detail::printAttrs(printer, op);
  printer << " : " << detail::typeOf(operands, 0);
}

LogicalResult verifyAccess(Operation* op, Type elementType) {
  // The cast needs operand 0 to be an array, so the operand constraints must have been checked
  // before.
  auto array = cast<ArrayType>(op->getOperand(0).getType());
  return detail::verifyDerivedType(op, array.getDomainType() == op->getOperand(1).getType() &&
                                           array.getRangeType() == elementType);
}

}  // namespace

LogicalResult ArrayBroadcastOp::verifyTypes() const {
  return detail::verifyDerivedType(*this, getType().getRangeType() == getElement().getType());
}

// %element {attrs} : type
ParseResult ArrayBroadcastOp::parse(OpAsmParser& parser, OperationState& state) {
  detail::Operand element;
  ArrayType type;
  if (parser.parseOperand(element) || detail::parseAttrs(parser, state) ||
      detail::parseColonTypeOf(parser, "result", type))
    return failure();
  state.addTypes(type);
  // The written type is the result's; the element takes its range type.
  return parser.resolveOperand(element, type.getRangeType(), state.operands);
}

Type ArraySelectOp::inferResultType(ValueRange operands) {
  // A first operand that is no array gives a null type rather than a failed cast.
  auto array = dyn_cast<ArrayType>(detail::typeOf(operands, 0));
  return array ? array.getRangeType() : Type();
}

LogicalResult ArraySelectOp::verifyTypes() const { return verifyAccess(*this, getType()); }

ParseResult ArraySelectOp::parse(OpAsmParser& parser, OperationState& state) {
  return parseAccess(parser, state, /*isStore=*/false);
}

void ArraySelectOp::print(OpAsmPrinter& printer) const { printAccess(printer, *this); }

LogicalResult ArrayStoreOp::verifyTypes() const {
  // A wrong index or element ends the check here, so a store draws one error at most.
  if (failed(verifyAccess(*this, getElement().getType()))) return failure();
  if (getArray().getType() == getType()) return success();
  return emitOpError("failed to verify that all of {array, result} have same type");
}

ParseResult ArrayStoreOp::parse(OpAsmParser& parser, OperationState& state) {
  return parseAccess(parser, state, /*isStore=*/true);
}

void ArrayStoreOp::print(OpAsmPrinter& printer) const { printAccess(printer, *this); }

}  // namespace orvex::smt
