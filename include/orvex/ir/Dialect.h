#pragma once

#include "orvex/ir/OperationName.h"

namespace orvex {

/// A namespace of types, attributes and operations. Its constructor registers them; afterwards the
/// framework reaches it through the hooks below.
class Dialect {
 public:
  Dialect(const Dialect&) = delete;
  virtual ~Dialect() = default;

  StringRef getNamespace() const { return name_; }
  OrvexContext* getContext() const { return context_; }
  TypeID getTypeID() const { return typeID_; }

  virtual void getCanonicalizationPatterns(RewritePatternSet&) const {}

  /// An operation that yields the result of a fold as a value of the given type, or null.
  virtual Operation* materializeConstant(OpBuilder&, Attribute, Type, Location) { return nullptr; }

  /// Read and write what follows `#name.` and `!name.`. The parsers return null on failure.
  /// `parseAttribute` is given the type that follows the attribute or is expected of it, or null.
  virtual Attribute parseAttribute(DialectAsmParser&, Type) const { return {}; }
  virtual void printAttribute(Attribute, DialectAsmPrinter&) const {}
  virtual Type parseType(DialectAsmParser&) const { return {}; }
  virtual void printType(Type, DialectAsmPrinter&) const {}

  /// A custom syntax for unregistered operations of this namespace; empty for the generic form.
  virtual ParseAssemblyFn getParseOperationHook(StringRef /*name*/) const { return {}; }
  virtual unique_function<void(Operation*, OpAsmPrinter&)> getOperationPrinter(Operation*) const {
    return {};
  }

  /// Check an attribute named `name.something` on an argument or a result of a region, for the
  /// operations that keep such attributes, or on an operation.
  virtual LogicalResult verifyRegionArgAttribute(Operation*, unsigned /*region*/,
                                                 unsigned /*argument*/, NamedAttribute) {
    return success();
  }
  virtual LogicalResult verifyRegionResultAttribute(Operation*, unsigned /*region*/,
                                                    unsigned /*result*/, NamedAttribute) {
    return success();
  }
  virtual LogicalResult verifyOperationAttribute(Operation*, NamedAttribute) { return success(); }

  /// The function table of an interface that the operation's own record lacks, or null.
  virtual const void* getRegisteredInterfaceForOp(TypeID /*interface*/, OperationName) {
    return nullptr;
  }

 protected:
  Dialect(StringRef name, OrvexContext* context, TypeID typeID)
      : name_(name), context_(context), typeID_(typeID) {}

  /// Each registers its classes in order. The first two need Uniquing.h, the last OpModel.h.
  template <class... Types>
  void addTypes() {
    (addType<Types>(), ...);
  }
  template <class... Attrs>
  void addAttributes() {
    (addAttribute<Attrs>(), ...);
  }
  template <class... Ops>
  void addOperations() {
    (RegisteredOperationName::insert<Ops>(*this), ...);
  }

 private:
  template <class Concrete>
  void addType();
  template <class Concrete>
  void addAttribute();
  void addType(TypeID typeID, AbstractType&& record);
  void addAttribute(TypeID typeID, AbstractAttribute&& record);

  StringRef name_;
  OrvexContext* context_;
  TypeID typeID_;
};

}  // namespace orvex
