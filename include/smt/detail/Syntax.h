#pragma once

// The pieces of syntax that operations share. The printers show the operands that are there, so
// they are safe on an operation that does not verify.

#include "orvex/ir/AsmParser.h"
#include "orvex/ir/AsmPrinter.h"

namespace orvex::smt::detail {

using Operand = OpAsmParser::UnresolvedOperand;
using Operands = SmallVector<Operand, 4>;

/// As a number of operands.
constexpr unsigned kAnyNumber = -1;

/// `%a, %b {attrs}`
ParseResult parseOperandsAndAttrs(OpAsmParser& parser, OperationState& state, unsigned count,
                                  Operands& operands);
void printOperandsAndAttrs(OpAsmPrinter& printer, Operation* op);

/// The same where the types go without saying. `resultType` is null if there is no result.
ParseResult parseUntyped(OpAsmParser& parser, OperationState& state, unsigned count,
                         Type operandType, Type resultType);

/// `%a, %b {attrs} : type`. The type is that of the operands and of the result, except where
/// `operandType` or `resultType` is given.
ParseResult parseTyped(OpAsmParser& parser, OperationState& state, unsigned count,
                       Type operandType = {}, Type resultType = {});
void printWithOperandType(OpAsmPrinter& printer, Operation* op);
void printWithResultType(OpAsmPrinter& printer, Operation* op);

/// `{attrs}`, where an entry with the name of a property must be fit to replace it.
ParseResult parseAttrs(OpAsmParser& parser, OperationState& state);
/// `attributes {attrs}`, likewise.
ParseResult parseAttrsWithKeyword(OpAsmParser& parser, OperationState& state);
void printAttrs(OpAsmPrinter& printer, Operation* op);

/// `literal {attrs}`, without the literal's type; just the attributes if it is null.
void printLiteralAndAttrs(OpAsmPrinter& printer, Operation* op, Attribute literal);

/// One of `keywords`, bare or quoted; `index` says which. An empty string sets nothing.
ParseResult parsePredicate(OpAsmParser& parser, ArrayRef<StringRef> keywords,
                           std::optional<size_t>& index);

/// Reports at the operation's name that the type written for `what` is of the wrong kind.
LogicalResult emitWrongKindOfType(OpAsmParser& parser, StringRef what, Type type);

/// `: type`, where the type of the operand or result `what` must be a `Kind`.
template <class Kind>
ParseResult parseColonTypeOf(OpAsmParser& parser, StringRef what, Kind& type) {
  Type any;
  if (parser.parseColonType(any)) return failure();
  type = dyn_cast<Kind>(any);
  return type ? success() : emitWrongKindOfType(parser, what, any);
}

/// Adds a region to `state` and reads it; an `smt.yield` without values may be left out.
ParseResult parseYieldingRegion(OpAsmParser& parser, OperationState& state);
void printYieldingRegion(OpAsmPrinter& printer, Region& region);

}  // namespace orvex::smt::detail
