#include "dorun/Memory.h"

#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace dorun {

constexpr size_t kHugePage = size_t{2} << 20;

void* allocateBytes(size_t size) {
  if (size < kHugePage) return ::operator new(size);
  void* block = ::operator new(size, std::align_val_t(kHugePage));
#ifdef MADV_HUGEPAGE
  madvise(block, size, MADV_HUGEPAGE);  // Only a hint: ordinary pages serve if it is refused.
#endif
  return block;
}

void freeBytes(void* block, size_t size) {
  if (size < kHugePage) return ::operator delete(block);
  ::operator delete(block, std::align_val_t(kHugePage));
}

}  // namespace dorun
