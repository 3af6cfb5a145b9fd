#pragma once

#include "orvex/ir/BuiltinTypes.h"

namespace orvex {

namespace detail {
struct ArrayAttrStorage;
struct DictionaryAttrStorage;
struct IntegerAttrStorage;
struct StringAttrStorage;
}  // namespace detail

/// An attribute that means something by being there: `unit`, or a bare name in a dictionary.
class UnitAttr : public AttrBase<UnitAttr> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.unit";

  static UnitAttr get(OrvexContext* context);
};

/// An integer of an `IntegerType`: `7 : i32`, or `7` for an `i64`.
class IntegerAttr : public AttrBase<IntegerAttr, detail::IntegerAttrStorage, TypedAttr::Trait> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.integer";

  /// `value` has the width of `type`.
  static IntegerAttr get(Type type, APInt value);
  /// Keeps the bits of `value` that `type` has room for.
  static IntegerAttr get(Type type, int64_t value);
  /// Of the signed or unsigned type that has the width of `value`.
  static IntegerAttr get(OrvexContext* context, const APSInt& value);

  IntegerType getType() const;
  const APInt& getValue() const;

  void walkSubElements(WalkAttrFn, WalkTypeFn walkType) const { walkType(getType()); }
  IntegerAttr replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const;
};

/// An integer attribute of type `i1`: `true`, `false`.
class BoolAttr : public Attribute {
 public:
  using Attribute::Attribute;

  static BoolAttr get(OrvexContext* context, bool value);
  static bool classof(Attribute attr);

  bool getValue() const;
};

/// Any bytes: `"text\0A"`.
class StringAttr : public AttrBase<StringAttr, detail::StringAttrStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.string";

  static StringAttr get(OrvexContext* context, StringRef value);

  StringRef getValue() const;
  /// The loaded dialect that the text before the first dot names, if there is one.
  Dialect* getReferencedDialect() const;
};

/// A list of attributes: `[1, "two"]`.
class ArrayAttr : public AttrBase<ArrayAttr, detail::ArrayAttrStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.array";

  static ArrayAttr get(OrvexContext* context, ArrayRef<Attribute> elements);

  ArrayRef<Attribute> getValue() const;
  size_t size() const { return getValue().size(); }
  auto begin() const { return getValue().begin(); }
  auto end() const { return getValue().end(); }

  void walkSubElements(WalkAttrFn walkAttr, WalkTypeFn) const;
  ArrayAttr replaceSubElements(ArrayRef<Attribute> attrs, ArrayRef<Type>) const;
};

/// An entry of a dictionary.
class NamedAttribute {
 public:
  NamedAttribute(StringAttr name, Attribute value) : name_(name), value_(value) {}
  /// `value` must not be null.
  NamedAttribute(StringRef name, Attribute value)
      : NamedAttribute(StringAttr::get(value.getContext(), name), value) {}

  StringAttr getName() const { return name_; }
  Attribute getValue() const { return value_; }

  bool operator==(const NamedAttribute&) const = default;
  friend hash_code hash_value(NamedAttribute entry) {
    return dorun::hash_combine(entry.name_, entry.value_);
  }

 private:
  StringAttr name_;
  Attribute value_;
};

/// Attributes under distinct names, sorted by name: `{a = 1, flag}`.
class DictionaryAttr : public AttrBase<DictionaryAttr, detail::DictionaryAttrStorage> {
 public:
  using Base::Base;
  static constexpr StringRef name = "builtin.dictionary";

  /// Of entries with the same name the last counts. One with a null value stands for no entry.
  static DictionaryAttr get(OrvexContext* context, ArrayRef<NamedAttribute> entries = {});

  ArrayRef<NamedAttribute> getValue() const;
  /// The value under `key`, or null.
  Attribute get(StringRef key) const;
  bool empty() const { return getValue().empty(); }
  size_t size() const { return getValue().size(); }
  auto begin() const { return getValue().begin(); }
  auto end() const { return getValue().end(); }

  void walkSubElements(WalkAttrFn walkAttr, WalkTypeFn) const;
  DictionaryAttr replaceSubElements(ArrayRef<Attribute> attrs, ArrayRef<Type>) const;
};

/// The entries of a dictionary in the making, in the order in which they were added.
class NamedAttrList : public SmallVector<NamedAttribute, 2> {
 public:
  using SmallVector::append;
  using SmallVector::SmallVector;

  void append(StringRef name, Attribute value) { emplace_back(name, value); }
  /// The last value under `name`, or null.
  Attribute get(StringRef name) const;
  DictionaryAttr getDictionary(OrvexContext* context) const {
    return DictionaryAttr::get(context, *this);
  }
};

}  // namespace orvex
