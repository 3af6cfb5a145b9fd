#pragma once

// Names for operands. Each serves an operation and its adaptors alike: `Self` has `getOperands()`.

#include "orvex/ir/Operation.h"

namespace orvex::smt::detail {

/// The base of the names, and all that an operation without operands has.
template <class Self>
struct NoOperands {
 protected:
  const Self& self() const { return static_cast<const Self&>(*this); }
  auto at(unsigned index) const { return self().getOperands()[index]; }
  auto from(unsigned start) const { return self().getOperands().subspan(start); }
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
