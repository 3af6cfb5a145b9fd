/*
 * Writes types and attributes as text through TextPrinter. Built-in kinds are spelled out here,
 * while other kinds get a `!` or `#` prefix with the dialect's namespace and are handed to that
 * dialect. Arrays and dictionaries recurse into printAttribute, so nested values carry their own
 * type suffixes. The stream operators at the end each create a fresh printer in its default
 * generic mode.
 */
#include <algorithm>

#include "Lexer.h"
#include "TextPrinter.h"

namespace orvex {
namespace text {

void TextPrinter::printType(Type type) {
  if (!type.isWellFormed()) {
    os_ << "<<malformed type>>";
  } else if (!isa<IntegerType, FunctionType, NoneType, TokenType>(type)) {
    os_ << '!' << type.getDialect().getNamespace() << '.';
    type.getDialect().printType(type, *this);
  } else if (auto integer = dyn_cast<IntegerType>(type)) {
    // Indexed by the signedness value, so the order must match that enumeration: index 1 with
    // width 8 gives `si8`.
    constexpr StringRef kPrefixes[] = {"i", "si", "ui"};
    os_ << kPrefixes[integer.getSignedness()] << integer.getWidth();
  } else if (auto function = dyn_cast<FunctionType>(type)) {
    printFunctionalType(function.getInputs(), function.getResults());
  } else {
    os_ << (isa<NoneType>(type) ? "none" : "token");
  }
}

void TextPrinter::printAttribute(Attribute attr) {
  printAttributeWithoutType(attr);
  auto typed = dyn_cast<TypedAttr>(attr);
  if (!typed || isa<BoolAttr>(attr)) return;
  Type type = typed.getType();
  // A signless 64-bit integer goes without a suffix: 5 prints as `5` at that type, but as `5 :
  // i32` at 32 bits.
  if (!isa<IntegerAttr>(attr) || !type.isSignlessInteger(64)) *this << " : " << type;
}

void TextPrinter::printAttributeWithoutType(Attribute attr) {
  if (!attr.isWellFormed()) {
    os_ << "<<malformed attribute>>";
  } else if (auto truth = dyn_cast<BoolAttr>(attr)) {
    os_ << (truth.getValue() ? "true" : "false");
  } else if (auto integer = dyn_cast<IntegerAttr>(attr)) {
    // Signless values print as signed: eight set bits give -1 as `i8` and 255 as `ui8`.
    integer.getValue().print(os_, integer.getType().getSignedness() != IntegerType::Unsigned);
  } else if (auto string = dyn_cast<StringAttr>(attr)) {
    printString(os_, string.getValue());
  } else if (auto array = dyn_cast<ArrayAttr>(attr)) {
    os_ << '[';
    printCommaSeparated(array, [&](Attribute element) { printAttribute(element); });
    os_ << ']';
  } else if (auto dictionary = dyn_cast<DictionaryAttr>(attr)) {
    printAttrDict(dictionary.getValue());
  } else if (isa<UnitAttr>(attr)) {
    os_ << "unit";
  } else {
    os_ << '#' << attr.getDialect().getNamespace() << '.';
    attr.getDialect().printAttribute(attr, *this);
  }
}

void TextPrinter::printAttrDict(ArrayRef<NamedAttribute> attrs) {
  os_ << '{';
  printCommaSeparated(attrs, [&](NamedAttribute entry) {
    StringRef name = entry.getName().getValue();
    // The test for an empty name must come first, since `name[0]` needs a character.
    if (!name.empty() && isKeywordStart(name[0]) && std::ranges::all_of(name, isKeywordChar)) {
      os_ << name;
    } else {
      printString(os_, name);
    }
    // A unit value is implied by the name standing alone.
    if (!isa<UnitAttr>(entry.getValue())) *this << " = " << entry.getValue();
  });
  os_ << '}';
}

}  // namespace text

raw_ostream& operator<<(raw_ostream& os, Type type) {
  text::TextPrinter(os).printType(type);
  return os;
}

raw_ostream& operator<<(raw_ostream& os, Attribute attr) {
  text::TextPrinter(os).printAttribute(attr);
  return os;
}

}  // namespace orvex
