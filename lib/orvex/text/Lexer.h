#pragma once

#include "orvex/ir/AsmParser.h"

namespace orvex::text {

/// A piece of the input, which it views.
struct Token {
  TokenKind kind = TokenKind::End;
  StringRef text;
};

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isKeywordStart(char c) {
  return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_';
}
constexpr bool isKeywordChar(char c) {
  return isKeywordStart(c) || isDigit(c) || c == '.' || c == '$';
}
/// Of what follows `%` and `^`.
constexpr bool isNameChar(char c) { return isKeywordChar(c) || c == '-'; }

/// Cuts text into tokens, one ahead of the parser. It reports nothing: what is no token is
/// `Invalid`, and numbers and strings are checked when they are decoded.
class Lexer {
 public:
  explicit Lexer(StringRef text) : end_(text.end()) { resetTo(text.begin()); }

  const Token& peek() const { return token_; }
  Token take() {
    Token taken = token_;
    resetTo(taken.text.end());
    return taken;
  }
  /// Goes on as if a token had ended at `position`.
  void resetTo(SourceLoc position);

  /// Where the last token that was taken ends.
  SourceLoc getTakenEnd() const { return takenEnd_; }
  /// Whether no blank precedes the next token.
  bool isAdjacent() const { return takenEnd_ == token_.text.begin(); }
  /// The input from the next token on.
  StringRef getRest() const { return {token_.text.begin(), end_}; }

 private:
  [[gnu::always_inline]] inline TokenKind scan(SourceLoc& next) const;

  SourceLoc end_;
  SourceLoc takenEnd_ = nullptr;
  Token token_;
};

/// The bytes that a string token stands for; nothing if it is unterminated or has a bad escape.
std::optional<std::string> decodeString(StringRef token);
void printString(raw_ostream& os, StringRef bytes);

}  // namespace orvex::text
