#pragma once

// Every fixed limit on the IR. All other sizes are bounded only by the input's length.

#include "dorun/APInt.h"

namespace orvex {

/// How deep regions may nest inside the top-level module and, counted apart from that, how deep
/// types and attributes may nest in each other. Both at once fit into a stack of 8 MiB.
inline constexpr unsigned kMaxNestingDepth = 1024;

/// The widest integer type and the widest constant, in bits.
inline constexpr unsigned kMaxIntegerWidth = dorun::APInt::kMaxWidth;

/// A namespace is looked for only this far into a name, so that a long name is cheap to use.
inline constexpr unsigned kMaxDialectNameLength = 64;

/// Name hints are cut to this length. A name is repeated at each use, so without a bound the print
/// could grow with the square of the input.
inline constexpr unsigned kMaxNameHintLength = 256;

}  // namespace orvex
