/*
 * Keeps a single storage object for equal types or attributes, so that they share an address. A
 * kind has to be registered before it is requested. Registration takes no lock, and lookups read
 * the tables of kinds without one; the mutex covers the search for parametric instances and their
 * construction.
 */
#include "orvex/ir/StorageUniquer.h"

#include <mutex>

#include "dorun/IndexMap.h"

namespace orvex {

struct StorageUniquer::Impl {
  struct Kind {
    // May be null, in which case the instances need no destructor call.
    Destructor destroy;
    dorun::IndexMap<void*> instances;
  };

  std::mutex mutex;
  StorageAllocator memory;
  dorun::IndexMap<TypeID, const void*> singletons;
  dorun::IndexMap<TypeID, std::unique_ptr<Kind>> kinds;
};

[[noreturn]] static void reportUnregisteredKind() {
  dorun::report_fatal_error("a type or attribute was requested before its dialect was loaded");
}

StorageUniquer::StorageUniquer() : impl_(std::make_unique<Impl>()) {}

// Parametric instances are destroyed here, while the allocator that holds them is still alive;
// impl_ goes after this body.
StorageUniquer::~StorageUniquer() {
  for (auto& kind : impl_->kinds) {
    if (!kind.value->destroy) continue;
    for (auto& instance : kind.value->instances) kind.value->destroy(instance.key);
  }
}

void StorageUniquer::registerSingletonImpl(TypeID kind, Constructor construct) {
  impl_->singletons.insert(kind, construct(impl_->memory));
}

void StorageUniquer::registerParametricStorageTypeImpl(TypeID kind, Destructor destroy) {
  impl_->kinds.insert(kind, std::make_unique<Impl::Kind>()).first->value->destroy = destroy;
}

const void* StorageUniquer::getSingletonImpl(TypeID kind) const {
  const void* storage = impl_->singletons.lookup(kind);
  if (!storage) reportUnregisteredKind();
  return storage;
}

const void* StorageUniquer::getParametricStorageTypeImpl(TypeID kind, unsigned hash,
                                                         function_ref<bool(const void*)> isEqual,
                                                         Constructor construct) {
  auto* entry = impl_->kinds.find(kind);
  if (!entry) reportUnregisteredKind();
  // Construction is handed over as a callable, so it can be left out when an equal instance
  // exists. It runs with the mutex held, so `construct` must not request another parametric
  // instance: std::mutex is not recursive.
  auto make = [&] { return std::pair(construct(impl_->memory), dorun::NoValue()); };
  std::lock_guard lock(impl_->mutex);
  return entry->value->instances.insertAs(hash, isEqual, make).first->key;
}

}  // namespace orvex
