/*
 * Supplies printing, indexing and replacement for views over types, regions and operands.
 */
#include "orvex/ir/Operation.h"

namespace orvex {

raw_ostream& operator<<(raw_ostream& os, const TypeRange& types) {
  for (size_t i = 0; i < types.size(); ++i) os << (i ? ", " : "") << types[i];
  return os;
}

RegionRange::RegionRange(const MutableArrayRef<Region>& regions)
    : adjacent_(regions.data()), size_(regions.size()) {}

Region* RegionRange::operator[](size_t index) const {
  assert(index < size_);
  // The regions are either separately owned or adjacent in one array; owned_ tells which.
  return owned_ ? owned_[index].get() : adjacent_ + index;
}

MutableOperandRange::MutableOperandRange(Operation* owner)
    : MutableOperandRange(owner, 0, owner->getNumOperands()) {}

// Computed afresh from the owner, since a replacement may move the operands to another array.
OpOperand* MutableOperandRange::begin() const { return owner_->getOpOperands().data() + start_; }

void MutableOperandRange::replace(unsigned start, unsigned length, ValueRange values) {
  assert(start + length <= length_);
  owner_->replaceOperands(start_ + start, length, values);
  // Unsigned wrap-around gives the right length when shrinking: 3 operands with 2 replaced by 1
  // leave 2. Other ranges over the same operation are not adjusted.
  length_ += values.size() - length;
}

}  // namespace orvex
