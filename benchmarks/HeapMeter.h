#pragma once

#include <cstddef>

/// All bytes that `operator new` has handed out on this thread. Linking this replaces that
/// operator.
size_t getAllocatedBytes();
