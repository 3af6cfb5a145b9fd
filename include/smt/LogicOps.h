#pragma once

// The Core theory: truth values, connectives, equality and if-then-else.

#include "smt/detail/Families.h"

namespace orvex::smt {

namespace detail {

struct BoolConstantProperties {
  BoolAttr value;
  static constexpr Property kList[] = {
      Property::of<&BoolConstantProperties::value>("value", kBoolAttr, kRequired)};

  static constexpr auto wrap = BoolAttr::get;
  bool getValue() const { return value.getValue(); }
};

/// `%r = smt.and %a, %b, %c`
template <class ConcreteOp, FixedString Name>
using ConnectiveOp =
    VariadicOp<ConcreteOp, Name, BoolType, kBools, kBool, Builders<Takes<Value, Value>>>;

ParseResult parseSameOperandTypeVariadicToBoolOp(OpAsmParser& parser, OperationState& state);
LogicalResult verifyTwoOrMoreInputs(Operation* op);

/// A relation between two or more terms of one type that is no function type.
///
///     %r = smt.eq %a, %b, %c : !smt.int
template <class ConcreteOp, FixedString Name>
class RelationOp : public SMTOp<ConcreteOp, Name,
                                Term<BoolType, OpTrait::VariadicOperands, OpTrait::SameTypeOperands,
                                     InferTypeOpInterface::Trait>,
                                Builders<Takes<Value, Value>, Takes<Type, ValueRange>>, Inputs>,
                   public ParsedProperties<> {
 public:
  using RelationOp::SMTOp::SMTOp;
  static constexpr Signature kSignature{{&kNonFunctions}, &kBool};

  LogicalResult verify() const { return verifyTwoOrMoreInputs(*this); }

  static ParseResult parse(OpAsmParser& parser, OperationState& state) {
    return parseSameOperandTypeVariadicToBoolOp(parser, state);
  }
  void print(OpAsmPrinter& printer) const { printWithOperandType(printer, *this); }
};

template <class Self>
struct CondThenElse : NoOperands<Self> {
  auto getCond() const { return this->at(0); }
  auto getThenValue() const { return this->at(1); }
  auto getElseValue() const { return this->at(2); }
};

}  // namespace detail

/// A truth value.
///
///     %true = smt.constant true
class BoolConstantOp
    : public detail::SMTOp<
          BoolConstantOp, "smt.constant",
          detail::TermWithProperties<BoolType, OpTrait::ZeroOperands, OpTrait::ConstantLike,
                                     OpAsmOpInterface::Trait, InferTypeOpInterface::Trait>,
          detail::Builders<detail::Inferring<BoolAttr>, detail::Inferring<bool>>,
          detail::NoOperands, detail::BoolConstantProperties> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{}, &detail::kBool};

  bool getValue() const { return getProperties().getValue(); }
  void setValue(bool value) const { getProperties().value = BoolAttr::get(getContext(), value); }

  OpFoldResult fold(const FoldAdaptor&) const { return getProperties().value; }
  void getAsmResultNames(OpAsmSetValueNameFn setName) const {
    BoolAttr value = getProperties().value;
    setName(getResult(), value && value.getValue() ? "true" : "false");
  }

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const {
    detail::printLiteralAndAttrs(printer, *this, getProperties().value);
  }
};
ORVEX_SMT_ADAPTORS(BoolConstantOp);

/// Negation: `%r = smt.not %a`.
class NotOp : public detail::UniformOp<NotOp, "smt.not", 1, BoolType, detail::kBool> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(NotOp);

/// The first operand implies the second: `%r = smt.implies %a, %b`.
class ImpliesOp : public detail::UniformOp<ImpliesOp, "smt.implies", 2, BoolType, detail::kBool> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(ImpliesOp);

/// The conjunction of any number of operands.
class AndOp : public detail::ConnectiveOp<AndOp, "smt.and"> {
  using VariadicOp::VariadicOp;
};
ORVEX_SMT_ADAPTORS(AndOp);

/// The disjunction of any number of operands.
class OrOp : public detail::ConnectiveOp<OrOp, "smt.or"> {
  using VariadicOp::VariadicOp;
};
ORVEX_SMT_ADAPTORS(OrOp);

/// The exclusive or of any number of operands.
class XOrOp : public detail::ConnectiveOp<XOrOp, "smt.xor"> {
  using VariadicOp::VariadicOp;
};
ORVEX_SMT_ADAPTORS(XOrOp);

/// All operands are equal.
class EqOp : public detail::RelationOp<EqOp, "smt.eq"> {
  using RelationOp::RelationOp;
};
ORVEX_SMT_ADAPTORS(EqOp);

/// No two operands are equal.
class DistinctOp : public detail::RelationOp<DistinctOp, "smt.distinct"> {
  using RelationOp::RelationOp;
};
ORVEX_SMT_ADAPTORS(DistinctOp);

/// If-then-else over any SMT type.
///
///     %r = smt.ite %condition, %then, %else : !smt.int
class IteOp : public detail::SMTOp<
                  IteOp, "smt.ite",
                  detail::Term<Type, OpTrait::NOperands<3>::Impl, InferTypeOpInterface::Trait>,
                  detail::Inferring<Value, Value, Value>, detail::CondThenElse> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{
      {&detail::kBool, &detail::kAnyValue, &detail::kAnyValue}, &detail::kAnyValue};

  static Type inferResultType(ValueRange operands) { return detail::typeOf(operands, 2); }
  LogicalResult verifyTypes() const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const { detail::printWithResultType(printer, *this); }
};
ORVEX_SMT_ADAPTORS(IteOp);

}  // namespace orvex::smt
