/*
 * Holds the entry points for parsing a file, a type or an attribute and for completing keywords,
 * along with helpers that the other parsing steps share. Each entry point makes a `TextParser` for
 * one text, and a failed parse gives a null result. Errors go out where they are found; `failOnce`
 * adds a general message only if none has been given yet. Completion is an ordinary parse of the
 * text up to the cursor that records which keywords were possible at its end.
 */
#include "TextParser.h"
#include "orvex/ir/Context.h"
#include "orvex/ir/Verifier.h"

namespace orvex {
namespace text {

TextParser::TextParser(StringRef text, Location file, std::vector<std::string>* completions)
    : OpAsmParser(file.getContext()),
      source_(text, file),
      lexer_(text),
      completions_(completions) {}

OwningOpRef<ModuleOp> TextParser::parseFile() {
  values_.reserve(lexer_.getRest().size() / 32);  // Few lines that define a value are shorter.
  OwningOpRef module = ModuleOp::create(source_.locate(getCurrentLocation()));
  Block& body = *module->getBody();
  while (!isAt(TokenKind::End))
    if (parseOperation(body)) return {};
  // Regions remove their own uses, so what is left belongs to the top level, where no labels exist
  // to fill the slots.
  if (!blockUses_.empty()) {
    emitError(blockUses_[0].name.begin(), "an operation at the top level cannot have successors");
    return {};
  }
  if (body.size() == 1 && isa<ModuleOp>(&body.front())) {
    ModuleOp written(&body.front());
    // Detached first, so that it is no longer part of the wrapper that `module` gives up.
    written->remove();
    module = written;
  }
  return succeeded(verify(*module)) ? std::move(module) : OwningOpRef<ModuleOp>();
}

LogicalResult TextParser::finish(ParseResult result) {
  if (failed(result)) return failOnce(getCurrentLocation(), "invalid input");
  // A complete type or attribute is not enough: `i32 i32` fails here.
  return isAt(TokenKind::End) ? success() : emitError(getCurrentLocation(), "unexpected text");
}

InFlightDiagnostic TextParser::emitError(SourceLoc loc, const Twine& message) {
  return orvex::emitError(source_.locate(loc), message);
}

ParseResult TextParser::failOnce(SourceLoc loc, const char* message) {
  return errors_.sawError() ? failure() : emitError(loc, message);
}

ParseResult TextParser::descend(Nesting& nesting, const char* what) {
  // This only guards the stack; the verifier keeps the exact limit. The spare level is for the
  // signature around a type and for the module around a file.
  if (nesting.depth == 0) nesting.outermost = what;
  // The depth before the increment is compared, which lets one level more than the limit pass.
  // Callers lower the depth themselves once their part is read.
  if (nesting.depth++ <= kMaxNestingDepth) return success();
  // The innermost may be of another kind, such as the name of a sort in a sort.
  return emitError(getCurrentLocation())
         << nesting.outermost << " are nested deeper than " << kMaxNestingDepth << " levels";
}

std::optional<size_t> TextParser::consumeKeyword(ArrayRef<StringRef> allowed) {
  codeCompleteExpectedTokens(allowed);
  for (size_t i = 0; i < allowed.size(); ++i)
    if (lexer_.peek().text == allowed[i] && consumeIf(TokenKind::Keyword)) return i;
  return std::nullopt;
}

ParseResult TextParser::parseOptionalKeywordOrCompletion(StringRef* keyword) {
  // When completing, the end of the input passes as an empty keyword, so that the caller does not
  // stop at the cursor.
  if (!isAt(TokenKind::Keyword) && !(completions_ && isAt(TokenKind::End))) return failure();
  *keyword = lexer_.take().text;
  return success();
}

void TextParser::codeCompleteExpectedTokens(ArrayRef<StringRef> keywords) {
  // A word begun before the cursor is a token and not the end, so nothing is offered in its place.
  if (completions_ && isAt(TokenKind::End))
    completions_->insert(completions_->end(), keywords.begin(), keywords.end());
}

OptionalParseResult TextParser::parseOptionalInteger(APInt& value) {
  if (!isAt(TokenKind::Integer)) return std::nullopt;
  StringRef literal = lexer_.take().text;
  bool isNegative = literal.starts_with('-');
  StringRef digits = literal.substr(isNegative);
  unsigned radix = digits.starts_with("0x") ? 16 : 10;
  if (radix == 16) digits.remove_prefix(2);
  if (!APInt::isNumber(digits, radix)) return emitError(literal.begin(), "invalid integer literal");

  // Leading zeros would spoil the estimate below. One digit has to stay: `007` becomes `7` and
  // `000` becomes `0`.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  // What is sure to be too large is not converted first.
  if ((digits.size() - 1) * (radix == 16 ? 4 : 3.3219) < kMaxIntegerWidth) {
    // Four bits hold a digit of either radix, and the extra one keeps the sign bit clear before
    // the negation.
    value = APInt(4 * digits.size() + 1, digits, radix);
    if (value.getActiveBits() <= kMaxIntegerWidth) {
      if (isNegative) value = -value;
      // Cut to the shortest signed form: 255 keeps 9 bits, -128 keeps 8. `fits` relies on the sign
      // bit being there.
      value = value.trunc(value.getSignificantBits());
      return success();
    }
  }
  return emitError(literal.begin(), "integer value too large");
}

ParseResult TextParser::parseString(std::string& bytes) {
  Token token = lexer_.take();
  std::optional<std::string> decoded = decodeString(token.text);
  if (!decoded) return emitError(token.text.begin(), "unterminated string or invalid escape");
  bytes = std::move(*decoded);
  return success();
}

Dialect* TextParser::parseDialectPrefix() {
  lexer_.take();
  StringRef name = lexer_.peek().text;
  size_t dot = name.find('.');
  if (!isAt(TokenKind::Keyword) || !lexer_.isAdjacent() || dot == StringRef::npos) {
    emitError(lexer_.getTakenEnd(), "expected a dialect name and '.'");
    return nullptr;
  }
  // The lexer reads `d.k` as one keyword. It is cut at the first dot and lexing starts again at
  // `k`, where the dialect's parser takes over.
  lexer_.resetTo(name.begin() + dot + 1);
  Dialect* dialect = getContext()->getOrLoadDialect(name.substr(0, dot));
  if (dialect && lexer_.isAdjacent()) return dialect;
  if (dialect) {
    emitError(lexer_.getTakenEnd(), "expected a keyword after '.'");
  } else {
    emitError(name.begin()) << "unknown dialect '" << name.substr(0, dot) << "'";
  }
  return nullptr;
}

}  // namespace text

static Location unnamedFile(OrvexContext* context) {
  return Location::get(context, "<string>", 1, 1);
}

OwningOpRef<ModuleOp> parseSource(StringRef text, OrvexContext* context, StringRef filename) {
  return text::TextParser(text, Location::get(context, filename, 1, 1)).parseFile();
}

Type parseType(StringRef text, OrvexContext* context) {
  text::TextParser parser(text, unnamedFile(context));
  Type type;
  return succeeded(parser.finish(parser.parseType(type))) ? type : Type();
}

Attribute parseAttribute(StringRef text, OrvexContext* context) {
  text::TextParser parser(text, unnamedFile(context));
  Attribute attr;
  return succeeded(parser.finish(parser.parseAttribute(attr))) ? attr : Attribute();
}

std::vector<std::string> completeKeyword(StringRef textBeforeCursor, OrvexContext* context) {
  // Text that stops at a cursor is often incomplete, so errors are expected and dropped.
  DiagnosticScope quiet(DiagnosticScope::kDropAll);
  std::vector<std::string> completions;
  text::TextParser(textBeforeCursor, unnamedFile(context), &completions).parseFile();
  return completions;
}

}  // namespace orvex
