#pragma once

#include "orvex/ir/Operation.h"

namespace orvex {

/// A handle on an operation, or null: the base of the operation classes and of their interfaces.
class OpState {
 public:
  OpState() = default;
  explicit OpState(Operation* op) : op_(op) {}

  explicit operator bool() const { return op_; }
  operator Operation*() const { return op_; }
  /// Or a handle would reach a `bool` parameter by way of the pointer.
  template <std::same_as<bool> Bool>
  operator Bool() const = delete;
  Operation* operator->() const { return op_; }
  Operation* getOperation() const { return op_; }
  Operation* getImpl() const { return op_; }

  OrvexContext* getContext() const { return op_->getContext(); }
  Location getLoc() const { return op_->getLoc(); }
  InFlightDiagnostic emitOpError(const Twine& message = {}) const {
    return op_->emitOpError(message);
  }

  /// Writes the name of `op`, without its prefix if that is `defaultDialect`.
  static void printOpName(Operation* op, OpAsmPrinter& printer, StringRef defaultDialect);

 private:
  Operation* op_ = nullptr;
};

/// The base of an operation class. `ConcreteOp` adds a static `getOperationName` and `parse` and a
/// `print`, and may add `verify`, `verifyRegions` and `fold`.
///
/// The order of `Traits` is the order of their checks and of the interface table. A trait may have
/// the static members `verifyTrait`, `verifyRegionTrait` and `foldTrait`.
template <class ConcreteOp, template <class> class... Traits>
class Op : public OpState, public Traits<ConcreteOp>... {
 public:
  using OpBase = Op;
  using Properties = EmptyProperties;
  using OpState::OpState;

  static bool classof(Operation* op) {
    return op->getName().getTypeID() == TypeID::get<ConcreteOp>();
  }
  template <template <class> class Trait>
  static constexpr bool hasTrait() {
    return (std::is_same_v<Trait<ConcreteOp>, Traits<ConcreteOp>> || ...);
  }

  static ArrayRef<StringRef> getAttributeNames() { return {}; }
  static detail::InterfaceMap getInterfaceMap() {
    return detail::InterfaceMap::get<ConcreteOp, Traits...>();
  }
  static constexpr auto getHasTraitFn() { return &detail::hasTrait<Traits...>; }
  static constexpr auto getFoldHookFn() { return &foldHook; }

  static LogicalResult verifyInvariants(Operation* op) {
    if (!(passes<Traits<ConcreteOp>>(op) && ...)) return failure();
    if constexpr (requires { &ConcreteOp::verify; }) return ConcreteOp(op).verify();
    return success();
  }

  static LogicalResult verifyRegionInvariants(Operation* op) {
    if (!(passesRegions<Traits<ConcreteOp>>(op) && ...)) return failure();
    if constexpr (requires { &ConcreteOp::verifyRegions; }) return ConcreteOp(op).verifyRegions();
    return success();
  }

 private:
  template <class Trait>
  static bool passes([[maybe_unused]] Operation* op) {
    if constexpr (requires { &Trait::verifyTrait; }) return succeeded(Trait::verifyTrait(op));
    return true;
  }

  template <class Trait>
  static bool passesRegions([[maybe_unused]] Operation* op) {
    if constexpr (requires { &Trait::verifyRegionTrait; })
      return succeeded(Trait::verifyRegionTrait(op));
    return true;
  }

  static LogicalResult foldHook([[maybe_unused]] Operation* op,
                                [[maybe_unused]] ArrayRef<Attribute> operands,
                                [[maybe_unused]] SmallVectorImpl<OpFoldResult>& results) {
    if constexpr (requires { &ConcreteOp::fold; }) {
      ConcreteOp self(op);
      OpFoldResult result = self.fold(typename ConcreteOp::FoldAdaptor(operands, self));
      bool inPlace = result.getValue() && result.getValue() == op->getResult(0);
      if (result && !inPlace) results.push_back(result);
      return success(bool(result));
    } else if constexpr (requires { &ConcreteOp::foldTrait; }) {
      return results.empty() ? ConcreteOp::foldTrait(op, operands, results) : failure();
    }
    return failure();
  }
};

/// Owns an operation that is in no block, and erases it when it goes out of scope.
template <class ConcreteOp>
class OwningOpRef {
 public:
  OwningOpRef() = default;
  OwningOpRef(ConcreteOp op) : op_(op) {}
  OwningOpRef(OwningOpRef&& other) : op_(other.release()) {}
  OwningOpRef& operator=(OwningOpRef other) { return std::swap(op_, other.op_), *this; }
  ~OwningOpRef() {
    if (op_) op_->erase();
  }

  explicit operator bool() const { return bool(op_); }
  ConcreteOp operator*() const { return op_; }
  const ConcreteOp* operator->() const { return &op_; }
  ConcreteOp release() { return std::exchange(op_, ConcreteOp()); }

 private:
  ConcreteOp op_{};
};

}  // namespace orvex
