/*
 * Parses attributes, choosing by the first token between arrays, dictionaries, attributes of a
 * dialect, and leaves such as integers, strings and keywords. Arrays and dictionaries come back to
 * `parseAttribute` for their elements, and the nesting depth is counted together with that of
 * types. A `ParseResult` that tests true means failure, which is why calls are chained with `||`.
 * Operations read their attributes and properties through the same `parseAttrDict`.
 */
#include "TextParser.h"

namespace orvex::text {

ParseResult TextParser::parseAttribute(Attribute& attr, Type expectedType) {
  if (descend(types_, "attributes")) return failure();
  attr = isAt(TokenKind::LSquare)  ? parseArrayAttr()
         : isAt(TokenKind::LBrace) ? parseDictionaryAttr()
         : isAt(TokenKind::Hash)   ? parseDialectAttr(expectedType)
                                   : parseLeafAttribute(expectedType);
  --types_.depth;
  return success(bool(attr));
}

Attribute TextParser::parseArrayAttr() {
  SmallVector<Attribute> elements;
  auto parseElement = [&] { return parseAttribute(elements.emplace_back()); };
  if (parseCommaSeparatedList(Delimiter::Square, parseElement)) return {};
  return ArrayAttr::get(getContext(), elements);
}

Attribute TextParser::parseDictionaryAttr() {
  NamedAttrList entries;
  return parseAttrDict(entries) ? Attribute() : entries.getDictionary(getContext());
}

Attribute TextParser::parseLeafAttribute(Type expectedType) {
  if (isAt(TokenKind::Integer)) return parseIntegerAttr(expectedType);
  if (isAt(TokenKind::String)) {
    std::string bytes;
    return parseString(bytes) ? Attribute() : StringAttr::get(getContext(), bytes);
  }
  // The index of the matched word becomes the value, so `false` has to come first.
  if (auto truth = consumeKeyword({"false", "true"})) return BoolAttr::get(getContext(), *truth);
  if (consumeKeyword({"unit"})) return UnitAttr::get(getContext());
  emitError(getCurrentLocation(), "expected an attribute");
  return {};
}

static bool fits(const APInt& literal, IntegerType type) {
  // Zero counts as one significant bit, which a signed type of width 0 could not hold.
  if (literal.isZero()) return true;
  if (literal.isNegative() && type.getSignedness() == IntegerType::Unsigned) return false;
  bool hasSign = literal.isNegative() || type.getSignedness() == IntegerType::Signed;
  // 255 has 8 active but 9 significant bits, so it fits `i8` and `ui8` but not `si8`. -128 has 8
  // significant bits and fits `i8` and `si8`.
  return (hasSign ? literal.getSignificantBits() : literal.getActiveBits()) <= type.getWidth();
}

// 7, 7 : i32
Attribute TextParser::parseIntegerAttr(Type expectedType) {
  SourceLoc loc = getCurrentLocation();
  APInt literal;
  auto type = dyn_cast<IntegerType>(expectedType);
  if (parseInteger(literal) || (!expectedType && consumeIf(TokenKind::Colon) && parseType(type)))
    return {};
  if (!type) type = IntegerType::get(getContext(), 64);
  // The literal has a sign bit of its own: 255 comes with 9 bits and is cut to 8 for `i8`, while 7
  // comes with 4 and is extended.
  if (fits(literal, type)) return IntegerAttr::get(type, literal.sextOrTrunc(type.getWidth()));
  emitError(loc) << "integer value out of range for type " << type;
  return {};
}

/// Moves past `keyword<...>` without understanding it.
static void skipBody(Lexer& lexer) {
  lexer.take();
  for (size_t open = 0; open || lexer.peek().kind == TokenKind::Less;) {
    TokenKind kind = lexer.take().kind;
    // Arrows and strings are whole tokens, so the `>` in `->` or `">"` does not count. For
    // `k<a<b>>` the count goes 1, 2, 1, 0.
    open += (kind == TokenKind::Less) - (kind == TokenKind::Greater);
    if (!open || kind == TokenKind::End) return;
  }
}

// #dialect.keyword<body> : type
Attribute TextParser::parseDialectAttr(Type expectedType) {
  SourceLoc start = getCurrentLocation();
  Dialect* dialect = parseDialectPrefix();
  if (!dialect) return {};

  // The dialect needs the type to read the body, so the body is read last.
  Lexer atBody = lexer_;
  skipBody(lexer_);
  SourceLoc bodyEnd = lexer_.getTakenEnd();
  Type type = expectedType;
  if (!type && consumeIf(TokenKind::Colon) && parseType(type)) return {};
  // For `#d.k<1> : i32` the lexer goes back to `k`, the dialect reads up to the `>`, and the lexer
  // then jumps behind `i32`.
  Lexer afterType = std::exchange(lexer_, atBody);

  Attribute attr = dialect->parseAttribute(*this, type);
  if (!attr) return (void)failOnce(start, "invalid dialect attribute"), attr;
  // The dialect must stop exactly where `skipBody` did, or the jump to `afterType` would pass over
  // text that nobody has read.
  if (lexer_.getTakenEnd() != bodyEnd) {
    emitError(getCurrentLocation(), "unexpected text after the attribute");
    return {};
  }
  lexer_ = afterType;
  return attr;
}

ParseResult TextParser::parseOptionalAttrDict(NamedAttrList& attrs) {
  return isAt(TokenKind::LBrace) ? parseAttrDict(attrs) : success();
}

ParseResult TextParser::parseAttrName(StringAttr& name, dorun::IndexMap<StringAttr>& seen) {
  SourceLoc loc = getCurrentLocation();
  std::string text;
  if (isAt(TokenKind::Keyword)) {
    text = lexer_.take().text;
  } else if (!isAt(TokenKind::String) || parseString(text)) {
    // A malformed string has already been reported by `parseString`; then this adds no second
    // error.
    return failOnce(loc, "expected an attribute name");
  }
  name = StringAttr::get(getContext(), text);
  return seen.insert(name).second ? success()
                                  : emitError(loc) << "duplicate attribute name " << name;
}

// {name = value, "any name" = value, flag}
ParseResult TextParser::parseAttrDict(NamedAttrList& attrs) {
  dorun::IndexMap<StringAttr> seen;
  return parseCommaSeparatedList(Delimiter::Braces, [&] {
    StringAttr name;
    // A name without `=` stands for a unit attribute; otherwise `parseAttribute` replaces this
    // value.
    Attribute value = UnitAttr::get(getContext());
    if (parseAttrName(name, seen) || (consumeIf(TokenKind::Equal) && parseAttribute(value)))
      return failure();
    attrs.emplace_back(name, value);
    return success();
  });
}

}  // namespace orvex::text
