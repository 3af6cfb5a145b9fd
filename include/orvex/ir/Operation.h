#pragma once

#include "orvex/ir/OperationState.h"

namespace orvex {

enum class WalkOrder { PreOrder, PostOrder };
enum class WalkResult { Advance, Interrupt };

/// A node of the IR: it takes operands, yields results and may hold regions of further operations.
///
/// A problem has millions of them and reading it is bound by the memory they touch. So a plain term
/// is one allocation (this header, its results, its operands, its properties), and all that it does
/// not have lives in a side record.
class Operation : public dorun::OrderedListNode<Operation> {
 public:
  /// Creates an operation that the caller owns, taking the regions of `state`.
  static Operation* create(OperationState& state);
  /// Removes the operation from its block, if any, and destroys it with all that is nested in it.
  /// Remaining uses of its results become null operands, which the verifier reports.
  void erase();
  /// Removes the operation from its block, if any; the caller now owns it.
  void remove();

  OperationName getName() const { return name_; }
  OrvexContext* getContext() const { return name_.getContext(); }
  Dialect* getDialect() const { return name_.getDialect(); }
  Location getLoc() const { return {getContext(), position_}; }
  template <template <class> class Trait>
  bool hasTrait() const {
    return name_.hasTrait<Trait>();
  }

  Block* getBlock() const { return block_; }
  Operation* getParentOp() const { return block_ ? block_->getParentOp() : nullptr; }

  unsigned getNumOperands() const { return numOperands_; }
  MutableArrayRef<OpOperand> getOpOperands() const {
    bool moved = extras_ && extras_->movedOperands;
    return {moved ? extras_->movedOperands.get() : inlineOperands(), numOperands_};
  }
  OperandRange getOperands() const { return ValueRange::ofOperands(getOpOperands()); }
  TypeRange getOperandTypes() const { return getOperands().getTypes(); }
  Value getOperand(unsigned index) const { return getOperands()[index]; }
  void setOperand(unsigned index, Value value) { getOpOperands()[index].set(value); }
  /// Puts `values` in the place of the `length` operands from `start` on.
  void replaceOperands(unsigned start, unsigned length, ValueRange values);

  unsigned getNumResults() const { return numResults_; }
  ResultRange getResults() const { return ValueRange::ofResults(Value(results()), numResults_); }
  TypeRange getResultTypes() const { return getResults().getTypes(); }
  Value getResult(unsigned index) const { return getResults()[index]; }
  /// `values` has one entry for each result.
  void replaceAllUsesWith(ValueRange values);

  MutableArrayRef<Region> getRegions() const {
    return extras_ ? MutableArrayRef<Region>(extras_->regions.get(), extras_->numRegions)
                   : MutableArrayRef<Region>();
  }
  unsigned getNumRegions() const { return getRegions().size(); }
  Region& getRegion(unsigned index) const { return getRegions()[index]; }

  /// The blocks that control may pass to.
  MutableArrayRef<Block*> getSuccessors() const {
    return extras_ ? extras_->successors : MutableArrayRef<Block*>();
  }

  PropertyRef getPropertiesStorage() const {
    return {name_->propertiesID, inlineOperands() + numInlineOperands()};
  }
  /// The discardable attributes: those that are not in the properties.
  ArrayRef<NamedAttribute> getAttrs() const {
    return extras_ && extras_->attributes ? extras_->attributes.getValue()
                                          : ArrayRef<NamedAttribute>();
  }
  DictionaryAttr getAttrDictionary() const;
  /// These two reach inherent and discardable attributes alike. Null stands for absent.
  Attribute getAttr(StringRef name);
  void setAttr(StringRef name, Attribute value);
  /// Each change makes a new dictionary in the context, so set many attributes at once.
  void setAttrs(ArrayRef<NamedAttribute> attributes);

  InFlightDiagnostic emitError(const Twine& message = {}) const;
  /// An error that starts with "'name' op ".
  InFlightDiagnostic emitOpError(const Twine& message = {}) const;

  /// Folds the operation, given the operands that constants define. See `foldHook`.
  LogicalResult fold(SmallVectorImpl<OpFoldResult>& results);

  /// Visits the operation and all that is nested in it. `visit` returns nothing or a `WalkResult`;
  /// in post-order it may erase the operation that it is given.
  template <WalkOrder Order = WalkOrder::PostOrder, class Visit>
  WalkResult walk(Visit visit) {
    if constexpr (std::is_void_v<decltype(visit(this))>) {
      return walk(Order, [&](Operation* op) { return visit(op), WalkResult::Advance; });
    } else {
      return walk(Order, visit);
    }
  }

 private:
  friend Block;

  struct Extras {
    DictionaryAttr attributes;
    std::unique_ptr<Region[]> regions;
    std::vector<Block*> successors;
    std::unique_ptr<OpOperand[]> movedOperands;  // Once they have outgrown the allocation.
    unsigned numRegions = 0;
    unsigned numInlineOperands = 0;
    unsigned operandCapacity = 0;
  };

  explicit Operation(OperationState& state);
  ~Operation();

  static size_t allocationSize(OperationName name, size_t numResults, size_t numOperands);
  detail::ValueImpl* results() const {
    return reinterpret_cast<detail::ValueImpl*>(const_cast<Operation*>(this) + 1);
  }
  OpOperand* inlineOperands() const {
    return reinterpret_cast<OpOperand*>(results() + numResults_);
  }
  unsigned numInlineOperands() const { return extras_ ? extras_->numInlineOperands : numOperands_; }
  Extras& getExtras();
  WalkResult walk(WalkOrder order, function_ref<WalkResult(Operation*)> visit);

  Location::Position position_;
  unsigned numResults_;
  unsigned numOperands_;
  OperationName name_;
  Block* block_ = nullptr;
  std::unique_ptr<Extras> extras_;
};

}  // namespace orvex
