#pragma once

// Bit-vector constants, comparison, and the functions that change the width. As in SMT-LIB, bit 0
// is the least significant.

#include "smt/BitVectorAttr.h"
#include "smt/detail/Families.h"

namespace orvex::smt {

namespace detail {

struct BVConstantProperties {
  BitVectorAttr value;
  static constexpr Property kList[] = {
      Property::of<&BVConstantProperties::value>("value", kBitVectorAttr, kRequired)};

  BitVectorAttr getValue() const { return value; }
};

struct ExtractProperties {
  IntegerAttr lowBit;
  static constexpr Property kList[] = {
      Property::of<&ExtractProperties::lowBit>("lowBit", kI32Attr, kRequired)};

  static constexpr auto wrap = toI32Attr;
  unsigned getLowBit() const { return toUnsigned(lowBit); }
};

}  // namespace detail

/// A bit-vector literal. It can be built from an `APInt`, or from a value and a width.
///
///     %c5_bv32 = smt.bv.constant #smt.bv<5> : !smt.bv<32>
class BVConstantOp
    : public detail::SMTOp<
          BVConstantOp, "smt.bv.constant",
          detail::TermWithProperties<BitVectorType, OpTrait::ZeroOperands, OpTrait::ConstantLike,
                                     InferTypeOpInterface::Trait, OpAsmOpInterface::Trait>,
          detail::Builders<detail::Inferring<BitVectorAttr>, detail::Custom<const APInt&>,
                           detail::Custom<uint64_t, unsigned>>,
          detail::NoOperands, detail::BVConstantProperties> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{}, &detail::kBitVector};

  static void buildCustom(OpBuilder& builder, OperationState& state, const APInt& value);
  static void buildCustom(OpBuilder& builder, OperationState& state, uint64_t value,
                          unsigned width);

  BitVectorAttr getValue() const { return getProperties().value; }

  /// Appends the type of the value.
  static LogicalResult inferReturnTypes(OrvexContext*, std::optional<Location>, ValueRange,
                                        DictionaryAttr, PropertyRef properties, RegionRange,
                                        SmallVectorImpl<Type>& types);
  OpFoldResult fold(const FoldAdaptor&) const { return getValue(); }
  void getAsmResultNames(OpAsmSetValueNameFn setName) const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const {
    detail::printAttrs(printer << ' ' << getValue(), *this);
  }
};
ORVEX_SMT_ADAPTORS(BVConstantOp);

/// Compares two bit-vectors of one width.
///
///     %r = smt.bv.cmp ult %a, %b : !smt.bv<32>
class BVCmpOp : public detail::ComparisonOp<BVCmpOp, "smt.bv.cmp", BVCmpPredicateAttr,
                                            OpTrait::SameTypeOperands> {
 public:
  using ComparisonOp::ComparisonOp;
  static constexpr detail::Signature kSignature{{&detail::kBitVector, &detail::kBitVector},
                                                &detail::kBool};

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const {
    detail::printWithOperandType(printPred(printer), *this);
  }
};
ORVEX_SMT_ADAPTORS(BVCmpOp);

/// Joins two bit-vectors. The first operand holds the most significant bits.
///
///     %r = smt.bv.concat %high, %low : !smt.bv<4>, !smt.bv<8>
class ConcatOp
    : public detail::SMTOp<
          ConcatOp, "smt.bv.concat",
          detail::Term<BitVectorType, OpTrait::NOperands<2>::Impl, InferTypeOpInterface::Trait>,
          detail::Inferring<Value, Value>, detail::LhsRhs> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kBitVector, &detail::kBitVector},
                                                &detail::kBitVector};

  /// Appends the type whose width is the sum, or says at `loc` why there is none.
  static LogicalResult inferReturnTypes(OrvexContext* context, std::optional<Location> loc,
                                        ValueRange operands, DictionaryAttr, PropertyRef,
                                        RegionRange, SmallVectorImpl<Type>& types);

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(ConcatOp);

/// Takes as many bits as the result has, from the bit `lowBit` upwards. The index is unsigned.
///
///     %r = smt.bv.extract %x from 4 : (!smt.bv<32>) -> !smt.bv<8>
class ExtractOp
    : public detail::SMTOp<
          ExtractOp, "smt.bv.extract",
          detail::TermWithProperties<BitVectorType, OpTrait::OneOperand>,
          detail::Builders<detail::Typed<IntegerAttr, Value>, detail::Typed<unsigned, Value>>,
          detail::Input, detail::ExtractProperties> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kBitVector}, &detail::kBitVector};

  unsigned getLowBit() const { return getProperties().getLowBit(); }
  void setLowBit(unsigned index) const {
    getProperties().lowBit = detail::toI32Attr(getContext(), index);
  }

  LogicalResult verify() const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(ExtractOp);

/// Joins copies of a bit-vector. The count is not stored: it is the ratio of the widths.
///
///     %r = smt.bv.repeat 3 times %x : !smt.bv<8>
class RepeatOp
    : public detail::SMTOp<
          RepeatOp, "smt.bv.repeat", detail::Term<BitVectorType, OpTrait::OneOperand>,
          detail::Builders<detail::Typed<Value>, detail::Custom<unsigned, Value>>, detail::Input>,
      public detail::ParsedProperties<> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kBitVector}, &detail::kBitVector};

  /// Ends the process unless `count` times the width of `input` is a valid bit-vector width.
  static void buildCustom(OpBuilder& builder, OperationState& state, unsigned count, Value input);

  /// 0 if the operand or the result is no valid bit-vector.
  uint64_t getCount() const;

  LogicalResult verify() const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(RepeatOp);

}  // namespace orvex::smt
