/*
 * Defines the builtin types as handles to uniqued storage, so two types with the same parameters
 * are the same handle and compare cheaply. Integer and function types carry parameters, while
 * NoneType and TokenType have none and exist once per context.
 */
#include "orvex/ir/BuiltinTypes.h"

#include "orvex/ir/BuiltinDialect.h"
#include "orvex/ir/Limits.h"
#include "orvex/ir/Uniquing.h"

namespace orvex {

// getParam<N> follows the order of these parameters: 0 is the width, 1 the signedness.
struct detail::IntegerTypeStorage : KeyedStorage<TypeStorage, unsigned, IntegerType::Signedness> {};
struct detail::FunctionTypeStorage : KeyedStorage<TypeStorage, ArrayRef<Type>, ArrayRef<Type>> {};

void BuiltinDialect::registerTypes() { addTypes<IntegerType, FunctionType, NoneType, TokenType>(); }

IntegerType IntegerType::get(OrvexContext* context, unsigned width, Signedness signedness) {
  // Too large a width ends the program instead of giving an error, so widths from input need a
  // check before this call.
  if (width > kMaxIntegerWidth)
    dorun::report_fatal_error(dorun::toString("integer width is limited to ", kMaxIntegerWidth));
  return getUniqued(context, width, signedness);
}

unsigned IntegerType::getWidth() const { return getParam<0>(); }
IntegerType::Signedness IntegerType::getSignedness() const { return getParam<1>(); }

// Signed and unsigned types of the same width give false, as do types that aren't integers.
bool Type::isSignlessInteger(unsigned width) const {
  auto type = dyn_cast<IntegerType>(*this);
  return type && type.getWidth() == width && type.getSignedness() == IntegerType::Signless;
}

FunctionType FunctionType::get(OrvexContext* context, ArrayRef<Type> inputs,
                               ArrayRef<Type> results) {
  return getUniqued(context, inputs, results);
}

ArrayRef<Type> FunctionType::getInputs() const { return getParam<0>(); }
ArrayRef<Type> FunctionType::getResults() const { return getParam<1>(); }

// Inputs come before results, and replaceSubElements depends on it.
void FunctionType::walkSubElements(WalkAttrFn, WalkTypeFn walkType) const {
  for (Type type : getInputs()) walkType(type);
  for (Type type : getResults()) walkType(type);
}

FunctionType FunctionType::replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const {
  size_t inputs = getInputs().size();
  // Cuts the flat list by the present counts: with 2 inputs and 1 result, types 0 and 1 are inputs
  // and type 2 is the result. The counts can't change here.
  return get(getContext(), types.first(inputs), types.subspan(inputs, getResults().size()));
}

NoneType NoneType::get(OrvexContext* context) { return getUniqued(context); }
TokenType TokenType::get(OrvexContext* context) { return getUniqued(context); }

}  // namespace orvex
