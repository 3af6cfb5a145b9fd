/*
 * Manages the ownership of blocks and operations: a region owns its blocks, and a block its
 * operations and arguments. Linking sets the parent pointer and erasing unlinks before deleting,
 * so list and parent pointers must change together.
 */
#include "orvex/ir/Block.h"

#include "orvex/ir/Traits.h"

namespace orvex {

// Erases from the back, so that within the block users go before what they use. The arguments go
// last, when no operation here can still refer to them.
Block::~Block() {
  while (!empty()) back().erase();
  for (Value argument : arguments_)
    delete static_cast<detail::BlockArgumentImpl*>(argument.getImpl());
}

Operation* Block::getParentOp() const { return parent_ ? parent_->getParentOp() : nullptr; }

void Block::erase() {
  parent_->unlink(this);
  delete this;
}

Value Block::addArgument(Type type, Location loc) {
  return arguments_.emplace_back(
      new detail::BlockArgumentImpl{{type, getNumArguments(), /*isArgument=*/true}, this, loc});
}

void Block::insert(Operation* next, Operation* op) {
  // The operation must not be in a block yet. A null next appends.
  assert(!op->block_ && (!next || next->block_ == this));
  op->block_ = this;
  link(op, next);
}

Operation* Block::getTerminator() const {
  return !empty() && back().hasTrait<OpTrait::IsTerminator>() ? &back() : nullptr;
}

Region::~Region() {
  while (!empty()) back().erase();
}

Block& Region::emplaceBlock() {
  link(new Block(), nullptr);
  back().parent_ = this;
  return back();
}

void Region::takeBody(Region& other) {
  // Taking from itself would never end, as each block would go back to the end of the same list.
  // The blocks keep their addresses, so pointers to them stay valid.
  while (&other != this && !other.empty()) {
    Block* block = &other.front();
    other.unlink(block);
    link(block, nullptr);
    block->parent_ = this;
  }
}

}  // namespace orvex
