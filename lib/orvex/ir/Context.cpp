/*
 * Gives access to the state shared by all IR of a context, which lives in Impl. A dialect is first
 * registered as a name with a constructor and built only when asked for. Loading fills the tables
 * of types, attributes and operations, which are then read without a lock, so it must not run
 * alongside other use.
 */
#include "ContextImpl.h"
#include "orvex/ir/BuiltinDialect.h"

namespace orvex {

OrvexContext::OrvexContext() : impl_(std::make_unique<Impl>()) {
  // Loaded up front, so the builtin types and attributes can be used in any context.
  getOrLoadDialect<BuiltinDialect>();
}

// Stands here because Impl must be complete where it is destroyed.
OrvexContext::~OrvexContext() = default;

void OrvexContext::registerDialect(StringRef name, Dialect* (*construct)(OrvexContext*)) {
  // The first registration of a name stays, and later ones are ignored.
  if (!impl_->dialects.find(name)) impl_->dialects.insert(name, {construct, nullptr});
}

Dialect* OrvexContext::getOrLoadDialect(StringRef name) {
  auto* entry = impl_->dialects.find(name);
  if (!entry) return nullptr;
  if (entry->value.loaded) return entry->value.loaded.get();
  size_t index = impl_->dialects.indexOf(entry);  // The constructor may register more dialects.
  Dialect* dialect = entry->value.construct(this);
  // The entry pointer may be stale by now, as an insertion can move the entries, while the index
  // still holds. Until this line the dialect counts as not loaded, so its constructor must not ask
  // for itself.
  impl_->dialects[index].value.loaded.reset(dialect);
  return dialect;
}

Dialect* OrvexContext::getLoadedDialect(StringRef name) const {
  auto* entry = impl_->dialects.find(name);
  // Null stands both for an unknown name and for a dialect registered but not yet loaded.
  return entry ? entry->value.loaded.get() : nullptr;
}

std::vector<StringRef> OrvexContext::getRegisteredNames() const { return impl_->registeredNames; }

std::vector<OperationName> OrvexContext::getRegisteredOperations() const {
  std::vector<OperationName> names;
  for (auto& entry : impl_->operations) names.emplace_back(entry.value.get());
  return names;
}

void OrvexContext::allowUnregisteredOperations(bool allow) {
  impl_->allowsUnregisteredOperations = allow;
}

bool OrvexContext::allowsUnregisteredOperations() const {
  return impl_->allowsUnregisteredOperations;
}

void OrvexContext::setDiagnosticHandler(unique_function<void(const Diagnostic&)> handler) {
  // The same lock is held while a handler runs, so the exchange waits for one running on another
  // thread.
  std::lock_guard lock(impl_->handlerMutex);
  impl_->handler = std::move(handler);
}

StorageUniquer& OrvexContext::getTypeUniquer() { return impl_->typeUniquer; }
StorageUniquer& OrvexContext::getAttributeUniquer() { return impl_->attributeUniquer; }

}  // namespace orvex
