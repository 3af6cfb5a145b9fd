#pragma once

#include <iterator>

#include "orvex/ir/Handles.h"
#include "orvex/ir/Location.h"

namespace orvex {

class OpOperand;

namespace detail {

/// A result, which lies in its operation's allocation, or the start of a block argument.
struct ValueImpl {
  ValueImpl(Type type, unsigned index, bool isArgument)
      : type(type), index(index), isArgument(isArgument) {}
  ValueImpl(const ValueImpl&) = delete;
  /// Remaining uses become null operands, so IR can be destroyed in any order.
  ~ValueImpl();

  Type type;
  OpOperand* firstUse = nullptr;
  unsigned index;
  bool isArgument;
};

struct BlockArgumentImpl : ValueImpl {
  Block* owner;
  Location loc;
};

}  // namespace detail

/// The result of an operation or the argument of a block, or null.
class Value {
 public:
  /// Walks a chain of uses; it is its own range.
  class UseIterator {
   public:
    explicit UseIterator(OpOperand* use) : use_(use) {}
    UseIterator begin() const { return *this; }
    UseIterator end() const { return UseIterator(nullptr); }
    OpOperand& operator*() const { return *use_; }
    UseIterator& operator++();
    bool operator==(const UseIterator&) const = default;

   private:
    OpOperand* use_;
  };

  Value() = default;
  explicit Value(detail::ValueImpl* impl) : impl_(impl) {}

  explicit operator bool() const { return impl_; }
  friend bool operator==(Value a, Value b) { return a.impl_ == b.impl_; }
  detail::ValueImpl* getImpl() const { return impl_; }

  /// Null for a null value.
  Type getType() const { return impl_ ? impl_->type : Type(); }
  /// The position among the operation's results or the block's arguments.
  unsigned getIndex() const { return impl_->index; }
  /// Null for a block argument.
  Operation* getDefiningOp() const;
  Block* getParentBlock() const;
  Location getLoc() const;

  /// The newest use comes first.
  UseIterator getUses() const { return UseIterator(impl_->firstUse); }
  bool use_empty() const { return !impl_->firstUse; }
  void replaceAllUsesWith(Value replacement) const;

 private:
  detail::ValueImpl* impl_ = nullptr;
};

/// One use of a value: an operand of an operation, and a link in the value's chain of uses.
class OpOperand {
 public:
  OpOperand() = default;
  OpOperand(const OpOperand&) = delete;
  ~OpOperand() { unlink(); }

  Operation* getOwner() const { return owner_; }
  Value get() const { return value_; }
  void set(Value value) {
    unlink();
    value_ = value;
    if (!value) return;
    link_ = &value.getImpl()->firstUse;
    next_ = std::exchange(*link_, this);
    if (next_) next_->link_ = &next_;
  }

 private:
  friend Operation;
  friend Value::UseIterator;

  void unlink() {
    if (!value_) return;
    *link_ = next_;
    if (next_) next_->link_ = link_;
  }

  Value value_;
  OpOperand* next_ = nullptr;
  OpOperand** link_ = nullptr;  // The pointer that points to this use.
  Operation* owner_ = nullptr;
};

inline detail::ValueImpl::~ValueImpl() {
  while (firstUse) firstUse->set(Value());
}

inline Value::UseIterator& Value::UseIterator::operator++() {
  return *this = UseIterator(use_->next_);
}

/// What a fold gives for one result: a constant, an existing value, or null for nothing.
class OpFoldResult {
 public:
  OpFoldResult() = default;
  OpFoldResult(Attribute attr) : attr_(attr) {}
  OpFoldResult(Value value) : value_(value) {}

  explicit operator bool() const { return attr_ || value_; }
  Attribute getAttribute() const { return attr_; }
  Value getValue() const { return value_; }

 private:
  Attribute attr_;
  Value value_;
};

}  // namespace orvex
