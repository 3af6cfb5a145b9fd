/*
 * Sets up the builtin dialect and its module operation. Creating, parsing and verifying agree on
 * one rule: a module has one region with exactly one block.
 */
#include "orvex/ir/BuiltinDialect.h"

#include "orvex/ir/AsmParser.h"
#include "orvex/ir/AsmPrinter.h"
#include "orvex/ir/OpModel.h"

namespace orvex {

BuiltinDialect::BuiltinDialect(OrvexContext* context)
    : Dialect(getDialectNamespace(), context, TypeID::get<BuiltinDialect>()) {
  registerAttributes();
  registerTypes();
  addOperations<ModuleOp>();
}

ModuleOp ModuleOp::create(Location loc) {
  OperationState state(loc, OperationName::get<ModuleOp>(loc.getContext()));
  // The new module gets its block at once, so it passes verify without further steps.
  state.addRegion()->emplaceBlock();
  return ModuleOp(Operation::create(state));
}

ParseResult ModuleOp::parse(OpAsmParser& parser, OperationState& state) {
  Region& body = *state.addRegion();
  if (parser.parseOptionalAttrDictWithKeyword(state.attributes) || parser.parseRegion(body))
    return failure();
  // A region without content may come back without a block, which verify would reject, so one is
  // added.
  if (body.empty()) body.emplaceBlock();
  return success();
}

void ModuleOp::print(OpAsmPrinter& printer) const {
  // Attributes come before the region because parse reads them in that order.
  printer.printOptionalAttrDictWithKeyword(getOperation()->getAttrs());
  printer << ' ';
  printer.printRegion(getOperation()->getRegion(0));
}

LogicalResult ModuleOp::verify() const {
  if (getOperation()->getRegion(0).size() == 1) return success();
  return emitOpError("requires a region with one block");
}

}  // namespace orvex
