#pragma once

#include <utility>

#include "orvex/ir/Support.h"

namespace orvex {

/// The identity of a C++ class or trait template, the same in every library of the process.
class TypeID {
 public:
  constexpr TypeID() = default;
  constexpr explicit TypeID(const void* address) : address_(address) {}

  template <class T>
  static constexpr TypeID get();
  template <template <class> class Trait>
  static TypeID get();

  bool operator==(const TypeID&) const = default;
  friend hash_code hash_value(TypeID id) { return dorun::hash_value(id.address_); }

 private:
  const void* address_ = nullptr;
};

namespace detail {

template <hash_code Fingerprint>
[[gnu::visibility("default")]] inline char identityObject;

/// Finds the object whose address identifies the class `T`. It goes by the name, because an object
/// that depends on `T` itself would not be shared with a client that hides its symbols.
template <class T>
struct TypeIDResolver {
  static constexpr StringRef kName = dorun::getTypeName<T>();
  static constexpr hash_code fingerprint() {
    hash_code hash = 0;
    for (char c : kName) hash = dorun::detail::mix(hash + c);
    return hash;
  }
  static constexpr const void* resolve() {
    constexpr bool kIsNamed = kName.find("anonymous") == StringRef::npos;
    return kIsNamed ? &identityObject<fingerprint()> : &ownObject;
  }

  static inline char ownObject;  // For a class whose name is not unique.
};

/// Identifies by name what has no object of its own.
struct FallbackTypeIDResolver {
  static TypeID registerImplicitTypeID(StringRef name);
};

/// Whether `id` is one of `Traits`. Classes with equal lists share this function.
template <template <class> class... Traits>
bool hasTrait([[maybe_unused]] TypeID id) {
  return ((id == TypeID::get<Traits>()) || ...);
}

/// The function tables of the interfaces that one kind of operation, type or attribute implements.
///
/// An interface `I` has a table type `I::Concept`, a table `I::kModel<Concrete>` for each class
/// that implements it, and a trait whose member `Interface` names `I`.
class InterfaceMap {
 public:
  using Entry = std::pair<TypeID, const void*>;

  /// The interfaces among `Traits`, in their order.
  template <class Concrete, template <class> class... Traits>
  static InterfaceMap get() {
    InterfaceMap map;
    (map.insertFor<Concrete, Traits<Concrete>>(), ...);
    return map;
  }

  /// `table` must outlive the map.
  void insert(TypeID interface, const void* table);
  const void* lookup(TypeID interface) const {
    for (const Entry& entry : entries_)
      if (entry.first == interface) return entry.second;
    return nullptr;
  }
  ArrayRef<Entry> getEntries() const { return entries_; }

 private:
  template <class Concrete, class Trait>
  void insertFor() {
    if constexpr (requires { typename Trait::Interface; }) {
      using Interface = typename Trait::Interface;
      insert(TypeID::get<Interface>(), &Interface::template kModel<Concrete>);
    }
  }

  SmallVector<Entry, 5> entries_;
};

}  // namespace detail

template <class T>
constexpr TypeID TypeID::get() {
  return TypeID(detail::TypeIDResolver<T>::resolve());
}

template <template <class> class Trait>
TypeID TypeID::get() {
  static const TypeID id = detail::FallbackTypeIDResolver::registerImplicitTypeID(
      std::string(dorun::getTypeName<Trait>()) + "<Empty>");
  return id;
}

}  // namespace orvex
