/*
 * A growable array keeps its elements in room inside the object until they outgrow it, then moves
 * them to the heap. The base class does all the work through a pointer, a size, a capacity and a
 * heap flag, so code using it needn't know the inline capacity. The derived class supplies the
 * room and destroys the elements before the base frees any heap buffer.
 */
#pragma once

#include <cassert>
#include <initializer_list>
#include <memory>
#include <utility>

#include "dorun/Memory.h"

namespace dorun {

/// The interface of `SmallVector`, whatever its inline room: the type for parameters.
template <class T>
class SmallVectorImpl {
 public:
  using value_type = T;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  const T* begin() const { return data_; }
  T* end() { return data_ + size_; }
  const T* end() const { return data_ + size_; }
  T& operator[](size_t index) { return assert(index < size_), data_[index]; }
  const T& operator[](size_t index) const { return assert(index < size_), data_[index]; }
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }

  // Taking the element by value detaches it from the buffer before growth can move that, so
  // `v.push_back(v[0])` works.
  void push_back(T element) { emplace_back(std::move(element)); }
  /// The arguments, like the range of `append`, must not lie in this vector.
  template <class... Args>
  T& emplace_back(Args&&... args) {
    reserve(size_ + 1);
    return *new (data_ + size_++) T(std::forward<Args>(args)...);
  }
  template <class Range>
  void append(const Range& range) {
    reserve(size_ + range.size());
    std::uninitialized_copy(range.begin(), range.end(), end());
    // Updated last, because `end()` above must still be the old end, where the copies go.
    size_ += range.size();
  }
  void resize(size_t size, T filler = T()) {
    if (size <= size_) return truncate(size);
    reserve(size);
    std::uninitialized_fill(end(), data_ + size, filler);
    size_ = size;
  }
  void reserve(size_t capacity) {
    if (capacity > capacity_) grow(capacity);
  }
  // `size` must not exceed the current size. The capacity stays.
  void truncate(size_t size) {
    std::destroy(data_ + size, end());
    size_ = size;
  }
  void pop_back() { truncate(size_ - 1); }
  void clear() { truncate(0); }

  SmallVectorImpl& operator=(const SmallVectorImpl& other) {
    if (this == &other) return *this;
    clear();
    append(other);
    return *this;
  }
  SmallVectorImpl& operator=(SmallVectorImpl&& other) {
    if (this == &other) return *this;
    clear();
    if (other.onHeap_) {
      adopt(std::exchange(other.data_, nullptr), other.capacity_);
      size_ = std::exchange(other.size_, 0);
      // `other` doesn't return to its inline room: with capacity 0, its next insertion allocates.
      other.capacity_ = other.onHeap_ = 0;
    } else {
      // Inline elements lie within `other`, so their buffer can't be taken over.
      for (T& element : other) push_back(std::move(element));
      other.clear();
    }
    return *this;
  }

 protected:
  SmallVectorImpl(void* room, size_t capacity)
      : data_(static_cast<T*>(room)), capacity_(capacity) {}
  ~SmallVectorImpl() { release(); }

 private:
  [[gnu::noinline]] void grow(size_t capacity) {
    // At least doubles: from capacity 4, a request for 5 gives 8, and one for 20 gives 20.
    if (capacity < 2 * capacity_) capacity = 2 * capacity_;
    T* larger = static_cast<T*>(allocateBytes(capacity * sizeof(T)));
    std::uninitialized_move(begin(), end(), larger);
    std::destroy(begin(), end());
    adopt(larger, capacity);
  }
  void adopt(T* data, size_t capacity) {
    // Must come first, as it frees the old buffer by the old pointer and capacity. The old
    // elements must already be destroyed.
    release();
    data_ = data;
    capacity_ = capacity;
    onHeap_ = true;
  }
  void release() {
    if (onHeap_) freeBytes(data_, capacity_ * sizeof(T));
  }

  T* data_;
  size_t size_ = 0;
  size_t capacity_ : 63;
  size_t onHeap_ : 1 = false;
};

/// A vector that holds up to `N` elements without allocating.
template <class T, unsigned N = 4>
class SmallVector : public SmallVectorImpl<T> {
  using Impl = SmallVectorImpl<T>;

 public:
  SmallVector() : Impl(room_, N) {}
  explicit SmallVector(size_t size, T filler = T()) : SmallVector() { this->resize(size, filler); }
  SmallVector(std::initializer_list<T> list) : SmallVector() { this->append(list); }
  // Without the constraint, an `int` size would match this constructor better than the one taking
  // `size_t`.
  template <class Range>
  requires requires(const Range& range) { range.begin(); }
  explicit SmallVector(const Range& range) : SmallVector() { this->append(range); }
  SmallVector(const SmallVector& other) : SmallVector() { *this = other; }
  SmallVector(SmallVector&& other) : SmallVector() { *this = std::move(other); }
  // The base destructor would be too late, since `room_` is gone by then.
  ~SmallVector() { this->clear(); }

  // Memberwise assignment would also copy the raw bytes of `room_` over the inline elements.
  SmallVector& operator=(const SmallVector& other) { return Impl::operator=(other), *this; }
  SmallVector& operator=(SmallVector&& other) { return Impl::operator=(std::move(other)), *this; }

 private:
  alignas(T) std::byte room_[N * sizeof(T)];
};

}  // namespace dorun
