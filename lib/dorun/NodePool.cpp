#include "dorun/NodePool.h"

#include <algorithm>
#include <new>

#include "dorun/Memory.h"

namespace dorun {
namespace {

// The address sanitizer finds leaks and stale pointers only in nodes that it hands out itself.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

constexpr size_t kFirstSlabBytes = size_t{8} << 10;
constexpr size_t kLargestSlabBytes = size_t{32} << 20;

size_t wordsFor(size_t size) { return (size + sizeof(void*) - 1) / sizeof(void*); }

}  // namespace

void* NodePool::allocate(size_t size) {
  size_t words = wordsFor(size);
  if (!kPooling || words > kMaxNodeWords) return allocateBytes(size);

  std::lock_guard lock(mutex_);
  ++liveNodes_;
  if (void* node = freeNodes_[words]) {
    freeNodes_[words] = *static_cast<void**>(node);
    return node;
  }
  if (unused_.size() < words) addSlab();
  void* node = unused_.data();
  unused_ = unused_.subspan(words);
  return node;
}

void NodePool::free(void* node, size_t size) {
  size_t words = wordsFor(size);
  if (!kPooling || words > kMaxNodeWords) return freeBytes(node, size);

  std::lock_guard lock(mutex_);
  freeNodes_[words] = new (node) void*(freeNodes_[words]);
  if (--liveNodes_ == 0) releaseSlabs();
}

void NodePool::addSlab() {
  size_t size = slabs_.empty() ? kFirstSlabBytes
                               : std::min(2 * slabs_.back().size_bytes(), kLargestSlabBytes);
  unused_ = slabs_.emplace_back(static_cast<void**>(allocateBytes(size)), wordsFor(size));
}

void NodePool::releaseSlabs() {
  for (std::span<void*> slab : slabs_) freeBytes(slab.data(), slab.size_bytes());
  slabs_.clear();
  freeNodes_ = {};
  unused_ = {};
}

}  // namespace dorun
