#pragma once

// Types and attributes. Both are pointer-sized handles on immutable storage that the context keeps
// once for each distinct value, so both are built from the same templates.

#include "orvex/ir/Limits.h"
#include "orvex/ir/TypeID.h"

namespace orvex {

using WalkAttrFn = function_ref<void(Attribute)>;
using WalkTypeFn = function_ref<void(Type)>;

namespace detail {

/// The registration record of one kind of type or attribute.
template <class Handle>
struct AbstractRecord {
  template <class Concrete>
  static AbstractRecord get(Dialect& dialect, OrvexContext* context);
  static const AbstractRecord& lookup(TypeID typeID, OrvexContext* context);

  Dialect* dialect;
  OrvexContext* context;
  InterfaceMap interfaces;
  bool (*hasTrait)(TypeID);
  void (*walkImmediateSubElements)(Handle, WalkAttrFn, WalkTypeFn);
  Handle (*replaceImmediateSubElements)(Handle, ArrayRef<Attribute>, ArrayRef<Type>);
  TypeID typeID;
  StringRef name;
};

/// The start of every storage object, and the whole storage of a kind without parameters.
template <class Handle>
struct StorageBase {
  const AbstractRecord<Handle>* record = nullptr;
  /// One more than that of its deepest part; past the limit if a part is null.
  unsigned depth = 1;
};

/// What `Type` and `Attribute` share.
template <class Handle>
class UniquedHandle {
 public:
  using Root = Handle;

  UniquedHandle() = default;
  explicit UniquedHandle(const StorageBase<Handle>* impl) : impl_(impl) {}

  explicit operator bool() const { return impl_; }
  friend bool operator==(UniquedHandle a, UniquedHandle b) { return a.impl_ == b.impl_; }

  const StorageBase<Handle>* getImpl() const { return impl_; }
  const AbstractRecord<Handle>& getRecord() const { return *impl_->record; }
  TypeID getTypeID() const { return getRecord().typeID; }
  Dialect& getDialect() const { return *getRecord().dialect; }
  OrvexContext* getContext() const { return getRecord().context; }
  template <template <class> class Trait>
  bool hasTrait() const {
    return getRecord().hasTrait(TypeID::get<Trait>());
  }

  /// Whether it and all its parts are there, nested no deeper than `kMaxNestingDepth`.
  bool isWellFormed() const { return impl_ && impl_->depth <= kMaxNestingDepth; }

  /// Visits the attributes and types that this is made of.
  void walkImmediateSubElements(WalkAttrFn walkAttr, WalkTypeFn walkType) const {
    getRecord().walkImmediateSubElements(Handle(impl_), walkAttr, walkType);
  }
  /// The same kind made of `attrs` and `types`, which stand for what the walk visits, in order.
  Handle replaceImmediateSubElements(const ArrayRef<Attribute>& attrs,
                                     const ArrayRef<Type>& types) const {
    return getRecord().replaceImmediateSubElements(Handle(impl_), attrs, types);
  }

 protected:
  const StorageBase<Handle>* impl_ = nullptr;
};

/// The base of the class of one kind of type or attribute, which adds its `name` and, if it is made
/// of others, `walkSubElements` and `replaceSubElements`.
template <class Concrete, class Handle, class Storage, template <class> class... Traits>
class KindBase : public Handle, public Traits<Concrete>... {
 public:
  using Base = KindBase;
  using ImplType = Storage;
  using Handle::Handle;

  static bool classof(Handle handle) { return handle.getTypeID() == TypeID::get<Concrete>(); }
  static InterfaceMap getInterfaceMap() { return InterfaceMap::get<Concrete, Traits...>(); }
  static constexpr auto getHasTraitFn() { return &detail::hasTrait<Traits...>; }
  static constexpr auto getWalkImmediateSubElementsFn() {
    return []([[maybe_unused]] Handle self, [[maybe_unused]] WalkAttrFn walkAttr,
              [[maybe_unused]] WalkTypeFn walkType) {
      if constexpr (requires { &Concrete::walkSubElements; })
        cast<Concrete>(self).walkSubElements(walkAttr, walkType);
    };
  }
  static constexpr auto getReplaceImmediateSubElementsFn() {
    return [](Handle self, [[maybe_unused]] auto attrs, [[maybe_unused]] auto types) -> Handle {
      if constexpr (requires { &Concrete::replaceSubElements; })
        return cast<Concrete>(self).replaceSubElements(attrs, types);
      return self;
    };
  }

 protected:
  /// The handle for these parameters, unchecked. Defined in Uniquing.h.
  template <class... Params>
  static Concrete getUniqued(OrvexContext* context, Params&&... params);
  /// Null unless `Concrete::verify` accepts the parameters.
  template <class... Params>
  static Concrete getVerified(EmitErrorFn emitError, OrvexContext* context, Params&&... params) {
    if (failed(Concrete::verify(emitError, params...))) return Concrete();
    return getUniqued(context, std::forward<Params>(params)...);
  }
  template <size_t Index>
  const auto& getParam() const {
    return static_cast<const Storage*>(this->impl_)->template get<Index>();
  }
};

}  // namespace detail

using AbstractType = detail::AbstractRecord<Type>;
using AbstractAttribute = detail::AbstractRecord<Attribute>;
using TypeStorage = detail::StorageBase<Type>;
using AttributeStorage = detail::StorageBase<Attribute>;

/// The type of a value, or null.
class Type : public detail::UniquedHandle<Type> {
 public:
  using UniquedHandle::UniquedHandle;

  bool isSignlessInteger(unsigned width) const;
};

/// A constant piece of data, or null.
class Attribute : public detail::UniquedHandle<Attribute> {
 public:
  using UniquedHandle::UniquedHandle;
};

template <class Concrete, class Storage = TypeStorage>
using TypeBase = detail::KindBase<Concrete, Type, Storage>;
template <class Concrete, class Storage = AttributeStorage, template <class> class... Traits>
using AttrBase = detail::KindBase<Concrete, Attribute, Storage, Traits...>;

/// The interface of attributes that have a type, which their text gives after a colon.
class TypedAttr : public Attribute {
 public:
  using Attribute::Attribute;

  struct Concept {
    Type (*getType)(Attribute);
  };
  template <class Concrete>
  static constexpr Concept kModel{
      [](Attribute attr) -> Type { return cast<Concrete>(attr).getType(); }};
  template <class Concrete>
  struct Trait {
    using Interface = TypedAttr;
  };

  static bool classof(Attribute attr) { return lookup(attr); }
  Type getType() const { return lookup(*this)->getType(*this); }

 private:
  static const Concept* lookup(Attribute attr) {
    return static_cast<const Concept*>(
        attr.getRecord().interfaces.lookup(TypeID::get<TypedAttr>()));
  }
};

/// Write the textual form; the text printer implements them.
raw_ostream& operator<<(raw_ostream& os, Type type);
raw_ostream& operator<<(raw_ostream& os, Attribute attr);

}  // namespace orvex
