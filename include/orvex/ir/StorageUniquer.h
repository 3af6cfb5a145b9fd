#pragma once

#include <memory>

#include "orvex/ir/TypeID.h"

namespace orvex {

/// Keeps one storage object for each distinct key of each kind, so that handles compare by address.
/// The kinds are registered first; after that it is thread-safe.
class StorageUniquer {
 public:
  /// Hands out memory that lives as long as the uniquer.
  class StorageAllocator {
   public:
    virtual void* allocate(size_t size, size_t alignment) = 0;

    template <class T>
    ArrayRef<T> copyInto(ArrayRef<T> elements) {
      if (elements.empty()) return {};
      T* copy = static_cast<T*>(allocate(elements.size_bytes(), alignof(T)));
      std::uninitialized_copy(elements.begin(), elements.end(), copy);
      return {copy, elements.size()};
    }
    StringRef copyInto(StringRef text) {
      return {copyInto(ArrayRef<char>(text.data(), text.size())).data(), text.size()};
    }

   protected:
    ~StorageAllocator() = default;
  };

  using Constructor = function_ref<void*(StorageAllocator&)>;
  using Destructor = void (*)(void* storage);

  StorageUniquer();
  ~StorageUniquer();

  void registerSingletonImpl(TypeID kind, Constructor construct);
  /// `destroy` may be null.
  void registerParametricStorageTypeImpl(TypeID kind, Destructor destroy);

  const void* getSingletonImpl(TypeID kind) const;
  /// The storage of `kind` that `isEqual`, else the one that `construct` makes. Both callbacks run
  /// under the uniquer's lock.
  const void* getParametricStorageTypeImpl(TypeID kind, unsigned hash,
                                           function_ref<bool(const void*)> isEqual,
                                           Constructor construct);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orvex
