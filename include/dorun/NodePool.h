#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace dorun {

/// A thread-safe allocator for millions of small nodes, aligned for pointers.
///
/// Nodes are cut from slabs without a header each. A freed node serves the next request of its
/// size, and the slabs go back to the system when the last node is freed.
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  ~NodePool() { releaseSlabs(); }

  void* allocate(size_t size);
  /// `size` is the size that `node` was allocated with.
  void free(void* node, size_t size);

 private:
  static constexpr size_t kMaxNodeWords = 64;

  void addSlab();
  void releaseSlabs();

  std::mutex mutex_;
  std::array<void*, kMaxNodeWords + 1> freeNodes_{};  // By size in words; a node holds the next.
  std::vector<std::span<void*>> slabs_;
  std::span<void*> unused_;
  size_t liveNodes_ = 0;
};

}  // namespace dorun
