/*
 * Holds the parsers and verifiers of the boolean constant, the variadic boolean operations and the
 * if-then-else operation. Where operands share a type, the text states it once and the parser
 * applies it to each of them.
 */
#include "smt/LogicOps.h"

namespace orvex::smt {

// true {attrs}
ParseResult BoolConstantOp::parse(OpAsmParser& parser, OperationState& state) {
  BoolAttr& value = state.getOrAddProperties<Properties>().value;
  if (parser.parseAttribute(value, parser.getBuilder().getIntegerType(1)) ||
      detail::parseAttrs(parser, state))
    return failure();
  state.addTypes(BoolType::get(parser.getContext()));
  return success();
}

ParseResult detail::parseSameOperandTypeVariadicToBoolOp(OpAsmParser& parser,
                                                         OperationState& state) {
  // The operand type is left empty because it comes from the text; the result is fixed to bool.
  return parseTyped(parser, state, kAnyNumber, /*operandType=*/{},
                    BoolType::get(parser.getContext()));
}

LogicalResult detail::verifyTwoOrMoreInputs(Operation* op) {
  // The operand count alone decides: with a single operand the message ends in "but got 1".
  if (op->getNumOperands() >= 2) return success();
  return op->emitOpError() << "'inputs' must have at least size 2, but got "
                           << op->getNumOperands();
}

LogicalResult IteOp::verifyTypes() const {
  if (getThenValue().getType() == getType() && getElseValue().getType() == getType())
    return success();
  return emitOpError("failed to verify that all of {thenValue, elseValue, result} have same type");
}

// %condition, %then, %else {attrs} : type
ParseResult IteOp::parse(OpAsmParser& parser, OperationState& state) {
  detail::Operands operands;
  Type type;
  if (detail::parseOperandsAndAttrs(parser, state, 3, operands) || parser.parseColonType(type))
    return failure();
  state.addTypes(type);
  // One written type serves the result and both branches. The list follows operand order, so the
  // condition's bool comes first.
  return parser.resolveOperands(operands, {BoolType::get(parser.getContext()), type, type},
                                parser.getNameLoc(), state.operands);
}

}  // namespace orvex::smt
