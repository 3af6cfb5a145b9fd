#pragma once

#include "orvex/ir/Support.h"

namespace orvex {

/// Verifies `op` and all that is nested in it; on failure at least one error has been reported.
///
/// Of IR that passes, this holds:
/// - no operand is null, and all types and discardable attributes are well formed;
/// - each operation is registered, unless the context allows others, and keeps its own rules;
/// - a value is used only after its definition, in the region that defines it or one nested there;
/// - only the last operation of a block has successors, and they are blocks of the same region;
/// - regions nest no deeper than `kMaxNestingDepth`.
///
/// Types and attributes from a plain `get` are taken on trust, and so are the values that IR which
/// is not yet in a block uses from outside itself.
///
/// An operation's invariants are checked first, then what is nested in it, then its region phase.
LogicalResult verify(Operation* op);

}  // namespace orvex
