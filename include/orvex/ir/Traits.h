#pragma once

// Traits: facts about an operation class, each with the check that goes with it.

#include "orvex/ir/Builders.h"

namespace orvex {

namespace impl {

/// Gives an empty region a block, and a last block without a terminator the one that `build` makes.
void ensureRegionTerminator(Region& region, Builder& builder, Location loc,
                            function_ref<Operation*(OpBuilder&, Location)> build);

}  // namespace impl

namespace OpTrait {

namespace impl {

LogicalResult verifyNRegions(Operation* op, unsigned count);
LogicalResult verifyAtLeastNRegions(Operation* op, unsigned count);
inline LogicalResult verifyZeroRegions(Operation* op) { return verifyNRegions(op, 0); }
inline LogicalResult verifyOneRegion(Operation* op) { return verifyNRegions(op, 1); }
LogicalResult verifyZeroResults(Operation* op);
LogicalResult verifyOneResult(Operation* op);
LogicalResult verifyZeroSuccessors(Operation* op);
LogicalResult verifyNOperands(Operation* op, unsigned count);
LogicalResult verifyAtLeastNOperands(Operation* op, unsigned count);
inline LogicalResult verifyZeroOperands(Operation* op) { return verifyNOperands(op, 0); }
inline LogicalResult verifyOneOperand(Operation* op) { return verifyNOperands(op, 1); }
LogicalResult verifySameTypeOperands(Operation* op);
LogicalResult verifySameOperandsAndResultType(Operation* op);
LogicalResult verifyIsTerminator(Operation* op);
LogicalResult verifyHasParent(Operation* op, TypeID parent, StringRef parentName);
LogicalResult verifyNoRegionArguments(Operation* op);
LogicalResult verifySingleBlock(Operation* op);
LogicalResult verifyImplicitTerminator(Operation* op, TypeID terminator, StringRef terminatorName);
LogicalResult verifyIsIsolatedFromAbove(Operation* op);

/// Moves the constant operands last, keeping the order otherwise. Fails if none moves.
LogicalResult foldCommutative(Operation* op, ArrayRef<Attribute> operands,
                              SmallVectorImpl<OpFoldResult>& results);

/// The base of a trait that is nothing but the check `Verify(op, Args...)`.
template <class ConcreteOp, auto Verify, auto... Args>
struct Checks {
  static LogicalResult verifyTrait(Operation* op) { return Verify(op, Args...); }
};

}  // namespace impl

// clang-format off
template <class Op> struct ZeroRegions : impl::Checks<Op, impl::verifyZeroRegions> {};
template <class Op> struct OneRegion : impl::Checks<Op, impl::verifyOneRegion> {};
template <unsigned N> struct NRegions {
  template <class Op> struct Impl : impl::Checks<Op, impl::verifyNRegions, N> {};
};
template <unsigned N> struct AtLeastNRegions {
  template <class Op> struct Impl : impl::Checks<Op, impl::verifyAtLeastNRegions, N> {};
};

template <class Op> struct ZeroResults : impl::Checks<Op, impl::verifyZeroResults> {};
template <class Op> struct VariadicResults {};
template <class Op> struct ZeroSuccessors : impl::Checks<Op, impl::verifyZeroSuccessors> {};

template <class Op> struct ZeroOperands : impl::Checks<Op, impl::verifyZeroOperands> {};
template <class Op> struct OneOperand : impl::Checks<Op, impl::verifyOneOperand> {};
template <unsigned N> struct NOperands {
  template <class Op> struct Impl : impl::Checks<Op, impl::verifyNOperands, N> {};
};
template <unsigned N> struct AtLeastNOperands {
  template <class Op> struct Impl : impl::Checks<Op, impl::verifyAtLeastNOperands, N> {};
};
template <class Op> struct VariadicOperands {};

template <class Op> struct SameTypeOperands : impl::Checks<Op, impl::verifySameTypeOperands> {};
template <class Op> struct SameOperandsAndResultType
    : impl::Checks<Op, impl::verifySameOperandsAndResultType> {};

/// The operation ends its block.
template <class Op> struct IsTerminator : impl::Checks<Op, impl::verifyIsTerminator> {};
/// The terminator hands its operands to the operation that holds it.
template <class Op> struct ReturnLike {};
/// The operation has no operands and folds to the constant that it yields.
template <class Op> struct ConstantLike {};
template <class Op> struct NoRegionArguments : impl::Checks<Op, impl::verifyNoRegionArguments> {};
/// Each region has at most one block, which is not empty.
template <class Op> struct SingleBlock : impl::Checks<Op, impl::verifySingleBlock> {};
// clang-format on

/// The operation has one result, and can stand for it.
template <class Op>
struct OneResult : impl::Checks<Op, impl::verifyOneResult> {
  Value getResult() const { return static_cast<const Op&>(*this)->getResult(0); }
  operator Value() const { return getResult(); }
};

/// The one result is a `ResultType`.
template <class ResultType>
struct OneTypedResult {
  template <class Op>
  struct Impl {
    ResultType getType() const {
      return ResultType(static_cast<const Op&>(*this).getResult().getType().getImpl());
    }
  };
};

/// The place of the class's `verifyInvariantsImpl` among the checks.
template <class Op>
struct OpInvariants {
  static LogicalResult verifyTrait(Operation* op) { return Op(op).verifyInvariantsImpl(); }
};

/// The order of the operands does not matter.
template <class Op>
struct IsCommutative {
  static constexpr auto foldTrait = impl::foldCommutative;
};

/// The operation stands directly in a `ParentOp`.
template <class ParentOp>
struct HasParent {
  template <class Op>
  struct Impl {
    static LogicalResult verifyTrait(Operation* op) {
      return impl::verifyHasParent(op, TypeID::get<ParentOp>(), ParentOp::getOperationName());
    }
  };
};

/// Each region ends in a `TerminatorOp`, which the text may leave out. Goes with `SingleBlock`.
template <class TerminatorOp>
struct SingleBlockImplicitTerminator {
  template <class Op>
  struct Impl {
    static LogicalResult verifyRegionTrait(Operation* op) {
      return impl::verifyImplicitTerminator(op, TypeID::get<TerminatorOp>(),
                                            TerminatorOp::getOperationName());
    }
    /// A bare terminator, in no block.
    static Operation* buildTerminator(OpBuilder& builder, Location loc) {
      OperationState state(loc, OperationName::get<TerminatorOp>(builder.getContext()));
      return Operation::create(state);
    }
  };
};

/// The regions use no value from outside the operation.
template <class Op>
struct IsIsolatedFromAbove {
  static LogicalResult verifyRegionTrait(Operation* op) {
    return impl::verifyIsIsolatedFromAbove(op);
  }
};

}  // namespace OpTrait
}  // namespace orvex
