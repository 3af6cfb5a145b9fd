/*
 * Reads and writes the part of a type's text that follows its keyword. A parse method with a body
 * to read makes a BodyParser first, reads the parameters between angle brackets and hands them to
 * its get, which checks them before the type is made. A syntax error gives a null type. The print
 * methods write the same form back.
 */
#include "orvex/ir/AsmParser.h"
#include "orvex/ir/AsmPrinter.h"
#include "orvex/ir/Context.h"
#include "smt/Types.h"

namespace orvex::smt {
namespace {

/// Reads the body of one type, and words its errors.
class BodyParser {
 public:
  BodyParser(AsmParser& parser, const char* className)
      : parser_(parser), className_(className), start_(parser.getCurrentLocation()) {}

  /// Passes on the result of reading a parameter, naming the parameter if that failed.
  ParseResult parameter(const char* name, const char* cppType, ParseResult result) {
    // The read has already happened when the argument was evaluated, so the location below is
    // where the parser stopped.
    if (succeeded(result)) return result;
    return parser_.emitError(parser_.getCurrentLocation())
           << "failed to parse " << className_ << " parameter '" << name << "' which is to be a `"
           << cppType << "`";
  }
  ParseResult typeParameter(const char* name, Type& type) {
    return parameter(name, "orvex::Type", parser_.parseType(type));
  }

  /// The checked type; a complaint stands at the start of the body.
  template <class Kind>
  Type get(const auto&... parameters) {
    // Puts the verifier's complaint at the opening bracket: `<0>` reads well as a width and is
    // then turned down by the rule in BitVectorType::verify.
    return Kind::getChecked([&] { return parser_.emitError(start_); }, parser_.getContext(),
                            parameters...);
  }

 private:
  AsmParser& parser_;
  const char* className_;
  // Recorded on construction, so a BodyParser must be made before any of the body is read.
  SourceLoc start_;
};

ParseResult parseDomainTypes(AsmParser& parser, SmallVectorImpl<Type>& types) {
  return parser.parseTypeList(types, AsmParser::Delimiter::Paren);
}

}  // namespace

// No body follows the keyword, so nothing is read.
Type BoolType::parse(AsmParser& parser) { return get(parser.getContext()); }
Type IntType::parse(AsmParser& parser) { return get(parser.getContext()); }

// <32>
Type BitVectorType::parse(AsmParser& parser) {
  BodyParser body(parser, "BitVectorType");
  int64_t width = 0;
  if (parser.parseLess() || body.parameter("width", "int64_t", parser.parseInteger(width)) ||
      parser.parseGreater())
    return {};
  return body.get<BitVectorType>(width);
}

void BitVectorType::print(AsmPrinter& printer) const { printer << '<' << getWidth() << '>'; }

// <[domain -> range]>
Type ArrayType::parse(AsmParser& parser) {
  BodyParser body(parser, "ArrayType");
  Type domain, range;
  if (parser.parseLess() || parser.parseLSquare() || body.typeParameter("domainType", domain) ||
      parser.parseArrow() || body.typeParameter("rangeType", range) || parser.parseRSquare() ||
      parser.parseGreater())
    return {};
  return body.get<ArrayType>(domain, range);
}

void ArrayType::print(AsmPrinter& printer) const {
  printer << "<[" << getDomainType() << " -> " << getRangeType() << "]>";
}

// <(domain, domain) range>
Type SMTFuncType::parse(AsmParser& parser) {
  BodyParser body(parser, "SMTFuncType");
  SmallVector<Type> domain;
  Type range;
  // A faulty domain list gets just the parser's own error, since it does not go through
  // BodyParser.
  if (parser.parseLess() || parseDomainTypes(parser, domain) ||
      body.typeParameter("rangeType", range) || parser.parseGreater())
    return {};
  return body.get<SMTFuncType>(domain, range);
}

void SMTFuncType::print(AsmPrinter& printer) const {
  printer << "<(" << getDomainTypes() << ") " << getRangeType() << '>';
}

// <"name">, <"name"[parameter, parameter]>
Type SortType::parse(AsmParser& parser) {
  BodyParser body(parser, "SortType");
  StringAttr identifier;
  SmallVector<Type, 6> params;
  if (parser.parseLess()) return {};
  // Loaded before the identifier is read, as StringAttr is a builtin attribute.
  parser.getContext()->getOrLoadDialect("builtin");
  if (body.parameter("identifier", "orvex::StringAttr", parser.parseAttribute(identifier)))
    return {};
  // The bracketed list is optional; without it params stays empty.
  if (parser.consumeIf(TokenKind::LSquare) &&
      (body.parameter("sortParams", "::dorun::ArrayRef<orvex::Type>",
                      parser.parseTypeList(params)) ||
       parser.parseRSquare()))
    return {};
  return parser.parseGreater() ? Type() : body.get<SortType>(identifier, params);
}

void SortType::print(AsmPrinter& printer) const {
  printer << '<' << getIdentifier();
  // Without parameters no brackets are written, matching the optional list in parse.
  if (!getSortParams().empty()) printer << '[' << getSortParams() << ']';
  printer << '>';
}

}  // namespace orvex::smt
