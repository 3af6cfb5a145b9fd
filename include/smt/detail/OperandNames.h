#pragma once

// Names for operands. Each serves an operation and its adaptors alike: `Self` has `getOperands()`.

#include <algorithm>

#include "orvex/ir/Operation.h"

namespace orvex::smt::detail {

/// `values[index]`, or null if there are too few, as an operation that does not verify may have.
inline Value valueAt(ValueRange values, size_t index) {
  return index < values.size() ? values[index] : Value();
}
/// Its type, or null.
inline Type typeOf(ValueRange values, size_t index) { return valueAt(values, index).getType(); }

/// The base of the names, and all that an operation without operands has. An operand that is not
/// there is null, and a group of them empty, so that an operation that does not verify can still be
/// printed and asked for its names.
template <class Self>
struct NoOperands {
 protected:
  const Self& self() const { return static_cast<const Self&>(*this); }
  auto at(unsigned index) const {
    auto operands = self().getOperands();
    return index < operands.size() ? operands[index]
                                   : std::remove_cvref_t<decltype(operands[index])>();
  }
  auto from(unsigned start) const {
    auto operands = self().getOperands();
    return operands.subspan(std::min<size_t>(start, operands.size()));
  }
  MutableOperandRange mutableFrom(unsigned start) const {
    return {self().getOperation(), start, self()->getNumOperands() - start};
  }
};

template <class Self>
struct Input : NoOperands<Self> {
  auto getInput() const { return this->at(0); }
};

template <class Self>
struct LhsRhs : NoOperands<Self> {
  auto getLhs() const { return this->at(0); }
  auto getRhs() const { return this->at(1); }
};

template <class Self>
struct Inputs : NoOperands<Self> {
  auto getInputs() const { return this->from(0); }
  auto getInputsMutable() const { return this->mutableFrom(0); }
};

}  // namespace orvex::smt::detail
