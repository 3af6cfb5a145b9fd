#pragma once

#include <array>
#include <mutex>

#include "dorun/Arena.h"

namespace dorun {

/// A thread-safe allocator for millions of small nodes, aligned for pointers.
///
/// Nodes have no header. A freed node serves the next request of its size, and all memory goes
/// back to the system when the last node is freed.
class NodePool {
 public:
  void* allocate(size_t size);
  /// `size` is the size that `node` was allocated with.
  void free(void* node, size_t size);

 private:
  static constexpr size_t kMaxNodeWords = 64;

  std::mutex mutex_;
  Arena arena_;
  std::array<void*, kMaxNodeWords + 1> freeNodes_{};  // By size in words; a node holds the next.
  size_t liveNodes_ = 0;
};

}  // namespace dorun
