#pragma once

// The compact binary form of a module, with its locations. docs/formats.md gives the layout.

#include "orvex/ir/BuiltinDialect.h"

namespace orvex {

/// Whether `bytes` starts like bytecode, as no text does.
bool isBytecode(StringRef bytes);

/// Fails with an error, having written nothing, if `module` does not verify.
LogicalResult writeBytecode(ModuleOp module, raw_ostream& os);

/// Reads and verifies a module. Null after at least one error, located by its offset in `filename`.
OwningOpRef<ModuleOp> readBytecode(StringRef bytes, OrvexContext* context,
                                   StringRef filename = "<bytes>");

}  // namespace orvex
