#pragma once

// Reading all that precedes the operations in a file.

#include "ByteStream.h"
#include "orvex/ir/OperationName.h"

namespace orvex::bytecode {

/// Checks the magic and the version.
ParseResult readHeader(ByteStream& in);

/// What the operations refer to by index. Each entry is stored as text, so it passes the same
/// checks as any text.
struct Tables {
  ParseResult read(ByteStream& in, OrvexContext* context);

  SmallVector<uint32_t> files{Location::Position().file};
  SmallVector<std::optional<OperationName>> names;
  SmallVector<Type> types;
  SmallVector<Attribute> attributes;
};

}  // namespace orvex::bytecode
