#pragma once

// The printer of the textual form: operations in Printer.cpp, types and attributes in
// PrintAttributes.cpp.

#include "Names.h"
#include "orvex/ir/AsmPrinter.h"
#include "orvex/ir/BuiltinDialect.h"

namespace orvex::text {

/// Prints one piece of IR.
class TextPrinter final : public OpAsmPrinter {
 public:
  /// Unless `generic`, the operations that it is given must verify.
  explicit TextPrinter(raw_ostream& os, bool generic = true)
      : OpAsmPrinter(os), generic_(generic), names_(!generic) {}

  /// A whole line, with its indentation and its line break.
  void printOperation(Operation* op);

  void printType(Type type) override;
  void printAttribute(Attribute attr) override;
  void printAttributeWithoutType(Attribute attr) override;

  void printOperand(Value value) override { os_ << names_.get(value); }
  void printRegion(Region& region, RegionStyle style) override;
  void printGenericOp(Operation* op) override;

 private:
  void printAttrDict(ArrayRef<NamedAttribute> attrs) override;
  void indent();

  // Not inlined, so that a level of nesting takes little stack even under a sanitizer.
  [[gnu::noinline]] void printResults(Operation* op);
  [[gnu::noinline]] void printGenericHead(Operation* op);
  [[gnu::noinline]] void printBlockHeader(Block& block);

  bool generic_;
  Names names_;
  unsigned depth_ = 0;
  StringRef defaultDialect_ = BuiltinDialect::getDialectNamespace();
};

}  // namespace orvex::text
