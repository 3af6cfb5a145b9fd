#pragma once

#include <string>
#include <vector>

#include "orvex/ir/BuiltinDialect.h"

namespace orvex {

/// Reads and verifies a list of operations. If the list is one module, that is the result;
/// otherwise the result holds the list. Null after at least one error, located in `filename`.
OwningOpRef<ModuleOp> parseSource(StringRef text, OrvexContext* context,
                                  StringRef filename = "<string>");

/// Each reads all of `text`; null after at least one error.
Type parseType(StringRef text, OrvexContext* context);
Attribute parseAttribute(StringRef text, OrvexContext* context);

/// The keywords that a dialect offers at the end of `textBeforeCursor`. Reports no errors.
std::vector<std::string> completeKeyword(StringRef textBeforeCursor, OrvexContext* context);

}  // namespace orvex
