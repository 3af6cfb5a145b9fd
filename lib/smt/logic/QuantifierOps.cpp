/*
 * Builds, parses, prints and verifies what the forall and exists operations have in common. Region
 * 0 is the body and each later region is a pattern; the builder, parser, printer and verifiers all
 * rely on that order. Every region takes the bound variables as block arguments and ends in a
 * yield. The verifiers read the first block of a region and its last operation directly, so they
 * need regions that are filled and terminated.
 */
#include "smt/QuantifierOps.h"

#include "smt/SMTDialect.h"

namespace orvex::smt::detail {

// Building

QuantifierProperties makeQuantifierProperties(OrvexContext* context, BoundVarNames names,
                                              unsigned weight, bool noPattern) {
  QuantifierProperties properties;
  // Weight 0 is the default and stays unset, which matches the printer, where a stored 0 is left
  // out as well.
  if (weight) properties.weight = toI32Attr(context, weight);
  properties.noPattern = toFlagAttr(context, noPattern);
  // Absent names leave the attribute null and the variables unnamed. A list that is present must
  // have one name per bound variable, or verifyQuantifierRegions rejects the operation.
  if (names) {
    SmallVector<Attribute> strings;
    for (StringRef name : *names) strings.push_back(StringAttr::get(context, name));
    properties.boundVarNames = ArrayAttr::get(context, strings);
  }
  return properties;
}

void buildQuantifier(OpBuilder& builder, OperationState& state, TypeRange boundVarTypes,
                     QuantifierBodyFn bodyBuilder, QuantifierPatternFn patternBuilder) {
  // Adds one region with a single block. createBlock moves the insertion point into that block,
  // and the guard puts it back afterwards, so the caller goes on building where it was. `fill`
  // runs while the arguments of YieldOp::create are evaluated, so its operations land ahead of the
  // yield that returns its values.
  auto addRegion = [&](QuantifierPatternFn fill) {
    OpBuilder::InsertionGuard guard(builder);
    Block* block = builder.createBlock(state.addRegion(), boundVarTypes, state.location);
    YieldOp::create(builder, state.location, fill(builder, state.location, block->getArguments()));
  };
  state.addTypes(BoolType::get(builder.getContext()));
  // The body has to be added first to become region 0.
  addRegion(bodyBuilder);
  if (patternBuilder) addRegion(patternBuilder);
}

// Syntax

// ["x", "y"] no_pattern weight 2 attributes {attrs} { body } patterns { ... }, { ... }
ParseResult parseQuantifier(OpAsmParser& parser, OperationState& state,
                            QuantifierProperties& properties) {
  Builder& builder = parser.getBuilder();
  // A missing name list yields no result at all, which value_or turns into success; only a
  // malformed list stops the parse.
  if (parser.parseOptionalAttribute(properties.boundVarNames, builder.getNoneType())
          .value_or(success()))
    return failure();
  if (parser.consumeKeyword({"no_pattern"})) properties.noPattern = builder.getUnitAttr();
  if (parser.consumeKeyword({"weight"}) &&
      parser.parseAttribute(properties.weight, builder.getIntegerType(32)))
    return failure();
  // The attribute dictionary and the body both open with a brace, and the keyword in front of the
  // dictionary tells them apart.
  if (parseAttrsWithKeyword(parser, state) || parseYieldingRegion(parser, state)) return failure();
  if (parser.consumeKeyword({"patterns"}) && parser.isAt(TokenKind::LBrace) &&
      parser.parseCommaSeparatedList(AsmParser::Delimiter::None,
                                     [&] { return parseYieldingRegion(parser, state); }))
    return failure();
  state.addTypes(builder.getType<BoolType>());
  return success();
}

void printQuantifier(OpAsmPrinter& printer, Operation* op, const QuantifierProperties& properties) {
  // The binding goes by position, so the three names must keep the order in which the struct
  // declares its fields.
  auto [names, noPattern, weight] = properties;
  if (names) (printer << ' ').printAttributeWithoutType(names);
  if (noPattern) printer << " no_pattern";
  // A weight of 0 prints like a missing one, so reading the text back gives a null attribute in
  // both cases.
  if (weight && weight != toI32Attr(op->getContext(), 0))
    (printer << " weight ").printAttributeWithoutType(weight);
  printer.printOptionalAttrDictWithKeyword(op->getAttrs());
  // The region's index picks its lead-in: a body with two patterns prints as { } patterns { }, {
  // }.
  for (unsigned i = 0; i < op->getNumRegions(); ++i)
    printYieldingRegion(printer << (i == 0 ? " " : i == 1 ? " patterns " : ", "), op->getRegion(i));
}

// Verification

LogicalResult verifyQuantifier(Operation* op, const QuantifierProperties& properties) {
  // With the body as the only region there are no patterns that no_pattern could contradict.
  if (op->getNumRegions() <= 1 || !properties.noPattern) return success();
  return op->emitOpError(
      "patterns and the no_pattern attribute must not be specified at the same time");
}

/// Checks one operation found in the pattern number `index` of `quantifier`.
static LogicalResult verifyPatternMember(Operation* quantifier, unsigned index, Operation* member) {
  // The error is reported on the quantifier, while the attached note points to the operation that
  // broke the rule.
  auto reject = [&](StringRef rule, StringRef note) -> LogicalResult {
    return (quantifier->emitOpError() << "the 'patterns' region #" << index << rule)
        .attachNote(member->getLoc(), note);
  };
  Dialect* dialect = member->getDialect();
  // An operation without a dialect is refused too; the null check must precede the call to
  // getTypeID.
  if (!dialect || dialect->getTypeID() != TypeID::get<SMTDialect>())
    return reject(" may only contain SMT dialect operations", "first non-SMT operation here");
  if (isa<ForallOp, ExistsOp>(member))
    return reject(" must not contain any variable binding operations",
                  "first violating operation here");
  return success();
}

static LogicalResult verifyPattern(Operation* op, unsigned index, Block& pattern, Block& body) {
  // A pattern refers to the bound variables through its own block arguments, so these must mirror
  // the body's in number, type and order.
  if (pattern.getArgumentTypes() != body.getArgumentTypes())
    return op->emitOpError()
           << "block argument number and types of the 'body' and 'patterns' region #" << index
           << " must match";
  if (pattern.back().getNumOperands() == 0)
    return op->emitOpError() << "'patterns' region #" << index
                             << " must have at least one yielded value";
  auto visit = [&](Operation* member) {
    return failed(verifyPatternMember(op, index, member)) ? WalkResult::Interrupt
                                                          : WalkResult::Advance;
  };
  // walk also visits operations nested in a member's regions, so a violation deep inside is found.
  // The first one interrupts the search, which leaves one error per failed pattern.
  for (Operation& member : pattern)
    if (member.walk(visit) == WalkResult::Interrupt) return failure();
  return success();
}

LogicalResult verifyQuantifierRegions(Operation* op, const QuantifierProperties& properties) {
  Block& body = op->getRegion(0).front();
  if (properties.boundVarNames && properties.boundVarNames.size() != body.getNumArguments())
    return op->emitOpError("number of bound variable names must match number of block arguments");
  for (Type type : body.getArgumentTypes())
    if (!isAnyNonFuncSMTValueType(type))
      return op->emitOpError("bound variables must by any non-function SMT value");
  if (body.back().getNumOperands() != 1)
    return op->emitOpError("must have exactly one yielded value");
  // Operand 0 exists here only because the check above has established that there is exactly one.
  if (!isa<BoolType>(body.back().getOperand(0).getType()))
    return op->emitOpError("yielded value must be of '!smt.bool' type");
  // Messages count patterns from zero, so region 1 is reported as 'patterns' region #0.
  for (unsigned i = 1; i < op->getNumRegions(); ++i)
    if (failed(verifyPattern(op, i - 1, op->getRegion(i).front(), body))) return failure();
  return success();
}

}  // namespace orvex::smt::detail
