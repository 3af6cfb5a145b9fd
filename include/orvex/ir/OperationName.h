#pragma once

#include <memory>

#include "orvex/ir/BuiltinAttributes.h"
#include "orvex/ir/Diagnostics.h"
#include "orvex/ir/Value.h"

namespace orvex {

/// The properties record of an operation that has no inherent attributes.
struct EmptyProperties {
  bool operator==(const EmptyProperties&) const = default;
};

/// The address of a properties record together with the record's type, or null.
class PropertyRef {
 public:
  PropertyRef() = default;
  PropertyRef(TypeID typeID, void* record) : typeID_(typeID), record_(record) {}
  template <class Record>
  explicit PropertyRef(Record* record) : PropertyRef(TypeID::get<Record>(), record) {}

  explicit operator bool() const { return record_; }
  /// Null unless the record is a `Record`.
  template <class Record>
  Record* as() const {
    return typeID_ == TypeID::get<Record>() ? static_cast<Record*>(record_) : nullptr;
  }

 private:
  TypeID typeID_;
  void* record_ = nullptr;
};

/// What the canonicalization hooks are given. There is no rewrite engine, so it holds nothing.
class RewritePatternSet {};

using ParseAssemblyFn = unique_function<ParseResult(OpAsmParser&, OperationState&)>;

/// A kind of operation: a handle on its record, whose hooks `->` reaches.
class OperationName {
 public:
  class Impl;

  explicit OperationName(Impl* impl) : impl_(impl) {}
  /// The registered operation of that name, else an unregistered one.
  OperationName(StringRef name, OrvexContext* context);
  /// The name of the class `Op`, found without hashing its text.
  template <class Op>
  static OperationName get(OrvexContext* context) {
    return get(TypeID::get<Op>(), Op::getOperationName(), context);
  }

  /// For the readers: loads the dialect on demand, and gives an unregistered operation only if the
  /// context allows them.
  static std::optional<OperationName> resolve(StringRef name, OrvexContext* context);

  Impl* operator->() const { return impl_; }
  bool operator==(const OperationName&) const = default;
  friend hash_code hash_value(OperationName name) { return dorun::hash_value(name.impl_); }

  StringRef getStringRef() const;
  OrvexContext* getContext() const;
  bool isRegistered() const;
  /// The dialect that registered the name, else the loaded one that its prefix names, or null.
  Dialect* getDialect() const;
  /// The identity of the operation's class; the null identity if it is unregistered.
  TypeID getTypeID() const;
  /// The names of the inherent attributes.
  ArrayRef<StringAttr> getAttributeNames() const;

  template <template <class> class Trait>
  bool hasTrait() const;
  /// The function table of `Interface`, or null.
  template <class Interface>
  const typename Interface::Concept* getInterface() const {
    return static_cast<const typename Interface::Concept*>(getInterface(TypeID::get<Interface>()));
  }

 private:
  static OperationName get(TypeID typeID, StringRef name, OrvexContext* context);
  const void* getInterface(TypeID interface) const;

  Impl* impl_;
};

/// The registration record: all that the framework knows of one kind of operation. The defaults
/// are those of an operation that has no properties, no syntax and no rules.
class OperationName::Impl {
 public:
  Impl(StringRef name, Dialect* dialect, TypeID typeID, detail::InterfaceMap interfaces);
  explicit Impl(StringAttr unregisteredName);
  virtual ~Impl() = default;

  /// Succeeds with one entry in `results` for each result, or with none if `op` changed in place.
  virtual LogicalResult foldHook(Operation* op, ArrayRef<Attribute> operands,
                                 SmallVectorImpl<OpFoldResult>& results);
  virtual void getCanonicalizationPatterns(RewritePatternSet&, OrvexContext*) {}
  virtual bool hasTrait(TypeID) { return false; }
  virtual ParseAssemblyFn getParseAssemblyFn() { return {}; }
  virtual void populateDefaultAttrs(const OperationName&, NamedAttrList&) {}
  virtual void printAssembly(Operation* op, OpAsmPrinter& printer, StringRef defaultDialect);
  /// The checks that come before, and after, those of the operations nested in it. The second
  /// relies on the first: it runs only once that has passed.
  virtual LogicalResult verifyInvariants(Operation*) { return success(); }
  virtual LogicalResult verifyRegionInvariants(Operation*) { return success(); }

  /// No value if the name is not inherent; a null attribute if it is inherent and unset.
  virtual std::optional<Attribute> getInherentAttr(Operation*, StringRef) { return std::nullopt; }
  virtual void setInherentAttr(Operation*, StringAttr, Attribute) {}
  virtual void populateInherentAttrs(Operation*, NamedAttrList&) {}
  virtual LogicalResult verifyInherentAttrs(OperationName, NamedAttrList&, EmitErrorFn) {
    return success();
  }

  virtual int getOpPropertyByteSize() { return 0; }
  /// Constructs a copy of `init`, or an unset record, in `storage` and fills in the defaults.
  virtual void initProperties(OperationName, PropertyRef /*storage*/, PropertyRef /*init*/) {}
  virtual void deleteProperties(PropertyRef) {}
  virtual void populateDefaultProperties(OperationName, PropertyRef) {}
  virtual LogicalResult setPropertiesFromAttr(OperationName, PropertyRef, Attribute, EmitErrorFn);
  /// A dictionary of the properties that are set, or null if none is.
  Attribute getPropertiesAsAttr(Operation* op);
  virtual Attribute getPropertiesAsAttr(PropertyRef) { return {}; }
  virtual void copyProperties(PropertyRef /*to*/, PropertyRef /*from*/) {}
  virtual bool compareProperties(PropertyRef, PropertyRef) { return true; }
  virtual hash_code hashProperties(PropertyRef) { return 0; }

  const StringAttr name;
  OrvexContext* const context;
  Dialect* const dialect = nullptr;
  const TypeID typeID;
  const detail::InterfaceMap interfaces;
  TypeID propertiesID = TypeID::get<EmptyProperties>();
  SmallVector<StringAttr, 3> attributeNames;
};

inline StringRef OperationName::getStringRef() const { return impl_->name.getValue(); }
inline OrvexContext* OperationName::getContext() const { return impl_->context; }
inline bool OperationName::isRegistered() const { return impl_->dialect; }
inline TypeID OperationName::getTypeID() const { return impl_->typeID; }
inline ArrayRef<StringAttr> OperationName::getAttributeNames() const {
  return impl_->attributeNames;
}

template <template <class> class Trait>
bool OperationName::hasTrait() const {
  return impl_->hasTrait(TypeID::get<Trait>());
}

inline raw_ostream& operator<<(raw_ostream& os, OperationName name) {
  return os << name.getStringRef();
}

/// The name of an operation that a dialect defines.
class RegisteredOperationName : public OperationName {
 public:
  /// The record of the class `Op`, and its registration. Both are defined in OpModel.h.
  template <class Op>
  class Model;
  template <class Op>
  static void insert(Dialect& dialect);

  /// Hands `record` to its dialect's context, unless that has one for the class already.
  static void insert(std::unique_ptr<Impl> record, ArrayRef<StringRef> attributeNames);
  static std::optional<RegisteredOperationName> lookup(StringRef name, OrvexContext* context);

 private:
  using OperationName::OperationName;
};

}  // namespace orvex
