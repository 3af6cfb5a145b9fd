#pragma once

#include "orvex/ir/Support.h"

namespace orvex {

/// How `printOperation` writes.
struct PrintOptions {
  /// Use the generic form throughout.
  bool generic = false;
  /// Skip the verification; the caller knows that it would pass.
  bool assumeVerified = false;
};

/// Writes `op` and a line break; of a plain top-level module, only the operations in it. IR that
/// does not verify is written in the generic form, which can spell anything.
void printOperation(Operation* op, raw_ostream& os, PrintOptions options = {});

}  // namespace orvex
