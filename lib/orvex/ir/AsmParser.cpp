/*
 * Builds the larger steps of parsing from token primitives: required keywords and integers,
 * bracketed lists, optional attributes, and the matching of operands to types. A ParseResult
 * converts to true on failure, hence the early returns after a plain if. An OptionalParseResult
 * converts to true when there was something to parse, and only its content tells whether that went
 * well.
 */
#include "orvex/ir/AsmParser.h"

namespace orvex {

LogicalResult AsmParser::expected(TokenKind kind) {
  // Apart from the arrow, the kinds passed here must have their own character as their value.
  std::string spelling = kind == TokenKind::Arrow ? "->" : std::string(1, char(kind));
  return emitError(getCurrentLocation()) << "expected '" << spelling << "'";
}

ParseResult AsmParser::parseKeyword(StringRef keyword) {
  if (consumeKeyword(keyword)) return success();
  return emitError(getCurrentLocation()) << "expected '" << keyword << "'";
}

ParseResult AsmParser::parseAnyInteger(APInt& value) {
  // A present but malformed integer has reported its own error, so that result is passed on. The
  // message below is for no integer at all.
  if (OptionalParseResult result = parseOptionalInteger(value)) return *result;
  return emitError(getCurrentLocation(), "expected integer value");
}

ParseResult AsmParser::parseIntegerOfWidth(APInt& value, unsigned width, bool isSigned) {
  // Taken before parsing, so that errors point at the start of the integer and not behind it.
  SourceLoc loc = getCurrentLocation();
  if (parseAnyInteger(value)) return failure();
  if (!isSigned && value.isNegative()) return emitError(loc, "integer value must not be negative");
  // The signed count includes the sign bit: 200 needs 9 bits signed but 8 unsigned, and -128 fits
  // in 8 signed. The value is only checked, so it keeps the width it was parsed with and the
  // caller must resize it.
  unsigned needed = isSigned ? value.getSignificantBits() : value.getActiveBits();
  return needed <= width ? success() : emitError(loc, "integer value too large");
}

ParseResult AsmParser::parseCommaSeparatedList(Delimiter delimiter,
                                               function_ref<ParseResult()> parseElement) {
  // Each delimiter owns two characters, so the enum must keep the order of the pairs: value 2
  // skips four characters and finds the square brackets. None maps to the blanks, which are never
  // parsed.
  StringRef brackets = StringRef("  ()[]{}").substr(2 * size_t(delimiter));
  auto open = TokenKind(brackets[0]), close = TokenKind(brackets[1]);
  if (delimiter != Delimiter::None) {
    if (parseToken(open)) return failure();
    // Only a bracketed list may be empty. Without a delimiter one element is required, and in both
    // forms an element must follow each comma.
    if (consumeIf(close)) return success();
  }
  do {
    if (parseElement()) return failure();
  } while (consumeIf(TokenKind::Comma));
  return delimiter == Delimiter::None ? success() : parseToken(close);
}

ParseResult AsmParser::parseTypeList(SmallVectorImpl<Type>& types, Delimiter delimiter) {
  // The slot is added before its type is parsed, so after a failure the list holds a partial
  // result.
  return parseCommaSeparatedList(delimiter, [&] { return parseType(types.emplace_back()); });
}

OptionalParseResult AsmParser::parseOptionalAttribute(StringAttr& attr, Type expectedType) {
  // Decides by the next token alone and consumes nothing, so the caller can try something else.
  // Once the token matches, a failure is a real error.
  if (!isAt(TokenKind::String)) return std::nullopt;
  return parseAttribute(attr, expectedType);
}

OptionalParseResult AsmParser::parseOptionalAttribute(ArrayAttr& attr, Type expectedType) {
  if (!isAt(TokenKind::LSquare)) return std::nullopt;
  return parseAttribute(attr, expectedType);
}

ParseResult AsmParser::parseOptionalAttrDictWithKeyword(NamedAttrList& attrs) {
  if (!consumeKeyword({"attributes"})) return success();
  // After the keyword the braces are mandatory. The optional parser alone would accept their
  // absence.
  return isAt(TokenKind::LBrace) ? parseOptionalAttrDict(attrs) : expected(TokenKind::LBrace);
}

ParseResult OpAsmParser::resolveOperands(ArrayRef<UnresolvedOperand> operands, Type type,
                                         SmallVectorImpl<Value>& values) {
  for (const UnresolvedOperand& operand : operands)
    if (resolveOperand(operand, type, values)) return failure();
  return success();
}

ParseResult OpAsmParser::resolveOperands(ArrayRef<UnresolvedOperand> operands, ArrayRef<Type> types,
                                         SourceLoc loc, SmallVectorImpl<Value>& values) {
  // Must come first, as the loop uses one index for both lists.
  if (operands.size() != types.size())
    return emitError(loc) << "number of operands and types do not match: got " << operands.size()
                          << " operands and " << types.size() << " types";
  for (size_t i = 0; i < operands.size(); ++i)
    if (resolveOperand(operands[i], types[i], values)) return failure();
  return success();
}

}  // namespace orvex
