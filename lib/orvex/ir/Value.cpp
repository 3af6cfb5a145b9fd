/*
 * Traces a value back to its origin and redirects its uses.
 */
#include "orvex/ir/Operation.h"

namespace orvex {

// Valid only for a value whose isArgument flag is set.
static const detail::BlockArgumentImpl& asArgument(Value value) {
  return *static_cast<detail::BlockArgumentImpl*>(value.getImpl());
}

Operation* Value::getDefiningOp() const {
  if (impl_->isArgument) return nullptr;
  // Result #2 steps back two results to result #0, and then one Operation to the header in front.
  return reinterpret_cast<Operation*>(impl_ - impl_->index) - 1;
}

Block* Value::getParentBlock() const {
  return impl_->isArgument ? asArgument(*this).owner : getDefiningOp()->getBlock();
}

Location Value::getLoc() const {
  return impl_->isArgument ? asArgument(*this).loc : getDefiningOp()->getLoc();
}

void Value::replaceAllUsesWith(Value replacement) const {
  // Without this test the loop would not end, since the uses would stay on the same list.
  if (replacement == *this) return;
  while (impl_->firstUse) impl_->firstUse->set(replacement);
}

}  // namespace orvex
