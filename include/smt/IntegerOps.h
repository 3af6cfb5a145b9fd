#pragma once

// The theory of integers, and the conversions between integers and bit-vectors.

#include "smt/detail/Families.h"

namespace orvex::smt {

namespace detail {

struct IntConstantProperties {
  IntegerAttr value;
  static constexpr Property kList[] = {
      Property::of<&IntConstantProperties::value>("value", kAnyIntegerAttr, kRequired)};

  APInt getValue() const { return value.getValue(); }
};

struct BV2IntProperties {
  UnitAttr is_signed;
  static constexpr Property kList[] = {
      Property::of<&BV2IntProperties::is_signed>("is_signed", kUnitAttr, kOptional)};

  static constexpr auto wrap = toFlagAttr;
  UnitAttr getIsSignedAttr() const { return is_signed; }
  bool getIsSigned() const { return bool(is_signed); }
};

/// `%r = smt.int.add %a, %b, %c`; folding moves constant operands last.
template <class ConcreteOp, FixedString Name>
using CommutativeIntOp =
    VariadicOp<ConcreteOp, Name, IntType, kInts, kInt, Builders<>, OpTrait::IsCommutative>;

/// `%r = smt.int.sub %a, %b`
template <class ConcreteOp, FixedString Name>
using BinaryIntOp = UniformOp<ConcreteOp, Name, 2, IntType, kInt>;

}  // namespace detail

/// An integer literal. The bits of its attribute are read as signed, whatever the attribute's type.
///
///     %c42 = smt.int.constant 42
class IntConstantOp
    : public detail::SMTOp<
          IntConstantOp, "smt.int.constant",
          detail::TermWithProperties<IntType, OpTrait::ZeroOperands, OpTrait::ConstantLike,
                                     OpAsmOpInterface::Trait, InferTypeOpInterface::Trait>,
          detail::Inferring<IntegerAttr>, detail::NoOperands, detail::IntConstantProperties>,
      public detail::ParsedProperties<detail::IntConstantProperties> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{}, &detail::kInt};

  APInt getValue() const { return getProperties().getValue(); }

  OpFoldResult fold(const FoldAdaptor&) const { return getProperties().value; }
  void getAsmResultNames(OpAsmSetValueNameFn setName) const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(IntConstantOp);

/// The sum of any number of operands.
class IntAddOp : public detail::CommutativeIntOp<IntAddOp, "smt.int.add"> {
  using VariadicOp::VariadicOp;
};
ORVEX_SMT_ADAPTORS(IntAddOp);

/// The product of any number of operands.
class IntMulOp : public detail::CommutativeIntOp<IntMulOp, "smt.int.mul"> {
  using VariadicOp::VariadicOp;
};
ORVEX_SMT_ADAPTORS(IntMulOp);

/// The difference.
class IntSubOp : public detail::BinaryIntOp<IntSubOp, "smt.int.sub"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(IntSubOp);

/// The quotient, as SMT-LIB's `div`.
class IntDivOp : public detail::BinaryIntOp<IntDivOp, "smt.int.div"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(IntDivOp);

/// The remainder, as SMT-LIB's `mod`.
class IntModOp : public detail::BinaryIntOp<IntModOp, "smt.int.mod"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(IntModOp);

/// The absolute value: `%r = smt.int.abs %a`.
class IntAbsOp : public detail::UniformOp<IntAbsOp, "smt.int.abs", 1, IntType, detail::kInt> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(IntAbsOp);

/// Compares two integers.
///
///     %r = smt.int.cmp lt %a, %b
class IntCmpOp : public detail::ComparisonOp<IntCmpOp, "smt.int.cmp", IntPredicateAttr> {
 public:
  using ComparisonOp::ComparisonOp;
  static constexpr detail::Signature kSignature{{&detail::kInt, &detail::kInt}, &detail::kBool};

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const {
    detail::printOperandsAndAttrs(printPred(printer), *this);
  }
};
ORVEX_SMT_ADAPTORS(IntCmpOp);

/// The number that a bit-vector stands for, unsigned or in two's complement.
///
///     %r = smt.bv2int %x signed : !smt.bv<8>
class BV2IntOp
    : public detail::SMTOp<
          BV2IntOp, "smt.bv2int",
          detail::TermWithProperties<IntType, OpTrait::OneOperand, InferTypeOpInterface::Trait>,
          detail::Builders<detail::Inferring<Value, UnitAttr>, detail::Inferring<Value, bool>>,
          detail::Input, detail::BV2IntProperties> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kBitVector}, &detail::kInt};

  bool getIsSigned() const { return getProperties().getIsSigned(); }
  void setIsSigned(bool value) const {
    getProperties().is_signed = detail::toFlagAttr(getContext(), value);
  }

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(BV2IntOp);

/// An integer as a bit-vector of the result's width.
///
///     %r = smt.int2bv %i : !smt.bv<32>
class Int2BVOp
    : public detail::SMTOp<Int2BVOp, "smt.int2bv", detail::Term<BitVectorType, OpTrait::OneOperand>,
                           detail::Typed<Value>, detail::Input> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kInt}, &detail::kBitVector};

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const { detail::printWithResultType(printer, *this); }
};
ORVEX_SMT_ADAPTORS(Int2BVOp);

}  // namespace orvex::smt
