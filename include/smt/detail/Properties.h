#pragma once

// The inherent attributes of an operation live in a record of attribute handles. The record lists
// its members once, in `kList`, and everything else is derived from that list.

#include <array>

#include "orvex/ir/DialectBytecode.h"
#include "smt/detail/Constraints.h"

namespace orvex::smt::detail {

enum Presence { kOptional, kRequired };

/// One member of a properties record.
struct Property {
  template <auto Member>
  static constexpr Property of(StringRef name, const AttrConstraint& constraint,
                               Presence presence) {
    return {name, kindOf(Member), &constraint, presence,
            [](void* record) -> Attribute& { return memberOf(record, Member); }};
  }

  StringRef name;
  AttributeKind kind;
  const AttrConstraint* constraint;
  Presence presence;
  Attribute& (*in)(void* record);

 private:
  template <class Record, class Attr>
  static constexpr AttributeKind kindOf(Attr Record::*) {
    return AttributeKind::of<Attr>();
  }
  template <class Record, class Attr>
  static Attribute& memberOf(void* record, Attr Record::*member) {
    return static_cast<Record*>(record)->*member;
  }
};

/// Any properties record together with its list. Error callbacks may be empty.
class PropertyAccess {
 public:
  PropertyAccess(const EmptyProperties&) {}
  template <class Record>
  PropertyAccess(const Record& record)
      : list_(Record::kList), record_(const_cast<Record*>(&record)) {}

  std::optional<Attribute> get(StringRef name) const;
  /// A value of the wrong kind clears the property.
  void set(StringRef name, Attribute value);
  void appendTo(NamedAttrList& attrs) const;
  /// Null if nothing is set.
  Attribute toDictionary(OrvexContext* context) const;
  /// Sets the properties that the dictionary `attr` names.
  LogicalResult fromDictionary(Attribute attr, EmitErrorFn emitError);
  /// Also fails if a required property is missing or a key is unknown.
  LogicalResult fromDictionaryStrictly(Attribute attr, EmitErrorFn emitError);
  hash_code hash() const;
  /// `other` is a record of the same type.
  bool equals(PropertyAccess other) const;

  LogicalResult read(DialectBytecodeReader& reader);
  void write(DialectBytecodeWriter& writer) const;

  /// Checks the entries of `attrs` that have the name of a property.
  LogicalResult verifyEntries(const NamedAttrList& attrs, EmitErrorFn emitError) const;
  LogicalResult verify(Operation* op) const;
  /// Without an operation; takes the kind of each attribute on trust.
  LogicalResult verify(StringRef opName, Location loc) const;

 private:
  Attribute& valueOf(const Property& property) const { return property.in(record_); }
  LogicalResult convert(Attribute attr, bool isStrict, EmitErrorFn emitError);
  LogicalResult verify(EmitErrorFn emitError, bool trustKinds) const;

  ArrayRef<Property> list_;
  void* record_ = nullptr;
};

template <class Record>
requires requires { Record::kList; }
bool operator==(const Record& a, const Record& b) { return PropertyAccess(a).equals(b); }

template <class Record>
inline constexpr auto kPropertyNames = [] {
  std::array<StringRef, std::size(Record::kList)> names;
  for (size_t i = 0; i < names.size(); ++i) names[i] = Record::kList[i].name;
  return names;
}();

/// Gives each operation that shares a `Record` with others a type of its own.
template <class Op, class Record>
struct RecordOf : Record {};

/// The low 32 bits of an integer property; 0 if it is unset.
inline unsigned toUnsigned(IntegerAttr attr) { return attr ? attr.getValue().getZExtValue() : 0; }
IntegerAttr toI32Attr(OrvexContext* context, unsigned value);
/// Null for false.
UnitAttr toFlagAttr(OrvexContext* context, bool value);

}  // namespace orvex::smt::detail
