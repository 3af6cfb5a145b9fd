#pragma once

#include "dorun/OrderedList.h"
#include "orvex/ir/Ranges.h"

namespace orvex {

/// A list of operations, which it owns, with arguments that they can use.
class Block : public dorun::OrderedListNode<Block>, public dorun::OrderedList<Operation> {
 public:
  Block() = default;
  ~Block();

  Region* getParent() const { return parent_; }
  /// Null if the block is in no region, or its region in no operation.
  Operation* getParentOp() const;
  /// Removes the block from its region and destroys it. No operation may name it as a successor.
  void erase();

  Value addArgument(Type type, Location loc);
  unsigned getNumArguments() const { return arguments_.size(); }
  Value getArgument(unsigned index) const { return arguments_[index]; }
  ValueRange getArguments() const { return arguments_; }
  TypeRange getArgumentTypes() const { return getArguments().getTypes(); }

  /// Takes `op`, which is in no block, and puts it before `next`; at the end if that is null.
  void insert(Operation* next, Operation* op);
  void push_back(Operation* op) { insert(nullptr, op); }
  /// The last operation if it is a terminator, else null.
  Operation* getTerminator() const;

 private:
  friend Operation;
  friend Region;

  Region* parent_ = nullptr;
  SmallVector<Value, 1> arguments_;
};

/// A list of blocks, which it owns, nested in an operation.
class Region : public dorun::OrderedList<Block> {
 public:
  Region() = default;
  ~Region();

  Operation* getParentOp() const { return parent_; }

  /// Adds an empty block at the end.
  Block& emplaceBlock();
  /// Moves the blocks of `other` to the end of this region.
  void takeBody(Region& other);

 private:
  friend Block;
  friend Operation;

  Operation* parent_ = nullptr;
};

}  // namespace orvex
