/*
 * Grows an arena by slabs that double from 8 KiB up to 32 MiB, or are larger on demand, and frees
 * them all together.
 */
#include "dorun/Arena.h"

#include <algorithm>

namespace dorun {

constexpr size_t kFirstSlabSize = size_t{8} << 10;
constexpr size_t kMaxDoublings = 12;

void Arena::addSlab(size_t leastSize) {
  size_t size = std::max(leastSize, kFirstSlabSize << std::min(slabs_.size(), kMaxDoublings));
  unused_ = slabs_.emplace_back(static_cast<std::byte*>(allocateBytes(size)), size);
}

void Arena::clear() {
  for (std::span<std::byte> slab : slabs_) freeBytes(slab.data(), slab.size());
  slabs_.clear();
  unused_ = {};
}

}  // namespace dorun
