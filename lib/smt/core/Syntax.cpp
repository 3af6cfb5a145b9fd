/*
 * Holds the parse and print steps shared by operations whose text is an operand list, an attribute
 * dictionary and often a type. The parsers first gather unresolved operands and resolve them once
 * their types are known, filling the operation state. The printers write the parts in the same
 * order, so that the text can be read back. Inherent attributes are checked right after the
 * dictionary is parsed.
 */
#include "smt/detail/Syntax.h"

#include <algorithm>

#include "smt/detail/OperandNames.h"

namespace orvex::smt::detail {

// With a count of 2 exactly `%a, %b` is read: a comma is required before each operand but the
// first.
ParseResult parseOperandsAndAttrs(OpAsmParser& parser, OperationState& state, unsigned count,
                                  Operands& operands) {
  if (count == kAnyNumber)
    return failure(parser.parseOperandList(operands) || parseAttrs(parser, state));
  for (unsigned i = 0; i < count; ++i)
    if ((i > 0 && parser.parseComma()) || parser.parseOperand(operands.emplace_back()))
      return failure();
  return parseAttrs(parser, state);
}

void printOperandsAndAttrs(OpAsmPrinter& printer, Operation* op) {
  printAttrs(printer << ' ' << op->getOperands(), op);
}

// No type is read from the text. A null resultType adds nothing to the state, which leaves the
// result types to the caller.
ParseResult parseUntyped(OpAsmParser& parser, OperationState& state, unsigned count,
                         Type operandType, Type resultType) {
  Operands operands;
  if (parseOperandsAndAttrs(parser, state, count, operands)) return failure();
  if (resultType) state.types.push_back(resultType);
  return parser.resolveOperands(operands, operandType, state.operands);
}

// The one written type stands in for whichever type argument is null. With a null operandType and
// a boolean resultType, `%a, %b : T` resolves both operands to T and gives a boolean result.
ParseResult parseTyped(OpAsmParser& parser, OperationState& state, unsigned count, Type operandType,
                       Type resultType) {
  Operands operands;
  Type written;
  if (parseOperandsAndAttrs(parser, state, count, operands) || parser.parseColonType(written))
    return failure();
  state.types.push_back(resultType ? resultType : written);
  return parser.resolveOperands(operands, operandType ? operandType : written, state.operands);
}

// Pairs with parseTyped where the written type is that of the operands; the first operand speaks
// for all.
void printWithOperandType(OpAsmPrinter& printer, Operation* op) {
  printOperandsAndAttrs(printer, op);
  printer << " : " << typeOf(op->getOperands(), 0);
}

void printWithResultType(OpAsmPrinter& printer, Operation* op) {
  printOperandsAndAttrs(printer, op);
  printer << " : " << typeOf(op->getResults(), 0);
}

static ParseResult parseChecked(OpAsmParser& parser, OperationState& state,
                                ParseResult (AsmParser::*parse)(NamedAttrList&)) {
  // Taken before the dictionary is read, so that errors about its entries point to its start.
  SourceLoc loc = parser.getCurrentLocation();
  if ((parser.*parse)(state.attributes)) return failure();
  return state.verifyInherentAttrs([&] { return parser.emitError(loc); });
}

ParseResult parseAttrs(OpAsmParser& parser, OperationState& state) {
  return parseChecked(parser, state, &AsmParser::parseOptionalAttrDict);
}

ParseResult parseAttrsWithKeyword(OpAsmParser& parser, OperationState& state) {
  return parseChecked(parser, state, &AsmParser::parseOptionalAttrDictWithKeyword);
}

void printAttrs(OpAsmPrinter& printer, Operation* op) {
  printer.printOptionalAttrDict(op->getAttrs());
}

void printLiteralAndAttrs(OpAsmPrinter& printer, Operation* op, Attribute literal) {
  if (literal) (printer << ' ').printAttributeWithoutType(literal);
  printAttrs(printer, op);
}

// Accepts a bare keyword or a quoted string and sets index to its position in keywords. An empty
// string returns success with index unset, so callers must test index as well.
ParseResult parsePredicate(OpAsmParser& parser, ArrayRef<StringRef> keywords,
                           std::optional<size_t>& index) {
  SourceLoc loc = parser.getCurrentLocation();
  if ((index = parser.consumeKeyword(keywords))) return success();

  StringAttr quoted;
  OptionalParseResult result =
      parser.parseOptionalAttribute(quoted, parser.getBuilder().getNoneType());
  if (!result) {
    InFlightDiagnostic error = parser.emitError(loc,
                                                "expected string or keyword containing one of the "
                                                "following enum values for attribute 'pred' [");
    for (StringRef keyword : keywords)
      error << keyword << (keyword == keywords.back() ? "]" : ", ");
    return error;
  }
  if (failed(*result) || quoted.getValue().empty()) return *result;
  // For an unknown string find returns the end, so index equals the size and the error below
  // follows.
  index = std::ranges::find(keywords, quoted.getValue()) - keywords.begin();
  if (index < keywords.size()) return success();
  return parser.emitError(loc) << "invalid pred attribute specification: \"" << quoted.getValue()
                               << '"';
}

LogicalResult emitWrongKindOfType(OpAsmParser& parser, StringRef what, Type type) {
  return parser.emitError(parser.getNameLoc()) << '\'' << what << "' must be , but got " << type;
}

}  // namespace orvex::smt::detail
