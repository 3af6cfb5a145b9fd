#pragma once

#include <memory>
#include <vector>

#include "orvex/ir/Diagnostics.h"
#include "orvex/ir/TypeID.h"

namespace orvex {

class StorageUniquer;

/// Owns the dialects, the types and the attributes, and the memory of the operations. It must
/// outlive all IR that was made in it.
///
/// Load the dialects and choose the settings first. After that any number of threads may use the
/// context, each on its own IR.
class OrvexContext {
 public:
  OrvexContext();
  ~OrvexContext();

  /// Makes `D` loadable by name, as the readers do when they meet its namespace.
  template <class D>
  void registerDialect() {
    registerDialect(D::getDialectNamespace(),
                    [](OrvexContext* context) -> Dialect* { return new D(context); });
  }
  template <class D>
  D* getOrLoadDialect() {
    registerDialect<D>();
    return static_cast<D*>(getOrLoadDialect(D::getDialectNamespace()));
  }
  /// Null if no dialect of that name is registered.
  Dialect* getOrLoadDialect(StringRef name);
  Dialect* getLoadedDialect(StringRef name) const;

  /// The names of all attributes, types and operations, in the order of their registration.
  std::vector<StringRef> getRegisteredNames() const;
  std::vector<OperationName> getRegisteredOperations() const;

  /// Whether operations that no dialect defines are read and verify. By default they do not.
  void allowUnregisteredOperations(bool allow = true);
  bool allowsUnregisteredOperations() const;

  /// Replaces the handler of errors, which is called by one thread at a time. The default, or an
  /// empty handler, writes to standard error.
  void setDiagnosticHandler(unique_function<void(const Diagnostic&)> handler);

  StorageUniquer& getTypeUniquer();
  StorageUniquer& getAttributeUniquer();

  struct Impl;
  Impl& getImpl() const { return *impl_; }

 private:
  void registerDialect(StringRef name, Dialect* (*construct)(OrvexContext*));

  std::unique_ptr<Impl> impl_;
};

}  // namespace orvex
