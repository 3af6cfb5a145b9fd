#pragma once

#include <cstddef>

namespace dorun {

/// Allocates like `operator new`, but asks for huge pages under a large block. Filling fresh memory
/// is bound by page faults, and huge pages take 512 times fewer.
void* allocateBytes(size_t size);

/// Frees a block of `allocateBytes`; `size` is the size that was asked for.
void freeBytes(void* block, size_t size);

}  // namespace dorun
