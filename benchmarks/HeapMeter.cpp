/*
 * Replaces the global allocation operators so that the sizes asked for add up in a counter of the
 * calling thread.
 */
#include "HeapMeter.h"

#include <cstdlib>
#include <new>

static thread_local size_t allocatedBytes = 0;

size_t getAllocatedBytes() { return allocatedBytes; }

void* operator new(size_t size, std::align_val_t alignment) {
  allocatedBytes += size;
  void* block;
  // `posix_memalign` rejects alignments below the size of a pointer, so smaller ones are raised to
  // it, such as 1 to 8 on a 64-bit platform.
  if (posix_memalign(&block, size_t(alignment) < sizeof block ? sizeof block : size_t(alignment),
                     size))
    std::abort();
  return block;
}

void* operator new(size_t size) {
  return operator new(size, std::align_val_t(alignof(std::max_align_t)));
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { std::free(block); }
