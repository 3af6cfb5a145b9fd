/*
 * Parses two solver commands, one taking a boolean operand and one a string attribute.
 */
#include "smt/CommandOps.h"

namespace orvex::smt {

ParseResult AssertOp::parse(OpAsmParser& parser, OperationState& state) {
  return detail::parseUntyped(parser, state, 1, BoolType::get(parser.getContext()),
                              /*resultType=*/{});
}

ParseResult SetLogicOp::parse(OpAsmParser& parser, OperationState& state) {
  // A reference into the state's properties, so parsing the attribute stores it there directly.
  StringAttr& logic = state.getOrAddProperties<Properties>().logic;
  return failure(parser.parseAttribute(logic, parser.getBuilder().getNoneType()) ||
                 detail::parseAttrs(parser, state));
}

}  // namespace orvex::smt
