/*
 * Implements the text form and the region checks of the solver and check operations, and of the
 * yield that ends their regions. parseYieldingRegion and printYieldingRegion form a pair: the
 * parser adds a terminator where the text has none, so the printer may hide one that carries no
 * information. The verifiers then compare what each region yields with the results of the
 * operation around it.
 */
#include "smt/SolverOps.h"

namespace orvex::smt {

// YieldOp

// %a, %b : type, type {attrs}
ParseResult YieldOp::parse(OpAsmParser& parser, OperationState& state) {
  SourceLoc loc = parser.getCurrentLocation();
  detail::Operands operands;
  SmallVector<Type> types;
  // A yield without operands has neither colon nor types, and print() leaves them out under the
  // same condition.
  return failure(parser.parseOperandList(operands) ||
                 (!operands.empty() && (parser.parseColon() || parser.parseTypeList(types))) ||
                 detail::parseAttrs(parser, state) ||
                 parser.resolveOperands(operands, types, loc, state.operands));
}

void YieldOp::print(OpAsmPrinter& printer) const {
  if (!getValues().empty()) printer << ' ' << getValues() << " : " << getValues().getTypes();
  detail::printAttrs(printer, *this);
}

ParseResult detail::parseYieldingRegion(OpAsmParser& parser, OperationState& state) {
  // The region joins the state before it is parsed, so the order of calls to this function fixes
  // the region indices.
  Region& region = *state.addRegion();
  if (parser.parseRegion(region)) return failure();
  impl::ensureRegionTerminator(region, parser.getBuilder(), state.location,
                               SolverOp::buildTerminator);
  return success();
}

void detail::printYieldingRegion(OpAsmPrinter& printer, Region& region) {
  Operation* last = region.empty() ? nullptr : region.front().getTerminator();
  // Only a terminator without attributes, operands and results can be hidden, as the parser could
  // not restore any of these. An empty region has no terminator and does not count as bare.
  bool isBare =
      last && last->getAttrs().empty() && !last->getNumOperands() && !last->getNumResults();
  printer.printRegion(region, {.showTerminators = !isBare});
}

// SolverOp

// (%a, %b) {attrs} : (types) -> types { body }
ParseResult SolverOp::parse(OpAsmParser& parser, OperationState& state) {
  detail::Operands inputs;
  FunctionType type;
  if (parser.parseLParen()) return failure();
  // Taken behind the parenthesis, so that errors about the inputs point to the first of them.
  SourceLoc inputsLoc = parser.getCurrentLocation();
  if (parser.parseOperandList(inputs) || parser.parseRParen() ||
      detail::parseAttrs(parser, state) || parser.parseColonType(type) ||
      detail::parseYieldingRegion(parser, state))
    return failure();
  state.addTypes(type.getResults());
  return parser.resolveOperands(inputs, type.getInputs(), inputsLoc, state.operands);
}

void SolverOp::print(OpAsmPrinter& printer) const {
  detail::printAttrs(printer << '(' << getInputs() << ')', *this);
  (printer << " : ").printFunctionalType(getInputs().getTypes(), getResults().getTypes());
  // The check lets an operation that lacks its region still be printed, with its header alone.
  if (getOperation()->getNumRegions()) detail::printYieldingRegion(printer << ' ', getBodyRegion());
}

LogicalResult SolverOp::verifyRegions() const {
  Block& body = getBodyRegion().front();
  // Values cross the region's border twice: inputs enter as block arguments and yielded values
  // leave as results. Both type lists must match in length and order.
  if (body.back().getOperandTypes() != getResults().getTypes())
    return emitOpError("types of yielded values must match return values");
  if (body.getArgumentTypes() != getInputs().getTypes())
    return emitOpError("block argument types must match the types of the 'inputs'");
  return success();
}

// CheckOp

/// The keyword of each region.
static constexpr StringRef kAnswers[] = {"sat", "unknown", "unsat"};

// {attrs} sat { ... } unknown { ... } unsat { ... } -> type, type
ParseResult CheckOp::parse(OpAsmParser& parser, OperationState& state) {
  if (detail::parseAttrs(parser, state)) return failure();
  // All three keywords are required, in this order, which makes sat region 0, unknown region 1 and
  // unsat region 2.
  for (StringRef answer : kAnswers)
    if (parser.parseKeyword(answer) || detail::parseYieldingRegion(parser, state)) return failure();
  // Without an arrow the operation has no results.
  return parser.consumeIf(TokenKind::Arrow) ? parser.parseTypeList(state.types) : success();
}

void CheckOp::print(OpAsmPrinter& printer) const {
  detail::printAttrs(printer, *this);
  MutableArrayRef<Region> regions = getOperation()->getRegions();
  // Taking the smaller count keeps both arrays in bounds when an operation does not have exactly
  // three regions. verifyRegions has no such limit and needs all three.
  for (size_t i = 0; i < std::min(regions.size(), std::size(kAnswers)); ++i)
    detail::printYieldingRegion(printer << ' ' << kAnswers[i] << ' ', regions[i]);
  if (!getResults().empty()) printer << " -> " << getResults().getTypes();
}

LogicalResult CheckOp::verifyRegions() const {
  // Any of the answers may supply the results, so every region must yield the same types, even for
  // an answer that seems unlikely.
  for (unsigned i = 0; i < std::size(kAnswers); ++i)
    if (getOperation()->getRegion(i).front().back().getOperandTypes() != getResults().getTypes())
      return emitOpError() << "types of yielded values in '" << kAnswers[i]
                           << "' region must match return values";
  return success();
}

}  // namespace orvex::smt
