/*
 * Cuts each block from the front of one unused span and adds a slab when that is too short. Blocks
 * are not freed singly; the destructor calls `clear`.
 */
#pragma once

#include <cstddef>
#include <span>

#include "dorun/ArrayRef.h"
#include "dorun/SmallVector.h"
#include "dorun/StringRef.h"

namespace dorun {

/// Hands out memory from slabs of growing size, and frees it all at once.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  ~Arena() { clear(); }

  /// Aligned for pointers.
  void* allocate(size_t size) {
    // Rounding up keeps the start of `unused_` aligned for the next block: with 8-byte pointers,
    // 13 becomes 20 / 8 * 8 = 16.
    size = (size + alignof(void*) - 1) / alignof(void*) * alignof(void*);
    if (unused_.size() < size) addSlab(size);
    return std::exchange(unused_, unused_.subspan(size)).data();
  }
  template <class T>
  ArrayRef<T> copyInto(ArrayRef<T> elements) {
    T* copy = static_cast<T*>(allocate(elements.size_bytes()));
    std::uninitialized_copy(elements.begin(), elements.end(), copy);
    return {copy, elements.size()};
  }
  StringRef copyInto(StringRef text) {
    return {copyInto(ArrayRef<char>(text.data(), text.size())).data(), text.size()};
  }
  void clear();

 private:
  void addSlab(size_t leastSize);

  SmallVector<std::span<std::byte>> slabs_;
  std::span<std::byte> unused_;
};

}  // namespace dorun
