/*
 * Chooses the dialect name an operation falls back on, and compares inferred result types with
 * stated ones. A location is optional in checkInferredTypes, while verifyInferredResultTypes takes
 * the one of the operation itself.
 */
#include "orvex/ir/Interfaces.h"

#include "orvex/ir/BuiltinDialect.h"

namespace orvex {

StringRef getDefaultDialect(OperationName holder) {
  auto* table = holder.getInterface<OpAsmOpInterface>();
  // A missing interface and an interface that answers with an empty name end the same way, in the
  // builtin namespace.
  StringRef name = table ? table->getDefaultDialect() : "";
  return name.empty() ? BuiltinDialect::getDialectNamespace() : name;
}

namespace detail {

LogicalResult checkInferredTypes(StringRef opName, std::optional<Location> loc,
                                 const TypeRange& inferred, const TypeRange& stated) {
  if (inferred == stated) return success();
  return emitOptionalError(loc) << '\'' << opName << "' op inferred type(s) " << inferred
                                << " are incompatible with return type(s) of operation " << stated;
}

LogicalResult verifyInferredResultTypes(Operation* op) {
  // The hook gets its own copy of the result types, so refining the list leaves the types of the
  // operation as they are.
  SmallVector<Type, 4> stated(op->getResultTypes());
  // The operation must implement InferTypeOpInterface, as the table is dereferenced without a
  // test.
  return op->getName().getInterface<InferTypeOpInterface>()->refineReturnTypes(
      op->getContext(), op->getLoc(), op->getOperands(), op->getAttrDictionary(),
      op->getPropertiesStorage(), op->getRegions(), stated);
}

void reportFatalInferReturnTypesError(OperationState& state) {
  dorun::report_fatal_error(dorun::toString("Failed to infer result type(s) of '", state.name,
                                            "' from operands of type (",
                                            ValueRange(state.operands).getTypes(), ")"));
}

}  // namespace detail
}  // namespace orvex
