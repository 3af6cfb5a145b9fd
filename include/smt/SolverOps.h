#pragma once

// The solver scope, the satisfiability check, and the terminator of their regions.

#include "smt/detail/SMTOp.h"

namespace orvex::smt {

namespace detail {

template <class Self>
struct Values : NoOperands<Self> {
  auto getValues() const { return this->from(0); }
  auto getValuesMutable() const { return this->mutableFrom(0); }
};

}  // namespace detail

/// Ends a region and hands its operands to the operation that holds it. The text may leave out one
/// that has no operands.
///
///     smt.yield %a, %b : !smt.bool, i32
class YieldOp
    : public detail::SMTOp<
          YieldOp, "smt.yield",
          detail::Command<OpTrait::VariadicOperands, OpTrait::OpInvariants,
                          ConditionallySpeculatable::Trait, OpTrait::AlwaysSpeculatableImplTrait,
                          MemoryEffectOpInterface::Trait, OpTrait::IsTerminator,
                          RegionBranchTerminatorOpInterface::Trait, OpTrait::ReturnLike>,
          detail::Builders<detail::Takes<>, detail::Takes<ValueRange>>, detail::Values> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kNonTokens}};

  MutableOperandRange getMutableSuccessorOperands(RegionSuccessor) const {
    return getValuesMutable();
  }

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
};
ORVEX_SMT_ADAPTORS(YieldOp);

/// One solver instance. Values of the surrounding program enter as the body's arguments and leave
/// through its `smt.yield`; none of them is an SMT value. The builders add no block.
///
///     %r = smt.solver(%x) : (i32) -> i1 { ^bb0(%arg: i32): ... }
class SolverOp
    : public detail::SMTOp<
          SolverOp, "smt.solver",
          detail::TraitList<OpTrait::OneRegion, OpTrait::VariadicResults, OpTrait::ZeroSuccessors,
                            OpTrait::VariadicOperands, OpTrait::SingleBlock,
                            OpTrait::SingleBlockImplicitTerminator<YieldOp>::Impl,
                            OpTrait::OpInvariants, OpTrait::IsIsolatedFromAbove>,
          detail::Builders<>, detail::Inputs> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{&detail::kNonSMTs}, &detail::kNonSMTs};
  static constexpr std::array<StringRef, 1> kRegionNames{"bodyRegion"};

  Region& getBodyRegion() const { return getOperation()->getRegion(0); }

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
  LogicalResult verifyRegions() const;
};
ORVEX_SMT_ADAPTORS(SolverOp);

/// Asks whether the assertions can be satisfied, and gives what the answer's region yields. The
/// builders leave the regions without blocks.
///
///     %r = smt.check sat { ... } unknown { ... } unsat { ... } -> i1
class CheckOp
    : public detail::SMTOp<
          CheckOp, "smt.check",
          detail::TraitList<
              OpTrait::NRegions<3>::Impl, OpTrait::VariadicResults, OpTrait::ZeroSuccessors,
              OpTrait::ZeroOperands, OpTrait::NoRegionArguments, OpTrait::SingleBlock,
              OpTrait::SingleBlockImplicitTerminator<YieldOp>::Impl, OpTrait::OpInvariants>,
          detail::Builders<detail::Takes<TypeRange>>> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{{}, &detail::kNonTokens};
  static constexpr std::array<StringRef, 3> kRegionNames{"satRegion", "unknownRegion",
                                                         "unsatRegion"};

  Region& getSatRegion() const { return getOperation()->getRegion(0); }
  Region& getUnknownRegion() const { return getOperation()->getRegion(1); }
  Region& getUnsatRegion() const { return getOperation()->getRegion(2); }

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
  LogicalResult verifyRegions() const;
};
ORVEX_SMT_ADAPTORS(CheckOp);

}  // namespace orvex::smt
