/*
 * Registers a dialect's type and attribute classes and hands out their storage, so that equal
 * parameters in one context lead to the same object. `addType` and `addAttribute` store a class's
 * record and then announce its storage to the context's uniquer for types or for attributes. Later
 * `getUniqued` passes through `Uniquer::get`, which builds a key, asks that uniquer for a match,
 * and supplies the callback that builds new storage. Each storage points back to its class's
 * record.
 */
#pragma once

// How a dialect stores and registers its types and attributes. Only the source files that define
// them include this.

#include <tuple>

#include "orvex/ir/Context.h"
#include "orvex/ir/Dialect.h"
#include "orvex/ir/StorageUniquer.h"

namespace orvex {

/// Storage that is its key: the parameters, with lists and strings copied into the context.
template <class Base, class... Params>
struct KeyedStorage : Base {
  using KeyTy = std::tuple<Params...>;

  static hash_code hashKey(const KeyTy& key) {
    return std::apply(dorun::hash_combine<Params...>, key);
  }

  void construct(StorageUniquer::StorageAllocator& allocator, KeyTy&& given) {
    key = std::move(given);
    auto keep = [&](auto& param) {
      // Lists and strings in `given` may still refer to the caller's memory, so they are copied to
      // last as long as the storage. Parameters that `copyInto` does not accept stay as moved.
      if constexpr (requires { allocator.copyInto(param); }) param = allocator.copyInto(param);
    };
    std::apply([&](auto&... params) { (keep(params), ...); }, key);
  }

  template <size_t Index>
  const auto& get() const {
    return std::get<Index>(key);
  }

  KeyTy key;
};

namespace detail {

/// Connects the classes of types, or of attributes, to their `StorageUniquer`.
template <class Handle>
struct Uniquer {
  template <class Concrete>
  static void registerType(OrvexContext* context) {
    using Storage = typename Concrete::ImplType;
    TypeID id = TypeID::get<Concrete>();
    if constexpr (kIsSingleton<Concrete>) {
      of(context).registerSingletonImpl(
          id, [&](auto& allocator) { return allocate<Concrete>(allocator, context); });
    } else {
      // The storage sits in allocator memory, so only its destructor is run and nothing is
      // deleted. A trivially destructible storage registers null instead.
      StorageUniquer::Destructor destroy = [](void* p) { static_cast<Storage*>(p)->~Storage(); };
      of(context).registerParametricStorageTypeImpl(
          id, std::is_trivially_destructible_v<Storage> ? nullptr : destroy);
    }
  }

  template <class Concrete, class... Params>
  static Concrete get(OrvexContext* context, Params&&... params) {
    using Storage = typename Concrete::ImplType;
    TypeID id = TypeID::get<Concrete>();
    // The argument count decides here, while `registerType` goes by the storage type. The two must
    // agree: a class with its own storage needs at least one argument, and a singleton none.
    if constexpr (sizeof...(Params) == 0) {
      return Concrete(static_cast<const Storage*>(of(context).getSingletonImpl(id)));
    } else {
      typename Storage::KeyTy key(std::forward<Params>(params)...);
      auto isEqual = [&](const void* old) { return static_cast<const Storage*>(old)->key == key; };
      auto construct = [&](StorageUniquer::StorageAllocator& allocator) {
        Storage* storage = allocate<Concrete>(allocator, context);
        // This empties `key`, which `isEqual` also reads, so no comparison may follow it.
        storage->construct(allocator, std::move(key));
        auto addPart = [&](auto part) {
          // Depth is one more than that of the deepest part: from 0, parts of depth 2 and then 0
          // give 3, and the second changes nothing. A null part pushes the depth past
          // `kMaxNestingDepth`.
          unsigned depth = part ? part.getImpl()->depth : kMaxNestingDepth;
          if (storage->depth <= depth) storage->depth = depth + 1;
        };
        // The walk reads the parameters, so it has to come after `construct`.
        Handle(storage).walkImmediateSubElements(addPart, addPart);
        return storage;
      };
      return Concrete(static_cast<const Storage*>(
          of(context).getParametricStorageTypeImpl(id, Storage::hashKey(key), isEqual, construct)));
    }
  }

  /// New storage with its record attached and no parameters yet.
  template <class Concrete, class Storage = typename Concrete::ImplType>
  static Storage* allocate(StorageUniquer::StorageAllocator& allocator, OrvexContext* context) {
    auto* storage = new (allocator.allocate(sizeof(Storage))) Storage();
    storage->record = &AbstractRecord<Handle>::lookup(TypeID::get<Concrete>(), context);
    return storage;
  }

 private:
  // True for a class that uses the plain base storage and thus has no parameters.
  template <class Concrete>
  static constexpr bool kIsSingleton =
      std::is_same_v<typename Concrete::ImplType, StorageBase<Handle>>;

  static StorageUniquer& of(OrvexContext* context) {
    return std::is_same_v<Handle, Type> ? context->getTypeUniquer()
                                        : context->getAttributeUniquer();
  }
};

using TypeUniquer = Uniquer<Type>;
using AttributeUniquer = Uniquer<Attribute>;

template <class Concrete, class Handle, class Storage, template <class> class... Traits>
template <class... Params>
Concrete KindBase<Concrete, Handle, Storage, Traits...>::getUniqued(OrvexContext* context,
                                                                    Params&&... params) {
  return Uniquer<Handle>::template get<Concrete>(context, std::forward<Params>(params)...);
}

template <class Handle>
template <class Concrete>
AbstractRecord<Handle> AbstractRecord<Handle>::get(Dialect& dialect, OrvexContext* context) {
  // The values are matched by position, so their order must follow `AbstractRecord`.
  return {&dialect,
          context,
          Concrete::getInterfaceMap(),
          Concrete::getHasTraitFn(),
          Concrete::getWalkImmediateSubElementsFn(),
          Concrete::getReplaceImmediateSubElementsFn(),
          TypeID::get<Concrete>(),
          Concrete::name};
}

}  // namespace detail

template <class Concrete>
void Dialect::addType() {
  // The record goes in first, because `allocate` looks it up when it makes a singleton's storage.
  addType(TypeID::get<Concrete>(), AbstractType::get<Concrete>(*this, context_));
  detail::TypeUniquer::registerType<Concrete>(context_);
}

template <class Concrete>
void Dialect::addAttribute() {
  addAttribute(TypeID::get<Concrete>(), AbstractAttribute::get<Concrete>(*this, context_));
  detail::AttributeUniquer::registerType<Concrete>(context_);
}

}  // namespace orvex
