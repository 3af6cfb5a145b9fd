/*
 * Gives the SMT types their C++ handles, each tying a keyword to the parameters that tell one
 * instance from another. Bool and int have no parameters and use the default storage; the other
 * four keep theirs in storage structs that are only declared here, so their accessors are defined
 * out of line. Where a type has parameters, `verify` holds the rules for them. Array, function and
 * sort types can contain further types and so also offer a walk and a replace method, which let
 * nested parts be visited and exchanged.
 */
#pragma once

// The six sorts. `get` takes its parameters on trust; `getChecked` reports bad ones through
// `emitError` and then returns null. `parse` and `print` handle what follows the type's keyword.

#include "orvex/ir/BuiltinAttributes.h"

namespace orvex::smt {

namespace detail {

// Declarations are enough because the classes below only name these structs as template arguments.
// Code that reads a stored parameter needs the complete struct.
struct ArrayTypeStorage;
struct BitVectorTypeStorage;
struct SMTFuncTypeStorage;
struct SortTypeStorage;

}  // namespace detail

/// The Booleans: `!smt.bool`.
class BoolType : public TypeBase<BoolType> {
 public:
  using Base::Base;
  static constexpr StringRef name = "smt.bool";

  static BoolType get(OrvexContext* context);

  static Type parse(AsmParser& parser);
  // The keyword alone identifies the type, so nothing is written after it.
  void print(AsmPrinter&) const {}
};

/// The mathematical integers: `!smt.int`.
class IntType : public TypeBase<IntType> {
 public:
  using Base::Base;
  static constexpr StringRef name = "smt.int";

  static IntType get(OrvexContext* context);

  static Type parse(AsmParser& parser);
  void print(AsmPrinter&) const {}
};

/// Bit-vectors of a width of at least one: `!smt.bv<32>`.
class BitVectorType : public TypeBase<BitVectorType, detail::BitVectorTypeStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "smt.bv";

  // The width is signed, so a negative number reaches `verify` as it is instead of wrapping round
  // to a huge width.
  static BitVectorType get(OrvexContext* context, int64_t width);
  static BitVectorType getChecked(EmitErrorFn emitError, OrvexContext* context, int64_t width);
  static LogicalResult verify(EmitErrorFn emitError, int64_t width);
  // A reference to `verify` rather than a second function, so the two names cannot come to apply
  // different rules.
  static constexpr auto& verifyInvariants = verify;

  int64_t getWidth() const;

  static Type parse(AsmParser& parser);
  void print(AsmPrinter& printer) const;
};

/// Arrays from one SMT type to another: `!smt.array<[!smt.int -> !smt.bool]>`.
class ArrayType : public TypeBase<ArrayType, detail::ArrayTypeStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "smt.array";

  static ArrayType get(OrvexContext* context, Type domainType, Type rangeType);
  static ArrayType getChecked(EmitErrorFn emitError, OrvexContext* context, Type domainType,
                              Type rangeType);
  static LogicalResult verify(EmitErrorFn emitError, Type domainType, Type rangeType);
  static constexpr auto& verifyInvariants = verify;

  Type getDomainType() const;
  Type getRangeType() const;

  // The attribute callback has no name because both parameters are types and there is no attribute
  // to visit.
  void walkSubElements(WalkAttrFn, WalkTypeFn walkType) const;
  // Leaves this type as it is and returns another. The replacements carry no labels, so their
  // order must agree with the order in which `walkSubElements` visits the domain and the range.
  ArrayType replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const;

  static Type parse(AsmParser& parser);
  void print(AsmPrinter& printer) const;
};

/// First-order functions: `!smt.func<(!smt.int, !smt.int) !smt.bool>`.
class SMTFuncType : public TypeBase<SMTFuncType, detail::SMTFuncTypeStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "smt.func";

  static SMTFuncType get(OrvexContext* context, ArrayRef<Type> domainTypes, Type rangeType);
  // The context comes from `rangeType`, since an empty domain list would have no element to take
  // it from.
  static SMTFuncType get(ArrayRef<Type> domainTypes, Type rangeType) {
    return get(rangeType.getContext(), domainTypes, rangeType);
  }
  static SMTFuncType get(Type rangeType) { return get({}, rangeType); }
  static SMTFuncType getChecked(EmitErrorFn emitError, OrvexContext* context,
                                ArrayRef<Type> domainTypes, Type rangeType);
  // The context is read from `rangeType` before `verify` can run, so `rangeType` must already be a
  // usable type even in this checked form.
  static SMTFuncType getChecked(EmitErrorFn emitError, ArrayRef<Type> domainTypes, Type rangeType) {
    return getChecked(emitError, rangeType.getContext(), domainTypes, rangeType);
  }
  static SMTFuncType getChecked(EmitErrorFn emitError, Type rangeType) {
    return getChecked(emitError, {}, rangeType);
  }
  static LogicalResult verify(EmitErrorFn emitError, ArrayRef<Type> domainTypes, Type rangeType);
  static constexpr auto& verifyInvariants = verify;

  ArrayRef<Type> getDomainTypes() const;
  Type getRangeType() const;

  void walkSubElements(WalkAttrFn, WalkTypeFn walkType) const;
  // Domain and range replacements arrive in one flat list. The domain has no fixed length, so only
  // the position in the list tells the range from a domain type.
  SMTFuncType replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const;

  static Type parse(AsmParser& parser);
  void print(AsmPrinter& printer) const;
};

/// An uninterpreted sort: `!smt.sort<"Node">`, `!smt.sort<"List"[!smt.int]>`.
class SortType : public TypeBase<SortType, detail::SortTypeStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "smt.sort";

  static SortType get(OrvexContext* context, StringAttr identifier, ArrayRef<Type> sortParams);
  // Wraps the identifier in a string attribute of `context`. Unlike the form above, this one
  // defaults the parameters, so `get(context, "Node")` gives a sort without any.
  static SortType get(OrvexContext* context, StringRef identifier, ArrayRef<Type> sortParams = {}) {
    return get(context, StringAttr::get(context, identifier), sortParams);
  }
  static SortType getChecked(EmitErrorFn emitError, OrvexContext* context, StringAttr identifier,
                             ArrayRef<Type> sortParams);
  static SortType getChecked(EmitErrorFn emitError, OrvexContext* context, StringRef identifier,
                             ArrayRef<Type> sortParams = {}) {
    return getChecked(emitError, context, StringAttr::get(context, identifier), sortParams);
  }
  static LogicalResult verify(EmitErrorFn emitError, StringAttr identifier,
                              ArrayRef<Type> sortParams);
  static constexpr auto& verifyInvariants = verify;

  StringAttr getIdentifier() const;
  ArrayRef<Type> getSortParams() const;

  // Both callbacks are named here, unlike in the array and function types, because the identifier
  // is itself an attribute.
  void walkSubElements(WalkAttrFn walkAttr, WalkTypeFn walkType) const;
  SortType replaceSubElements(ArrayRef<Attribute> attrs, ArrayRef<Type> types) const;

  static Type parse(AsmParser& parser);
  void print(AsmPrinter& printer) const;
};

/// Both look at the outermost type only.
inline bool isAnyNonFuncSMTValueType(Type type) {
  // For example, an array type passes whatever its domain and range are.
  return isa<BoolType, BitVectorType, ArrayType, IntType, SortType>(type);
}
// Differs from the function above only for `SMTFuncType`, which it accepts.
inline bool isAnySMTValueType(Type type) {
  return isAnyNonFuncSMTValueType(type) || isa<SMTFuncType>(type);
}

}  // namespace orvex::smt
