#pragma once

// Symbolic constants and uninterpreted functions.

#include "smt/detail/SMTOp.h"

namespace orvex::smt {

namespace detail {

struct DeclareFunProperties {
  StringAttr namePrefix;
  static constexpr Property kList[] = {
      Property::of<&DeclareFunProperties::namePrefix>("namePrefix", kStringAttr, kOptional)};

  std::optional<StringRef> getNamePrefix() const {
    return namePrefix ? std::optional(namePrefix.getValue()) : std::nullopt;
  }
};

template <class Self>
struct FuncArgs : NoOperands<Self> {
  auto getFunc() const { return this->at(0); }
  auto getArgs() const { return this->from(1); }
  auto getArgsMutable() const { return this->mutableFrom(1); }
};

}  // namespace detail

/// A fresh symbol: a constant or, if it has a function type, a function. Two declarations are two
/// symbols even under one name, which is why the operation has an allocation effect.
///
///     %x = smt.declare_fun "x" : !smt.int
class DeclareFunOp
    : public detail::SMTOp<
          DeclareFunOp, "smt.declare_fun",
          detail::Expression<Type, OpTrait::ZeroOperands, BytecodeOpInterface::Trait,
                             OpAsmOpInterface::Trait, MemoryEffectOpInterface::Trait>,
          detail::Builders<detail::Takes<Type>, detail::Typed<StringAttr>>, detail::NoOperands,
          detail::DeclareFunProperties> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{}, &detail::kAnyValue};

  std::optional<StringRef> getNamePrefix() const { return getProperties().getNamePrefix(); }
  void setNamePrefix(std::optional<StringRef> prefix) const;

  void getEffects(SmallVectorImpl<MemoryEffects::EffectInstance>& effects) const;
  void getAsmResultNames(OpAsmSetValueNameFn setName) const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(DeclareFunOp);

/// Applies a function to one argument for each of its domain types.
///
///     %r = smt.apply_func %f(%x, %y) : !smt.func<(!smt.int, !smt.int) !smt.bool>
class ApplyFuncOp
    : public detail::SMTOp<
          ApplyFuncOp, "smt.apply_func",
          detail::Term<Type, OpTrait::AtLeastNOperands<1>::Impl, InferTypeOpInterface::Trait>,
          detail::Inferring<Value, ValueRange>, detail::FuncArgs> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kFunction, &detail::kNonFunctions},
                                                &detail::kNonFunction};

  static Type inferResultType(ValueRange operands);
  LogicalResult verifyTypes() const;

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(ApplyFuncOp);

}  // namespace orvex::smt
