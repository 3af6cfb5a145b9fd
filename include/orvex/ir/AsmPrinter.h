#pragma once

// What the print hooks of a dialect see of the text printer.

#include "orvex/ir/Operation.h"

namespace orvex {

/// Prints types and attributes.
class AsmPrinter {
 public:
  raw_ostream& getStream() const { return os_; }

  virtual void printType(Type type) = 0;
  virtual void printAttribute(Attribute attr) = 0;
  /// For an attribute that is read back with an expected type.
  virtual void printAttributeWithoutType(Attribute attr) = 0;
  /// `(A, B) -> R`, `() -> (R, S)`
  void printFunctionalType(const TypeRange& inputs, const TypeRange& results);

  /// Calls `printElement` for each of `elements`, with ", " in between.
  void printCommaSeparated(const auto& elements, auto printElement) {
    bool isFirst = true;
    for (auto&& element : elements) {
      if (!std::exchange(isFirst, false)) os_ << ", ";
      printElement(element);
    }
  }

 protected:
  explicit AsmPrinter(raw_ostream& os) : os_(os) {}
  ~AsmPrinter() = default;

  raw_ostream& os_;
};

/// How much of a region to show.
struct RegionStyle {
  bool showTerminators = true;
  /// Whether to label a block that has nothing in it, to tell it from no block.
  bool showEmptyBlock = false;
};

/// Also prints operands, attribute dictionaries and regions.
class OpAsmPrinter : public AsmPrinter {
 public:
  virtual void printOperand(Value value) = 0;
  /// Prints the blocks with their arguments.
  virtual void printRegion(Region& region, RegionStyle style = {}) = 0;
  /// All that follows the results in the generic form.
  virtual void printGenericOp(Operation* op) = 0;

  /// ` {a = 1, b}` without the entries named in `elided`; nothing if none is left.
  void printOptionalAttrDict(ArrayRef<NamedAttribute> attrs, ArrayRef<StringRef> elided = {}) {
    if (!attrs.empty()) printAttrDictAfter(" ", attrs, elided);
  }
  /// ` attributes {a = 1, b}`, likewise.
  void printOptionalAttrDictWithKeyword(ArrayRef<NamedAttribute> attrs,
                                        ArrayRef<StringRef> elided = {}) {
    printAttrDictAfter(" attributes ", attrs, elided);
  }

 protected:
  using AsmPrinter::AsmPrinter;
  ~OpAsmPrinter() = default;

  virtual void printAttrDict(ArrayRef<NamedAttribute> attrs) = 0;

 private:
  void printAttrDictAfter(StringRef prefix, ArrayRef<NamedAttribute> attrs,
                          ArrayRef<StringRef> elided);
};

/// Prints a type, an attribute, a value, a list of types or values, or what a stream can.
template <std::derived_from<AsmPrinter> Printer, class T>
Printer& operator<<(Printer& printer, const T& piece) {
  if constexpr (std::is_convertible_v<T, Type>) {
    printer.printType(piece);
  } else if constexpr (std::is_convertible_v<T, Attribute>) {
    printer.printAttribute(piece);
  } else if constexpr (std::is_convertible_v<T, Value>) {
    printer.printOperand(piece);
  } else if constexpr (std::is_convertible_v<T, TypeRange> ||
                       std::is_convertible_v<T, ValueRange>) {
    printer.printCommaSeparated(piece, [&](auto element) { printer << element; });
  } else {
    printer.getStream() << piece;
  }
  return printer;
}

}  // namespace orvex
