#pragma once

#include "orvex/ir/Handles.h"

namespace orvex {

namespace detail {
struct FunctionTypeStorage;
struct IntegerTypeStorage;
}  // namespace detail

/// A machine integer: `i32`, or with a signedness `si32` and `ui32`.
class IntegerType : public TypeBase<IntegerType, detail::IntegerTypeStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.integer";

  enum Signedness { Signless, Signed, Unsigned };

  /// `width` is at most `kMaxIntegerWidth`.
  static IntegerType get(OrvexContext* context, unsigned width, Signedness signedness = Signless);

  unsigned getWidth() const;
  Signedness getSignedness() const;
};

/// A signature: `(A, B) -> R`, `() -> (R, S)`.
class FunctionType : public TypeBase<FunctionType, detail::FunctionTypeStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.function";

  static FunctionType get(OrvexContext* context, ArrayRef<Type> inputs, ArrayRef<Type> results);

  ArrayRef<Type> getInputs() const;
  ArrayRef<Type> getResults() const;

  void walkSubElements(WalkAttrFn, WalkTypeFn walkType) const;
  FunctionType replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const;
};

/// The type of nothing: `none`.
class NoneType : public TypeBase<NoneType> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.none";

  static NoneType get(OrvexContext* context);
};

/// The type of values that only tie operations together and carry no data: `token`.
class TokenType : public TypeBase<TokenType> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.token";

  static TokenType get(OrvexContext* context);
};

}  // namespace orvex
