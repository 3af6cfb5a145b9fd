// The dialect's text hooks: each reads or writes a keyword and leaves the body to the class.

#include "orvex/ir/AsmParser.h"
#include "orvex/ir/AsmPrinter.h"
#include "smt/BitVectorAttr.h"
#include "smt/SMTDialect.h"

namespace orvex::smt {
namespace {

// The complaint must end in an opening backtick, which is closed here after the keyword.
[[gnu::noinline]] void emitUnknownKeyword(AsmParser& parser, SourceLoc loc, const char* complaint,
                                          StringRef keyword) {
  parser.emitError(loc, complaint)
      << keyword << "` in dialect `" << SMTDialect::getDialectNamespace() << "`";
}

/// Chooses among the classes `Kinds`, all types or all attributes, by keyword or by handle.
template <class Handle, class... Kinds>
struct Dispatch {
  // The class name without its dialect prefix: `smt.int` would give `int`.
  template <class Kind>
  static constexpr StringRef kKeyword = Kind::name.substr(Kind::name.find('.') + 1);
  static constexpr StringRef kKeywords[] = {kKeyword<Kinds>...};

  static Handle parse(AsmParser& parser, const char* complaint, auto... arguments) {
    SourceLoc loc = parser.getCurrentLocation();
    StringRef keyword;
    // The null handle tells the caller that no keyword was read.
    if (parser.parseOptionalKeywordOrCompletion(&keyword)) return {};
    if (keyword.empty()) parser.codeCompleteExpectedTokens(kKeywords);
    Handle result;
    // The fold stops at the first class whose keyword matches. The comma makes a match count even
    // if that class's parse returned null, so a faulty body does not also draw the unknown-keyword
    // error.
    if (!((keyword == kKeyword<Kinds> && (result = Kinds::parse(parser, arguments...), true)) ||
          ...))
      emitUnknownKeyword(parser, loc, complaint, keyword);
    return result;
  }

  // Tests the handle against every class in turn; one that belongs to none of them prints nothing.
  static void print(Handle handle, AsmPrinter& printer) {
    ((isa<Kinds>(handle) ? cast<Kinds>(handle).print(printer << kKeyword<Kinds>) : void()), ...);
  }
};

using Types = Dispatch<Type, BoolType, IntType, BitVectorType, ArrayType, SMTFuncType, SortType>;
using Attributes = Dispatch<Attribute, BitVectorAttr>;

}  // namespace

Type SMTDialect::parseType(DialectAsmParser& parser) const {
  return Types::parse(parser, "unknown  type `");
}

void SMTDialect::printType(Type type, DialectAsmPrinter& printer) const {
  Types::print(type, printer);
}

// The type travels through the trailing arguments of Dispatch::parse to BitVectorAttr::parse.
Attribute SMTDialect::parseAttribute(DialectAsmParser& parser, Type type) const {
  return Attributes::parse(parser, "unknown attribute `", type);
}

void SMTDialect::printAttribute(Attribute attr, DialectAsmPrinter& printer) const {
  Attributes::print(attr, printer);
}

}  // namespace orvex::smt
