#pragma once

#include <memory>

#include "dorun/Arena.h"
#include "orvex/ir/TypeID.h"

namespace orvex {

/// Keeps one storage object for each distinct key of each kind, so that handles compare by address.
/// The kinds are registered first; after that it is thread-safe.
class StorageUniquer {
 public:
  /// Its memory lives as long as the uniquer.
  using StorageAllocator = dorun::Arena;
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
