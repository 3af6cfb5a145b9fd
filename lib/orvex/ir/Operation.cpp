/*
 * Creates, edits, folds, walks and destroys operations. An operation takes one block from the
 * context's pool, which holds the header, the results, the inline operands and the properties.
 * Attributes, successors, regions and operands that outgrew their inline slots live in an Extras
 * object made on demand. The constructor places the trailing objects by hand, so the destructor
 * ends them by hand, and erase must compute the same size as create did.
 */
#include "orvex/ir/Operation.h"

#include "ContextImpl.h"
#include "orvex/ir/Traits.h"

namespace orvex {

static_assert(sizeof(Operation) + sizeof(detail::ValueImpl) + 2 * sizeof(OpOperand) <= 152,
              "every byte of a binary term shows in the time to read a large problem");

// The operand count is the one at creation. An operation made with 2 operands and later grown to 5
// is still freed with the size for 2.
size_t Operation::allocationSize(OperationName name, size_t numResults, size_t numOperands) {
  return sizeof(Operation) + numResults * sizeof(detail::ValueImpl) +
         numOperands * sizeof(OpOperand) + name->getOpPropertyByteSize();
}

Operation* Operation::create(OperationState& state) {
  // Defaults must be in the list before construction, because the constructor passes the list on
  // to setAttrs.
  state.name->populateDefaultAttrs(state.name, state.attributes);
  size_t size = allocationSize(state.name, state.types.size(), state.operands.size());
  return new (state.name.getContext()->getImpl().operationMemory.allocate(size)) Operation(state);
}

Operation::Operation(OperationState& state)
    : position_(state.location.getPosition()),
      numResults_(state.types.size()),
      numOperands_(state.operands.size()),
      name_(state.name) {
  // Results lie in index order directly behind the header; Value::getDefiningOp finds the
  // operation by stepping back over them.
  for (unsigned i = 0; i < numResults_; ++i)
    new (results() + i) detail::ValueImpl(state.types[i], i, /*isArgument=*/false);
  for (unsigned i = 0; i < numOperands_; ++i) {
    auto* operand = new (inlineOperands() + i) OpOperand();
    operand->owner_ = this;
    operand->set(state.operands[i]);
  }
  // The properties must exist before setAttrs runs, since its inherent-attribute hooks are given
  // this operation and may use that storage.
  name_->initProperties(name_, getPropertiesStorage(), state.getRawProperties());

  if (!state.attributes.empty()) setAttrs(state.attributes);
  if (!state.successors.empty())
    getExtras().successors.assign(state.successors.begin(), state.successors.end());
  if (!state.regions.empty()) {
    getExtras().numRegions = state.regions.size();
    extras_->regions = std::make_unique<Region[]>(state.regions.size());
    for (unsigned i = 0; i < state.regions.size(); ++i) {
      getRegion(i).parent_ = this;
      // A null entry leaves an empty region in its place, so region numbers stay the same as in
      // the state.
      if (state.regions[i]) getRegion(i).takeBody(*state.regions[i]);
    }
  }
}

Operation::~Operation() {
  name_->deleteProperties(getPropertiesStorage());
  // Counts the inline slots, not the current operands: after a move to a larger array the slots
  // are empty but still have to be destroyed.
  std::destroy_n(inlineOperands(), numInlineOperands());
  std::destroy_n(results(), numResults_);
}

// At the first call the operands are still inline, so their number is both the inline count and
// the capacity. For that reason replaceOperands calls this before it changes numOperands_.
Operation::Extras& Operation::getExtras() {
  if (!extras_) {
    extras_ = std::make_unique<Extras>();
    extras_->numInlineOperands = extras_->operandCapacity = numOperands_;
  }
  return *extras_;
}

void Operation::remove() {
  // block_ is cleared before the unlinking, and an operation in no block is left as it is. The
  // memory stays allocated.
  if (block_) std::exchange(block_, nullptr)->unlink(this);
}

void Operation::erase() {
  // Without recursion, so that no depth of nesting overflows the stack: the blocks of an operation
  // that is about to go are set aside, and emptied from the back, where the last uses are.
  Region pending;
  for (Operation* op = this; op;) {
    op->remove();
    for (Region& region : op->getRegions()) pending.takeBody(region);
    dorun::NodePool& memory = op->getContext()->getImpl().operationMemory;
    // The size depends on fields of the operation, so it is taken before the destructor runs, as
    // is the reference to the pool.
    size_t size = allocationSize(op->name_, op->numResults_, op->numInlineOperands());
    op->~Operation();
    memory.free(op, size);

    while (!pending.empty() && pending.back().empty()) pending.back().erase();
    // The next operation is the last one of the last block set aside, so users tend to go before
    // the values they use.
    op = pending.empty() ? nullptr : &pending.back().back();
  }
}

// Puts `values` in place of `length` operands from `start` on. With operands (a, b, c), start 1,
// length 1 and values (x, y), the tail becomes (x, y, c) and the count 4; a capacity of 3 then
// grows to 8. If the numbers match, the slots are just overwritten.
void Operation::replaceOperands(unsigned start, unsigned length, ValueRange values) {
  assert(start + length <= numOperands_);
  SmallVector<Value, 8> tail(values);  // A copy: `values` may view the operands themselves.
  if (values.size() != length) {
    tail.append(getOperands().subspan(start + length));
    unsigned count = start + tail.size();
    Extras& extras = getExtras();
    MutableArrayRef<OpOperand> old = getOpOperands();
    // Empties the slots from `start` on, so that neither a shortened list nor an abandoned array
    // leaves uses behind.
    for (OpOperand& operand : old.subspan(start)) operand.set(Value());
    if (count > extras.operandCapacity) {
      extras.operandCapacity = 2 * count;
      auto moved = std::make_unique<OpOperand[]>(extras.operandCapacity);
      // Spare slots get their owner too, because later growth within the capacity uses them
      // without passing here.
      for (unsigned i = 0; i < extras.operandCapacity; ++i) moved[i].owner_ = this;
      // The operands before `start` are not in the tail, so they are carried over here, and the
      // old slots give up their uses.
      for (unsigned i = 0; i < start; ++i) {
        moved[i].set(old[i].get());
        old[i].set(Value());
      }
      // After an earlier move, `old` views the array that this assignment frees, so it must follow
      // the last access to `old`.
      extras.movedOperands = std::move(moved);
    }
    numOperands_ = count;
  }
  for (Value value : tail) setOperand(start++, value);
}

void Operation::replaceAllUsesWith(ValueRange values) {
  assert(values.size() == numResults_);
  for (unsigned i = 0; i < numResults_; ++i) getResult(i).replaceAllUsesWith(values[i]);
}

// Merges `attributes` into those present. An entry is inherent if the hook returns an engaged
// optional, even one holding a null attribute; the others join the discardable dictionary. Without
// discardable entries no Extras is made here.
void Operation::setAttrs(ArrayRef<NamedAttribute> attributes) {
  NamedAttrList discardable(getAttrs());
  for (NamedAttribute entry : attributes) {
    if (name_->getInherentAttr(this, entry.getName().getValue())) {
      name_->setInherentAttr(this, entry.getName(), entry.getValue());
    } else {
      discardable.push_back(entry);
    }
  }
  if (!discardable.empty()) getExtras().attributes = discardable.getDictionary(getContext());
}

DictionaryAttr Operation::getAttrDictionary() const {
  return extras_ && extras_->attributes ? extras_->attributes : DictionaryAttr::get(getContext());
}

Attribute Operation::getAttr(StringRef name) {
  std::optional<Attribute> inherent = name_->getInherentAttr(this, name);
  // An inherent attribute that is unset gives null, without a look in the dictionary.
  return inherent ? *inherent : getAttrDictionary().get(name);
}

void Operation::setAttr(StringRef name, Attribute value) {
  setAttrs(NamedAttribute(StringAttr::get(getContext(), name), value));
}

InFlightDiagnostic Operation::emitError(const Twine& message) const {
  return orvex::emitError(getLoc(), message);
}

InFlightDiagnostic Operation::emitOpError(const Twine& message) const {
  return emitError() << '\'' << name_ << "' op " << message.str();
}

/// The constant that `value` stands for, or null.
static Attribute constantOf(Value value) {
  Operation* op = value ? value.getDefiningOp() : nullptr;
  SmallVector<OpFoldResult, 1> folded;
  if (!op || !op->hasTrait<OpTrait::ConstantLike>()) return {};
  // A constant is expected to fold to its own attribute without being given operands; if it does
  // not, its value counts as unknown.
  if (failed(op->getName()->foldHook(op, {}, folded)) || folded.empty()) return {};
  return folded[0].getAttribute();
}

// The hook gets one entry per operand, null where no constant is known, so positions match operand
// numbers. Success with empty results can mean a change in place, as with foldCommutative.
LogicalResult Operation::fold(SmallVectorImpl<OpFoldResult>& results) {
  SmallVector<Attribute> constants;
  for (Value operand : getOperands()) constants.push_back(constantOf(operand));
  return name_->foldHook(this, constants, results);
}

WalkResult Operation::walk(WalkOrder order, function_ref<WalkResult(Operation*)> visit) {
  if (order == WalkOrder::PreOrder && visit(this) == WalkResult::Interrupt)
    return WalkResult::Interrupt;
  // The iterator moves on before the visit, so a post-order visit may erase the operation it is
  // given. In pre-order the regions are read after the visit, so the operation must still exist
  // unless the walk is interrupted.
  for (Region& region : getRegions())
    for (Block& block : region)
      for (auto next = block.begin(); next != block.end();)
        if ((*next++).walk(order, visit) == WalkResult::Interrupt) return WalkResult::Interrupt;
  return order == WalkOrder::PostOrder ? visit(this) : WalkResult::Advance;
}

}  // namespace orvex
