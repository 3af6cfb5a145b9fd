#pragma once

// What the parse hooks of a dialect see of the text reader. A required piece that is missing is
// reported; an optional one that is missing is not.

#include "orvex/ir/Builders.h"

namespace orvex {

/// A position in the text that is being read.
using SourceLoc = const char*;

/// No value if the construct is absent, else the outcome of reading it.
using OptionalParseResult = std::optional<ParseResult>;

/// Punctuation is its own character.
enum class TokenKind : char {
  End,
  Invalid,
  Keyword,
  Integer,
  String,
  ValueName,
  BlockName,
  Arrow,
  Bang = '!',
  Hash = '#',
  Comma = ',',
  Colon = ':',
  Equal = '=',
  Less = '<',
  Greater = '>',
  LParen = '(',
  RParen = ')',
  LSquare = '[',
  RSquare = ']',
  LBrace = '{',
  RBrace = '}',
};

/// Reads tokens, types and attributes.
class AsmParser {
 public:
  enum class Delimiter { None, Paren, Square, Braces };

  OrvexContext* getContext() const { return builder_.getContext(); }
  Builder& getBuilder() { return builder_; }

  /// Where the next token starts.
  virtual SourceLoc getCurrentLocation() const = 0;
  virtual InFlightDiagnostic emitError(SourceLoc loc, const Twine& message = {}) = 0;

  virtual bool isAt(TokenKind kind) const = 0;
  virtual bool consumeIf(TokenKind kind) = 0;
  ParseResult parseToken(TokenKind kind) { return consumeIf(kind) ? success() : expected(kind); }
  ParseResult parseArrow() { return parseToken(TokenKind::Arrow); }
  ParseResult parseColon() { return parseToken(TokenKind::Colon); }
  ParseResult parseComma() { return parseToken(TokenKind::Comma); }
  ParseResult parseLess() { return parseToken(TokenKind::Less); }
  ParseResult parseGreater() { return parseToken(TokenKind::Greater); }
  ParseResult parseLParen() { return parseToken(TokenKind::LParen); }
  ParseResult parseRParen() { return parseToken(TokenKind::RParen); }
  ParseResult parseLSquare() { return parseToken(TokenKind::LSquare); }
  ParseResult parseRSquare() { return parseToken(TokenKind::RSquare); }

  /// Reads the next token if it is one of the keywords `allowed`, and gives its index there.
  virtual std::optional<size_t> consumeKeyword(ArrayRef<StringRef> allowed) = 0;
  ParseResult parseKeyword(StringRef keyword);
  /// Reads any keyword. Where an editor asks for completions it succeeds with an empty one.
  virtual ParseResult parseOptionalKeywordOrCompletion(StringRef* keyword) = 0;
  /// Offers `keywords` if an editor asks for completions here.
  virtual void codeCompleteExpectedTokens(ArrayRef<StringRef> keywords) = 0;

  /// Gives the literal in the fewest bits whose signed reading is its value.
  virtual OptionalParseResult parseOptionalInteger(APInt& value) = 0;
  /// `Integer` is `APInt` or a built-in integer type.
  template <class Integer>
  ParseResult parseInteger(Integer& value) {
    if constexpr (std::is_same_v<Integer, APInt>) {
      return parseAnyInteger(value);
    } else {
      APInt literal;
      if (parseIntegerOfWidth(literal, 8 * sizeof value, std::is_signed_v<Integer>))
        return failure();
      value = literal.getSExtValue();
      return success();
    }
  }

  /// One or more elements between commas; with a delimiter also none.
  ParseResult parseCommaSeparatedList(Delimiter delimiter,
                                      function_ref<ParseResult()> parseElement);

  virtual ParseResult parseType(Type& type) = 0;
  template <class Kind>
  ParseResult parseType(Kind& type) {
    SourceLoc loc = getCurrentLocation();
    Type any;
    if (parseType(any)) return failure();
    type = dyn_cast<Kind>(any);
    if (type) return success();
    return emitError(loc, "invalid kind of type specified")
           << ": expected " << Kind::name << ", but found " << any;
  }
  ParseResult parseColonType(auto& type) { return failure(parseColon() || parseType(type)); }
  ParseResult parseTypeList(SmallVectorImpl<Type>& types, Delimiter delimiter = Delimiter::None);

  /// With an `expectedType`, an integer has that type and a following colon is left alone.
  virtual ParseResult parseAttribute(Attribute& attr, Type expectedType = {}) = 0;
  template <class Attr>
  ParseResult parseAttribute(Attr& attr, Type expectedType = {}) {
    SourceLoc loc = getCurrentLocation();
    Attribute any;
    if (parseAttribute(any, expectedType)) return failure();
    attr = dyn_cast<Attr>(any);
    return attr ? success() : emitError(loc, "invalid kind of attribute specified");
  }
  OptionalParseResult parseOptionalAttribute(StringAttr& attr, Type expectedType = {});
  OptionalParseResult parseOptionalAttribute(ArrayAttr& attr, Type expectedType = {});

  /// `{a = 1, b}`
  virtual ParseResult parseOptionalAttrDict(NamedAttrList& attrs) = 0;
  /// `attributes {a = 1, b}`, for where a brace could also open a region.
  ParseResult parseOptionalAttrDictWithKeyword(NamedAttrList& attrs);

 protected:
  explicit AsmParser(OrvexContext* context) : builder_(context) {}
  ~AsmParser() = default;

  /// Reports that the punctuation `kind` is missing.
  LogicalResult expected(TokenKind kind);

 private:
  ParseResult parseAnyInteger(APInt& value);
  ParseResult parseIntegerOfWidth(APInt& value, unsigned width, bool isSigned);

  Builder builder_;
};

/// Also reads operands and regions.
class OpAsmParser : public AsmParser {
 public:
  /// `%name` or `%name#number`, before it is looked up.
  struct UnresolvedOperand {
    StringRef name;  // With its `%`; a view of the text, so also its location.
    unsigned number = 0;
  };

  /// Where the name of the operation that is being read starts.
  virtual SourceLoc getNameLoc() const = 0;

  virtual ParseResult parseOperand(UnresolvedOperand& operand) = 0;
  /// Any number of operands between commas; none if what follows is the next operation's results.
  virtual ParseResult parseOperandList(SmallVectorImpl<UnresolvedOperand>& operands) = 0;

  /// Appends the value that `operand` names, which must have the type `type`.
  virtual ParseResult resolveOperand(const UnresolvedOperand& operand, Type type,
                                     SmallVectorImpl<Value>& values) = 0;
  ParseResult resolveOperands(ArrayRef<UnresolvedOperand> operands, Type type,
                              SmallVectorImpl<Value>& values);
  /// With one type each; a difference in number is reported at `loc`.
  ParseResult resolveOperands(ArrayRef<UnresolvedOperand> operands, ArrayRef<Type> types,
                              SourceLoc loc, SmallVectorImpl<Value>& values);

  /// `{ ^label(%argument: type): operations }`; `{}` has no block.
  virtual ParseResult parseRegion(Region& region) = 0;

 protected:
  using AsmParser::AsmParser;
  ~OpAsmParser() = default;
};

}  // namespace orvex
