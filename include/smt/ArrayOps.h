#pragma once

// The theory of arrays. The one type in each text is the array's; the others follow from it.

#include "smt/detail/SMTOp.h"

namespace orvex::smt {

namespace detail {

template <class Self>
struct Element : NoOperands<Self> {
  auto getElement() const { return this->at(0); }
};

template <class Self>
struct ArrayIndex : NoOperands<Self> {
  auto getArray() const { return this->at(0); }
  auto getIndex() const { return this->at(1); }
};

template <class Self>
struct ArrayIndexElement : ArrayIndex<Self> {
  auto getElement() const { return this->at(2); }
};

}  // namespace detail

/// The array that holds one element at every index.
///
///     %r = smt.array.broadcast %element : !smt.array<[!smt.int -> !smt.bool]>
class ArrayBroadcastOp : public detail::SMTOp<ArrayBroadcastOp, "smt.array.broadcast",
                                              detail::Term<ArrayType, OpTrait::OneOperand>,
                                              detail::Typed<Value>, detail::Element> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kAnyValue}, &detail::kArray};

  LogicalResult verifyTypes() const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const { detail::printWithResultType(printer, *this); }
};
ORVEX_SMT_ADAPTORS(ArrayBroadcastOp);

/// The element at an index.
///
///     %r = smt.array.select %array[%index] : !smt.array<[!smt.int -> !smt.bool]>
class ArraySelectOp
    : public detail::SMTOp<
          ArraySelectOp, "smt.array.select",
          detail::Term<Type, OpTrait::NOperands<2>::Impl, InferTypeOpInterface::Trait>,
          detail::Inferring<Value, Value>, detail::ArrayIndex> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kArray, &detail::kAnyValue},
                                                &detail::kAnyValue};

  static Type inferResultType(ValueRange operands);
  LogicalResult verifyTypes() const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(ArraySelectOp);

/// A copy of an array with another element at one index.
///
///     %r = smt.array.store %array[%index], %element : !smt.array<[!smt.int -> !smt.bool]>
class ArrayStoreOp
    : public detail::SMTOp<
          ArrayStoreOp, "smt.array.store",
          detail::Term<ArrayType, OpTrait::NOperands<3>::Impl, InferTypeOpInterface::Trait>,
          detail::Inferring<Value, Value, Value>, detail::ArrayIndexElement> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{
      {&detail::kArray, &detail::kAnyValue, &detail::kAnyValue}, &detail::kArray};

  static Type inferResultType(ValueRange operands) { return detail::typeOf(operands, 0); }
  LogicalResult verifyTypes() const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(ArrayStoreOp);

}  // namespace orvex::smt
