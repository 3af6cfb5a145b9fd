#include "dorun/NodePool.h"

namespace dorun {

// The address sanitizer finds leaks and stale pointers only in nodes that it hands out itself.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

static size_t wordsFor(size_t size) { return (size + sizeof(void*) - 1) / sizeof(void*); }

void* NodePool::allocate(size_t size) {
  if (!kPooling || wordsFor(size) > kMaxNodeWords) return allocateBytes(size);
  std::lock_guard lock(mutex_);
  ++liveNodes_;
  void*& first = freeNodes_[wordsFor(size)];
  return first ? std::exchange(first, *static_cast<void**>(first)) : arena_.allocate(size);
}

void NodePool::free(void* node, size_t size) {
  if (!kPooling || wordsFor(size) > kMaxNodeWords) return freeBytes(node, size);
  std::lock_guard lock(mutex_);
  void*& first = freeNodes_[wordsFor(size)];
  first = new (node) void*(first);
  if (--liveNodes_ > 0) return;
  arena_.clear();
  freeNodes_ = {};
}

}  // namespace dorun
