/*
 * Collects what a context owns: dialects with the records they register, the uniquers, and the
 * diagnostic handler. Members are destroyed in reverse order, so the uniquers go before the
 * dialects.
 */
#pragma once

#include <mutex>

#include "dorun/IndexMap.h"
#include "dorun/NodePool.h"
#include "orvex/ir/Context.h"
#include "orvex/ir/Dialect.h"
#include "orvex/ir/OperationName.h"
#include "orvex/ir/StorageUniquer.h"

namespace orvex {

struct OrvexContext::Impl {
  struct KnownDialect {
    Dialect* (*construct)(OrvexContext*);
    // Null until the dialect is first asked for.
    std::unique_ptr<Dialect> loaded;
  };

  // Written only while a dialect is loaded, so read without a lock.
  dorun::IndexMap<StringRef, KnownDialect> dialects;
  dorun::IndexMap<TypeID, std::unique_ptr<AbstractType>> types;
  dorun::IndexMap<TypeID, std::unique_ptr<AbstractAttribute>> attributes;
  // Held by pointer, so a record keeps its address while the map grows. An OperationName is made
  // from that address.
  dorun::IndexMap<TypeID, std::unique_ptr<OperationName::Impl>> operations;
  dorun::IndexMap<StringRef, OperationName::Impl*> operationsByName;
  std::vector<StringRef> registeredNames;
  bool allowsUnregisteredOperations = false;

  // Each has a lock of its own.
  StorageUniquer typeUniquer;
  StorageUniquer attributeUniquer;
  dorun::NodePool operationMemory;

  std::mutex namesMutex;
  dorun::IndexMap<StringRef> filenames;
  dorun::IndexMap<StringRef, std::unique_ptr<OperationName::Impl>> unregisteredOperations;

  // Recursive because a handler may itself emit an error on the same thread while the lock is
  // held.
  std::recursive_mutex handlerMutex;
  unique_function<void(const Diagnostic&)> handler;
};

}  // namespace orvex
