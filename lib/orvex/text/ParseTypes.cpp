#include "TextParser.h"

namespace orvex::text {

ParseResult TextParser::parseType(Type& type) {
  if (descend(types_, "types")) return failure();
  type = isAt(TokenKind::Bang)     ? parseDialectType()
         : isAt(TokenKind::LParen) ? parseFunctionType()
                                   : parseKeywordType();
  --types_.depth;
  if (type && isAt(TokenKind::Less))
    return emitError(getCurrentLocation(), "unexpected text after the type");
  return success(bool(type));
}

// none, token, i32, si32, ui32
Type TextParser::parseKeywordType() {
  StringRef word = lexer_.take().text;
  if (word == "none") return NoneType::get(getContext());
  if (word == "token") return TokenType::get(getContext());

  auto signedness = word.starts_with('s')   ? IntegerType::Signed
                    : word.starts_with('u') ? IntegerType::Unsigned
                                            : IntegerType::Signless;
  StringRef rest = word.substr(signedness != IntegerType::Signless);
  if (!rest.starts_with('i') || !APInt::isNumber(rest.substr(1), 10)) {
    lexer_.resetTo(word.begin());
    emitError(word.begin(), "expected a type");
    return {};
  }
  unsigned width = -1;  // Stays if the digits overflow.
  std::from_chars(rest.begin() + 1, rest.end(), width);
  if (width <= kMaxIntegerWidth) return IntegerType::get(getContext(), width, signedness);
  emitError(word.begin()) << "integer width is limited to " << kMaxIntegerWidth << " bits";
  return {};
}

// (A, B) -> R, () -> (R, S)
Type TextParser::parseFunctionType() {
  SmallVector<Type> inputs, results;
  if (parseTypeList(inputs, Delimiter::Paren) || parseArrow() ||
      (isAt(TokenKind::LParen) ? parseTypeList(results, Delimiter::Paren)
                               : parseType(results.emplace_back())))
    return {};
  return FunctionType::get(getContext(), inputs, results);
}

/// A guess at where the dialect type at the start of `text` ends; a short one is all that matters.
static StringRef guessSpelling(StringRef text) {
  text = text.substr(0, 128);
  size_t end = 1;
  while (end < text.size() && isKeywordChar(text[end])) ++end;
  for (int open = 0; end < text.size() && (open || text[end] == '<'); ++end) {
    open += (text[end] == '<') - (text[end] == '>' && text[end - 1] != '-');
    if (!open) return text.substr(0, end + 1);
  }
  return end < text.size() ? text.substr(0, end) : StringRef();
}

// !dialect.keyword<body>
Type TextParser::parseDialectType() {
  // Nearly every line ends in one of a few types, so each spelling is parsed only once.
  SourceLoc start = getCurrentLocation();
  StringRef spelling = guessSpelling(lexer_.getRest());
  if (Type known = typesBySpelling_.lookup(spelling)) {
    lexer_.resetTo(spelling.end());
    return known;
  }
  Dialect* dialect = parseDialectPrefix();
  Type type = dialect ? dialect->parseType(*this) : Type();
  if (!type) (void)failOnce(start, "invalid dialect type");
  if (type && lexer_.getTakenEnd() == spelling.end()) typesBySpelling_.insert(spelling, type);
  return type;
}

}  // namespace orvex::text
