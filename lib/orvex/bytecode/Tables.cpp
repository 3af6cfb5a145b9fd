/*
 * Reads what stands ahead of the operations in a bytecode file. readHeader accepts a single
 * version, and Tables::read then fills the four tables in the order in which the writer put them.
 * Each entry is read as text and turned into a value by the table's own decoder, and the first
 * error ends the reading.
 */
#include "Tables.h"

#include "Format.h"
#include "orvex/text/Parser.h"

namespace orvex::bytecode {

ParseResult readHeader(ByteStream& in) {
  StringRef magic;
  uint64_t version;
  if (in.readBytes(kMagic.size(), magic)) return failure();
  if (magic != kMagic) return in.emitError("not a bytecode file");
  if (in.readNumber(version)) return failure();
  if (version == kVersion) return success();
  return in.emitError() << "unsupported bytecode version " << version
                        << "; this reader knows version " << kVersion;
}

/// `decode` turns a text into an entry, or into something false after an error.
static ParseResult readTable(ByteStream& in, auto& table, auto decode) {
  return in.readList([&]() -> ParseResult {
    StringRef text;
    if (in.readText(text)) return failure();
    // Moves an error raised while decoding to the start of the entry's text in the bytecode file:
    // if 3 bytes of text end at offset 20, it is reported at 17. Returning true lets the error
    // travel on to outer scopes.
    auto relocate = [&](Diagnostic& error) {
      error.location = in.locate(in.getOffset() - text.size());
      error.excerpt.clear();
      return true;
    };
    DiagnosticScope errors(relocate);
    return success(bool(table.emplace_back(decode(text))));
  });
}

ParseResult Tables::read(ByteStream& in, OrvexContext* context) {
  auto decodeFile = [&](StringRef text) {
    return Location::get(context, text, 0, 0).getPosition().file;
  };
  auto decodeName = [&](StringRef text) {
    std::optional<OperationName> name = OperationName::resolve(text, context);
    if (!name) in.emitError() << "unknown operation " << StringAttr::get(context, text);
    return name;
  };
  auto decodeType = [&](StringRef text) { return parseType(text, context); };
  auto decodeAttribute = [&](StringRef text) { return parseAttribute(text, context); };
  // The order must match Writer::writeFile, since nothing in the file names the tables. Decoded
  // files land behind the default entry, so they count from 1.
  return failure(readTable(in, files, decodeFile) || readTable(in, names, decodeName) ||
                 readTable(in, types, decodeType) || readTable(in, attributes, decodeAttribute));
}

}  // namespace orvex::bytecode
