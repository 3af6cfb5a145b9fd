/*
 * Splits input into tokens on demand and turns string literals into bytes and back. `resetTo`
 * passes blanks and `//` comments, then `scan` finds the kind and end of what follows, so that the
 * next token is ready to be looked at. Tokens view the input, which must outlive them. Lexing can
 * start again at an earlier position, because no token depends on those before it.
 */
#include "Lexer.h"

#include <algorithm>
#include <array>

namespace orvex::text {

/// `Belongs` as a table, which is faster than its comparisons.
template <bool (*Belongs)(char)>
static constexpr auto kMembers = [] {
  std::array<bool, 256> members{};
  // The index is the character as `uint8_t`, since characters above 127 are negative where `char`
  // is signed.
  for (int c = 0; c < 256; ++c) members[c] = Belongs(char(c));
  return members;
}();

template <bool (*Belongs)(char)>
static SourceLoc skip(SourceLoc next, SourceLoc end) {
  while (next != end && kMembers<Belongs>[uint8_t(*next)]) ++next;
  return next;
}

static constexpr bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

void Lexer::resetTo(SourceLoc position) {
  takenEnd_ = position;
  SourceLoc start = skip<isBlank>(position, end_);
  while (StringRef(start, end_).starts_with("//"))
    start = skip<isBlank>(std::find(start, end_, '\n'), end_);
  SourceLoc next = start;
  // At the end of the input the text is empty, so taking `End` gives `End` again.
  token_.kind = start == end_ ? TokenKind::End : scan(next);
  token_.text = {start, next};
}

/// Moves `next` past the token that it points to.
inline TokenKind Lexer::scan(SourceLoc& next) const {
  SourceLoc start = next++;
  switch (*start) {
    // clang-format off
    case '!': case '#': case ',': case ':': case '=': case '<': case '>':
    case '(': case ')': case '[': case ']': case '{': case '}':
      // clang-format on
      return TokenKind(*start);
    case '%':
    case '^':
      next = skip<isNameChar>(next, end_);
      if (next == start + 1) return TokenKind::Invalid;
      return *start == '%' ? TokenKind::ValueName : TokenKind::BlockName;
    case '"':
      while (next != end_ && *next != '\n') {
        char c = *next++;
        if (c == '"') break;
        // The character after a backslash is passed unseen, so that `\"` does not end the token.
        if (c == '\\' && next != end_) ++next;
      }
      return TokenKind::String;
    case '-':
      if (next != end_ && *next == '>') return ++next, TokenKind::Arrow;
      if (next == end_ || !isDigit(*next)) return TokenKind::Invalid;
      break;
    default:
      if (!isKeywordStart(*start) && !isDigit(*start)) return TokenKind::Invalid;
  }
  // Letters go along with digits: `0x1F` is one token, but so is `12ab`, which
  // `parseOptionalInteger` refuses.
  next = skip<isKeywordChar>(next, end_);
  return isKeywordStart(*start) ? TokenKind::Keyword : TokenKind::Integer;
}

std::optional<std::string> decodeString(StringRef token) {
  std::string bytes;
  for (size_t i = 1; i < token.size(); ++i) {
    if (token[i] == '"') return bytes;
    if (token[i] != '\\') {
      bytes += token[i];
      continue;
    }
    StringRef escape = token.substr(++i, 2);
    // `find` gives 0 for an empty string, so an escape cut off by the end of the token is ruled
    // out separately.
    if (size_t which = StringRef("\"\\nt").find(escape.substr(0, 1));
        !escape.empty() && which != StringRef::npos) {
      bytes += "\"\\\n\t"[which];
    } else if (escape.size() == 2 && APInt::isNumber(escape, 16)) {
      // Two hex digits make one byte: `\41` gives `A`. The extra step passes the first digit, the
      // loop the second.
      bytes += char(APInt(8, escape, 16).getZExtValue());
      ++i;
    } else {
      break;
    }
  }
  return std::nullopt;
}

void printString(raw_ostream& os, StringRef bytes) {
  os << '"';
  for (unsigned char byte : bytes) {
    if (byte == '"' || byte == '\\') {
      os << '\\' << char(byte);
    } else if (byte < ' ' || byte > '~') {
      os << '\\' << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 15];
    } else {
      os << char(byte);
    }
  }
  os << '"';
}

}  // namespace orvex::text
