#pragma once

#include "orvex/ir/Block.h"
#include "orvex/ir/OperationName.h"

namespace orvex {

/// Everything that an operation is created from, filled in by a builder or a reader.
struct OperationState {
  OperationState(Location location, OperationName name) : location(location), name(name) {}
  OperationState(Location location, StringRef name)
      : OperationState(location, OperationName(name, location.getContext())) {}

  OrvexContext* getContext() const { return location.getContext(); }

  void addOperands(ValueRange values) { operands.append(values); }
  void addTypes(const TypeRange& resultTypes) { types.append(resultTypes); }
  void addAttribute(StringRef key, Attribute value) { attributes.append(key, value); }
  void addAttributes(ArrayRef<NamedAttribute> entries) { attributes.append(entries); }
  Region* addRegion() { return regions.emplace_back(std::make_unique<Region>()).get(); }

  /// The properties record, which starts with nothing set.
  template <class Record>
  Record& getOrAddProperties() {
    Record* record = getRawProperties().as<Record>();
    return record ? *record : useProperties(Record());
  }
  /// Keeps a copy of `record`.
  template <class Record>
  Record& useProperties(const Record& record) {
    static_assert(sizeof record <= sizeof properties_ && std::is_trivially_copyable_v<Record>);
    propertiesID_ = TypeID::get<Record>();
    return *new (properties_) Record(record);
  }
  /// Null while the state has no record.
  PropertyRef getRawProperties() {
    return propertiesID_ == TypeID() ? PropertyRef() : PropertyRef(propertiesID_, properties_);
  }
  /// Starts a record of the type that `name` has, as a new operation would from `init`.
  PropertyRef initProperties(PropertyRef init = {});

  /// For the readers, which must not lose what they were given: each reports an entry that the
  /// properties cannot hold.
  LogicalResult setPropertiesChecked(DictionaryAttr dictionary, EmitErrorFn emitError);
  LogicalResult verifyInherentAttrs(EmitErrorFn emitError);

  Location location;
  OperationName name;
  SmallVector<Value, 4> operands;
  SmallVector<Type, 2> types;
  /// An entry under an inherent name moves into the properties, overriding what is there.
  NamedAttrList attributes;
  SmallVector<Block*, 1> successors;
  SmallVector<std::unique_ptr<Region>, 1> regions;

 private:
  TypeID propertiesID_;
  alignas(void*) std::byte properties_[8 * sizeof(Attribute)];
};

}  // namespace orvex
