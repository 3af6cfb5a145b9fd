/*
 * Completes an operation state under construction by inferring its result types or turning its
 * attributes into properties; either step ends the program when it fails.
 */
#include "smt/detail/Builders.h"

namespace orvex::smt::detail {

void inferResultTypes(OperationState& state, InferReturnTypesFn infer, bool isGeneric,
                      size_t firstOperand) {
  // With isGeneric set, a state of five operands and a firstOperand of 2 infers from the last
  // three.
  ValueRange operands = ValueRange(state.operands).subspan(isGeneric ? firstOperand : 0);
  SmallVector<Type, 2> types;
  if (failed(infer(state.getContext(), state.location, operands,
                   state.attributes.getDictionary(state.getContext()), state.getRawProperties(),
                   state.regions, types))) {
    if (isGeneric) dorun::report_fatal_error("Failed to infer result type(s).");
    orvex::detail::reportFatalInferReturnTypesError(state);
  }
  state.types.append(types);
}

void convertAttributes(OperationState& state, PropertyAccess record) {
  // The null emitter drops the detailed message, leaving just the fatal one.
  if (failed(record.fromDictionary(state.attributes.getDictionary(state.getContext()), nullptr)))
    dorun::report_fatal_error("Property conversion failed.");
}

}  // namespace orvex::smt::detail
