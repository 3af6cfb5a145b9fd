/*
 * Holds the parts of printing that choose between a short and a full form, so that the text stays
 * brief yet unambiguous.
 */
#include "orvex/ir/AsmPrinter.h"

#include <algorithm>

#include "orvex/ir/Op.h"

namespace orvex {

void AsmPrinter::printFunctionalType(const TypeRange& inputs, const TypeRange& results) {
  // A lone result goes without parentheses unless it is a function type, whose own arrow would
  // blur where the outer type ends: (i32) -> i32, but (i32) -> ((i32) -> i32). No results print as
  // ().
  bool isBare = results.size() == 1 && !isa<FunctionType>(results[0]);
  *this << '(' << inputs << ") -> " << (isBare ? "" : "(") << results << (isBare ? "" : ")");
}

void OpAsmPrinter::printAttrDictAfter(StringRef prefix, ArrayRef<NamedAttribute> attrs,
                                      ArrayRef<StringRef> elided) {
  // Filtering comes first, so that the prefix is not printed when every attribute is elided.
  NamedAttrList shown;
  for (NamedAttribute entry : attrs)
    if (!std::ranges::count(elided, entry.getName().getValue())) shown.push_back(entry);
  if (shown.empty()) return;
  os_ << prefix;
  printAttrDict(shown);
}

void OpState::printOpName(Operation* op, OpAsmPrinter& printer, StringRef defaultDialect) {
  StringRef name = op->getName().getStringRef();
  // The prefix goes only if the dot after it is the last one. With default foo, foo.bar prints as
  // bar, but foo.a.b stays whole, since a.b would read as an operation of dialect a.
  bool hasDefaultPrefix =
      name.starts_with(defaultDialect) && name.rfind('.') == defaultDialect.size();
  printer << name.substr(hasDefaultPrefix ? defaultDialect.size() + 1 : 0);
}

}  // namespace orvex
