#pragma once

// Views of lists of values, types and regions, whichever way the IR or the caller holds them.

#include <memory>

#include "orvex/ir/Value.h"

namespace orvex {

class TypeRange;

namespace detail {

/// Gives iteration and comparison to a `Range` that has `size()` and `operator[]`.
template <class Range, class Element>
class IndexedRange {
 public:
  /// Holds a copy of the range, which may be a temporary.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Element;
    using difference_type = ptrdiff_t;
    using pointer = void;
    using reference = Element;

    iterator() = default;
    iterator(const Range& range, size_t index) : range_(range), index_(index) {}
    Element operator*() const { return range_[index_]; }
    iterator& operator++() { return ++index_, *this; }
    iterator operator++(int) { return {range_, index_++}; }
    bool operator==(const iterator& other) const { return index_ == other.index_; }

   private:
    Range range_;
    size_t index_ = 0;
  };

  iterator begin() const { return {self(), 0}; }
  iterator end() const { return {self(), self().size()}; }
  bool empty() const { return self().size() == 0; }

  friend bool operator==(const Range& a, const Range& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

 private:
  const Range& self() const { return static_cast<const Range&>(*this); }
};

}  // namespace detail

/// A view of values. One made from a single value holds it, so it can be returned from a function.
class ValueRange : public detail::IndexedRange<ValueRange, Value> {
 public:
  ValueRange() = default;
  ValueRange(Value value) : ValueRange(Kind::Adjacent, value.getImpl(), 1) {}
  ValueRange(std::initializer_list<Value> values)
      : ValueRange(values.size() == 1 ? ValueRange(*values.begin()) : ArrayRef<Value>(values)) {}
  template <dorun::ArrayOf<Value> Container>
  ValueRange(const Container& values)
      : ValueRange(Kind::Handles, std::data(values), std::size(values)) {}

  static ValueRange ofOperands(MutableArrayRef<OpOperand> operands) {
    return {Kind::Operands, operands.data(), operands.size()};
  }
  /// `count` results of one operation, from `first` on.
  static ValueRange ofResults(Value first, size_t count) {
    return {Kind::Adjacent, first.getImpl(), count};
  }

  size_t size() const { return size_; }
  Value operator[](size_t index) const {
    assert(index < size_);
    if (kind_ == Kind::Operands) return as<OpOperand>()[index].get();
    return kind_ == Kind::Handles ? as<Value>()[index] : Value(as<detail::ValueImpl>() + index);
  }
  /// All from `start` on.
  ValueRange subspan(size_t start) const {
    assert(start <= size_);
    if (kind_ == Kind::Operands) return {kind_, as<OpOperand>() + start, size_ - start};
    if (kind_ == Kind::Handles) return {kind_, as<Value>() + start, size_ - start};
    return {kind_, as<detail::ValueImpl>() + start, size_ - start};
  }
  TypeRange getTypes() const;

 private:
  enum class Kind { Handles, Operands, Adjacent };

  ValueRange(Kind kind, const void* first, size_t size) : first_(first), size_(size), kind_(kind) {}
  template <class T>
  T* as() const {
    return static_cast<T*>(const_cast<void*>(first_));
  }

  const void* first_ = nullptr;
  unsigned size_ = 0;
  Kind kind_ = Kind::Handles;
};

using OperandRange = ValueRange;
using ResultRange = ValueRange;

/// A view of types, or of the types of values. One made from a single type holds it.
class TypeRange : public detail::IndexedRange<TypeRange, Type> {
 public:
  TypeRange() = default;
  TypeRange(Type type) : single_(type), size_(1) {}
  TypeRange(std::initializer_list<Type> types)
      : TypeRange(types.size() == 1 ? TypeRange(*types.begin()) : ArrayRef<Type>(types)) {}
  template <dorun::ArrayOf<Type> Container>
  TypeRange(const Container& types) : types_(std::data(types)), size_(std::size(types)) {}

  size_t size() const { return size_; }
  Type operator[](size_t index) const {
    assert(index < size_);
    return !values_.empty() ? values_[index].getType() : types_ ? types_[index] : single_;
  }

 private:
  friend ValueRange;

  ValueRange values_;
  const Type* types_ = nullptr;
  Type single_;
  size_t size_ = 0;
};

inline TypeRange ValueRange::getTypes() const {
  TypeRange types;
  types.values_ = *this;
  types.size_ = size_;
  return types;
}

/// Writes the types separated by ", ".
raw_ostream& operator<<(raw_ostream& os, const TypeRange& types);

/// A view of the regions of an operation or of an operation state.
class RegionRange : public detail::IndexedRange<RegionRange, Region*> {
 public:
  RegionRange() = default;
  RegionRange(const MutableArrayRef<Region>& regions);
  RegionRange(const SmallVectorImpl<std::unique_ptr<Region>>& regions)
      : owned_(regions.data()), size_(regions.size()) {}

  size_t size() const { return size_; }
  Region* operator[](size_t index) const;

 private:
  Region* adjacent_ = nullptr;
  const std::unique_ptr<Region>* owned_ = nullptr;
  size_t size_ = 0;
};

/// A run of an operation's operands through which operands are replaced, added and removed.
class MutableOperandRange {
 public:
  MutableOperandRange(Operation* owner, unsigned start, unsigned length)
      : owner_(owner), start_(start), length_(length) {}
  /// All operands of `owner`.
  explicit MutableOperandRange(Operation* owner);

  unsigned size() const { return length_; }
  bool empty() const { return length_ == 0; }
  OpOperand* begin() const;
  OpOperand* end() const { return begin() + length_; }
  OpOperand& operator[](unsigned index) const { return assert(index < length_), begin()[index]; }
  operator OperandRange() const { return ValueRange::ofOperands({begin(), length_}); }

  void append(ValueRange values) { replace(length_, 0, values); }
  void assign(ValueRange values) { replace(0, length_, values); }
  void erase(unsigned start, unsigned length = 1) { replace(start, length, {}); }
  void clear() { assign({}); }

 private:
  void replace(unsigned start, unsigned length, ValueRange values);

  Operation* owner_;
  unsigned start_;
  unsigned length_;
};

}  // namespace orvex
