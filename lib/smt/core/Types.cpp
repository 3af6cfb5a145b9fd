/*
 * Defines the dialect's types as handles to uniqued storage keyed by their parameters, so that
 * within a context types with equal parameters compare equal. get builds directly, while
 * getChecked applies the rules in verify and reports a breach through the given emitter.
 * walkSubElements and replaceSubElements form a pair: the replacement lists are read in the order
 * in which the walk visited the elements, so the two must change together.
 */
#include "smt/Types.h"

#include <algorithm>

#include "orvex/ir/Uniquing.h"
#include "smt/SMTDialect.h"

namespace orvex::smt {

// The order of the key types fixes the getParam indices used by the accessors; here the width is
// parameter 0.
struct detail::BitVectorTypeStorage : KeyedStorage<TypeStorage, int64_t> {};
struct detail::ArrayTypeStorage : KeyedStorage<TypeStorage, Type, Type> {};
// Parameter 0 is the domain list and parameter 1 the range, matching the argument order of
// getUniqued.
struct detail::SMTFuncTypeStorage : KeyedStorage<TypeStorage, ArrayRef<Type>, Type> {};
struct detail::SortTypeStorage : KeyedStorage<TypeStorage, StringAttr, ArrayRef<Type>> {};

void SMTDialect::registerTypes() {
  addTypes<BoolType, IntType, BitVectorType, ArrayType, SMTFuncType, SortType>();
}

// Without parameters there is one such type per context.
BoolType BoolType::get(OrvexContext* context) { return getUniqued(context); }
IntType IntType::get(OrvexContext* context) { return getUniqued(context); }

// BitVectorType

BitVectorType BitVectorType::get(OrvexContext* context, int64_t width) {
  return getUniqued(context, width);
}

BitVectorType BitVectorType::getChecked(EmitErrorFn emitError, OrvexContext* context,
                                        int64_t width) {
  return getVerified(emitError, context, width);
}

// Widths of 0 and below are refused and 1 is the smallest that passes; no upper bound is set here.
LogicalResult BitVectorType::verify(EmitErrorFn emitError, int64_t width) {
  if (width < 1) return emitError() << "bit-vector must have at least a width of one";
  return success();
}

int64_t BitVectorType::getWidth() const { return getParam<0>(); }

// ArrayType

ArrayType ArrayType::get(OrvexContext* context, Type domainType, Type rangeType) {
  return getUniqued(context, domainType, rangeType);
}

ArrayType ArrayType::getChecked(EmitErrorFn emitError, OrvexContext* context, Type domainType,
                                Type rangeType) {
  return getVerified(emitError, context, domainType, rangeType);
}

// The domain is tested first, so with both wrong just its error appears. The test is wider than
// the one in SMTFuncType, which excludes function types.
LogicalResult ArrayType::verify(EmitErrorFn emitError, Type domainType, Type rangeType) {
  if (!isAnySMTValueType(domainType)) return emitError() << "domain must be any SMT value type";
  if (!isAnySMTValueType(rangeType)) return emitError() << "range must be any SMT value type";
  return success();
}

Type ArrayType::getDomainType() const { return getParam<0>(); }
Type ArrayType::getRangeType() const { return getParam<1>(); }

void ArrayType::walkSubElements(WalkAttrFn, WalkTypeFn walkType) const {
  walkType(getDomainType());
  walkType(getRangeType());
}

// types[0] is the domain and types[1] the range, as walked above.
ArrayType ArrayType::replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const {
  return get(getContext(), types[0], types[1]);
}

// SMTFuncType

SMTFuncType SMTFuncType::get(OrvexContext* context, ArrayRef<Type> domainTypes, Type rangeType) {
  return getUniqued(context, domainTypes, rangeType);
}

SMTFuncType SMTFuncType::getChecked(EmitErrorFn emitError, OrvexContext* context,
                                    ArrayRef<Type> domainTypes, Type rangeType) {
  return getVerified(emitError, context, domainTypes, rangeType);
}

// An empty domain list passes, as all_of holds for no elements. Function types are refused both as
// domain and as range.
LogicalResult SMTFuncType::verify(EmitErrorFn emitError, ArrayRef<Type> domainTypes,
                                  Type rangeType) {
  if (!std::ranges::all_of(domainTypes, isAnyNonFuncSMTValueType))
    return emitError() << "domain types must be any non-function SMT type";
  if (!isAnyNonFuncSMTValueType(rangeType))
    return emitError() << "range type must be any non-function SMT type";
  return success();
}

ArrayRef<Type> SMTFuncType::getDomainTypes() const { return getParam<0>(); }
Type SMTFuncType::getRangeType() const { return getParam<1>(); }

void SMTFuncType::walkSubElements(WalkAttrFn, WalkTypeFn walkType) const {
  for (Type type : getDomainTypes()) walkType(type);
  walkType(getRangeType());
}

// The list holds the domain types followed by the range. For two domain types it has three
// entries: the first two are the domain and types[2] is the range.
SMTFuncType SMTFuncType::replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const {
  size_t arity = getDomainTypes().size();
  return get(getContext(), types.first(arity), types[arity]);
}

// SortType

SortType SortType::get(OrvexContext* context, StringAttr identifier, ArrayRef<Type> sortParams) {
  return getUniqued(context, identifier, sortParams);
}

SortType SortType::getChecked(EmitErrorFn emitError, OrvexContext* context, StringAttr identifier,
                              ArrayRef<Type> sortParams) {
  return getVerified(emitError, context, identifier, sortParams);
}

// The identifier is accepted as it is, and an empty parameter list passes.
LogicalResult SortType::verify(EmitErrorFn emitError, StringAttr, ArrayRef<Type> sortParams) {
  if (!std::ranges::all_of(sortParams, isAnyNonFuncSMTValueType))
    return emitError() << "sort parameter types must be any non-function SMT type";
  return success();
}

StringAttr SortType::getIdentifier() const { return getParam<0>(); }
ArrayRef<Type> SortType::getSortParams() const { return getParam<1>(); }

void SortType::walkSubElements(WalkAttrFn walkAttr, WalkTypeFn walkType) const {
  walkAttr(getIdentifier());
  for (Type type : getSortParams()) walkType(type);
}

// attrs[0] is the identifier, the one attribute walked. The current parameter count tells how many
// types to take.
SortType SortType::replaceSubElements(ArrayRef<Attribute> attrs, ArrayRef<Type> types) const {
  return get(getContext(), cast<StringAttr>(attrs[0]), types.first(getSortParams().size()));
}

}  // namespace orvex::smt
