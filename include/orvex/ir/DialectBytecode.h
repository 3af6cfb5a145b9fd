#pragma once

// What an operation sees of the bytecode reader and writer while its properties pass through.

#include "orvex/ir/Diagnostics.h"
#include "orvex/ir/Handles.h"

namespace orvex {

/// A class of attributes, for code that does not know it at compile time.
struct AttributeKind {
  template <class Attr>
  static constexpr AttributeKind of() {
    return {[](Attribute attr) { return isa<Attr>(attr); }, &dorun::getTypeName<Attr>};
  }

  bool (*contains)(Attribute);
  StringRef (*getClassName)();
};

/// Reads what `DialectBytecodeWriter` wrote, in the same order.
class DialectBytecodeReader {
 public:
  virtual InFlightDiagnostic emitError(const Twine& message = {}) = 0;
  virtual LogicalResult readAttribute(Attribute& attr) = 0;
  /// Leaves `attr` as it is if none was written.
  virtual LogicalResult readOptionalAttribute(Attribute& attr) = 0;

  /// These also fail, and clear `attr`, if what they read is of another kind.
  template <class Attr>
  LogicalResult readAttribute(Attr& attr) {
    return readAttribute(attr, AttributeKind::of<Attr>(), /*isOptional=*/false);
  }
  template <class Attr>
  LogicalResult readOptionalAttribute(Attr& attr) {
    return readAttribute(attr, AttributeKind::of<Attr>(), /*isOptional=*/true);
  }
  LogicalResult readAttribute(Attribute& attr, AttributeKind kind, bool isOptional) {
    Attribute read;
    if (failed(isOptional ? readOptionalAttribute(read) : readAttribute(read))) return failure();
    if (!read) return success();
    attr = kind.contains(read) ? read : Attribute();
    if (attr) return success();
    return emitError() << "expected " << kind.getClassName() << ", but got: " << read;
  }

 protected:
  ~DialectBytecodeReader() = default;
};

/// Writes the attributes that a properties record is made of.
class DialectBytecodeWriter {
 public:
  virtual void writeAttribute(Attribute attr) = 0;
  /// `attr` may be null.
  virtual void writeOptionalAttribute(Attribute attr) = 0;

 protected:
  ~DialectBytecodeWriter() = default;
};

}  // namespace orvex
