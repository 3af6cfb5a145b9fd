/*
 * Covers the declaration of symbols and the application of declared functions. A declaration
 * carries an optional name prefix, which also serves as the suggested name of its result. An
 * application takes its function as operand 0 and the arguments after it, and its result type
 * always comes from the function's range.
 */
#include "smt/SymbolOps.h"

namespace orvex::smt {

void DeclareFunOp::setNamePrefix(std::optional<StringRef> prefix) const {
  // No prefix clears the property to null; an empty string is different and is stored as an
  // attribute.
  getProperties().namePrefix = prefix ? StringAttr::get(getContext(), *prefix) : StringAttr();
}

void DeclareFunOp::getEffects(SmallVectorImpl<MemoryEffects::EffectInstance>& effects) const {
  // The effect is an allocation tied to the first result, so a declaration does not count as free
  // of effects.
  effects.emplace_back(MemoryEffects::Allocate::get(), detail::valueAt(getResults(), 0));
}

void DeclareFunOp::getAsmResultNames(OpAsmSetValueNameFn setName) const {
  setName(getResult(), getNamePrefix().value_or(""));
}

// "x" {attrs} : type
ParseResult DeclareFunOp::parse(OpAsmParser& parser, OperationState& state) {
  StringAttr& prefix = state.getOrAddProperties<Properties>().namePrefix;
  // The prefix may be missing, in which case the property stays null and parsing goes on.
  if (parser.parseOptionalAttribute(prefix, parser.getBuilder().getNoneType()).value_or(success()))
    return failure();
  return detail::parseTyped(parser, state, 0);
}

void DeclareFunOp::print(OpAsmPrinter& printer) const {
  detail::printLiteralAndAttrs(printer, *this, getProperties().namePrefix);
  printer << " : " << detail::typeOf(getResults(), 0);
}

Type ApplyFuncOp::inferResultType(ValueRange operands) {
  // If operand 0 is not a function, the null type tells the caller that nothing could be inferred.
  auto function = dyn_cast<SMTFuncType>(detail::typeOf(operands, 0));
  return function ? function.getRangeType() : Type();
}

LogicalResult ApplyFuncOp::verifyTypes() const {
  // The cast requires a function type, so the operand's type must have been checked before this
  // runs.
  auto function = cast<SMTFuncType>(getFunc().getType());
  // For a function from (int, bool) to int, the arguments must be exactly int and bool in that
  // order, and the result int.
  return detail::verifyDerivedType(*this, function.getRangeType() == getType() &&
                                              getArgs().getTypes() == function.getDomainTypes());
}

// %f(%x, %y) {attrs} : function-type
ParseResult ApplyFuncOp::parse(OpAsmParser& parser, OperationState& state) {
  detail::Operand func;
  detail::Operands args;
  SMTFuncType type;
  if (parser.parseOperand(func) || parser.parseLParen()) return failure();
  SourceLoc argsLoc = parser.getCurrentLocation();
  if (parser.parseOperandList(args) || parser.parseRParen() || detail::parseAttrs(parser, state) ||
      detail::parseColonTypeOf(parser, "func", type))
    return failure();
  state.addTypes(type.getRangeType());
  // The function is resolved before the arguments because operands are appended in order and it
  // must be operand 0.
  return failure(parser.resolveOperand(func, type, state.operands) ||
                 parser.resolveOperands(args, type.getDomainTypes(), argsLoc, state.operands));
}

void ApplyFuncOp::print(OpAsmPrinter& printer) const {
  printer << ' ' << getFunc() << '(' << getArgs() << ')';
  detail::printAttrs(printer, *this);
  printer << " : " << getFunc().getType();
}

}  // namespace orvex::smt
