#pragma once

#include "orvex/ir/Operation.h"

namespace orvex {

/// Shorthands for the types and attributes of one context.
class Builder {
 public:
  explicit Builder(OrvexContext* context) : context_(context) {}

  OrvexContext* getContext() const { return context_; }
  Location getUnknownLoc() const { return Location::getUnknown(context_); }

  template <class T, class... Params>
  T getType(const Params&... params) const {
    return T::get(context_, params...);
  }
  IntegerType getIntegerType(unsigned width) const { return IntegerType::get(context_, width); }
  NoneType getNoneType() const { return NoneType::get(context_); }

  UnitAttr getUnitAttr() const { return UnitAttr::get(context_); }
  BoolAttr getBoolAttr(bool value) const { return BoolAttr::get(context_, value); }
  IntegerAttr getIntegerAttr(Type type, int64_t value) const {
    return IntegerAttr::get(type, value);
  }
  IntegerAttr getI32IntegerAttr(int32_t value) const {
    return getIntegerAttr(getIntegerType(32), value);
  }
  IntegerAttr getI64IntegerAttr(int64_t value) const {
    return getIntegerAttr(getIntegerType(64), value);
  }
  StringAttr getStringAttr(StringRef text) const { return StringAttr::get(context_, text); }
  ArrayAttr getArrayAttr(ArrayRef<Attribute> elements) const {
    return ArrayAttr::get(context_, elements);
  }
  DictionaryAttr getDictionaryAttr(ArrayRef<NamedAttribute> entries) const {
    return DictionaryAttr::get(context_, entries);
  }
  NamedAttribute getNamedAttr(StringRef name, Attribute value) const {
    return {getStringAttr(name), value};
  }

 private:
  OrvexContext* context_;
};

/// Creates operations at an insertion point. Without one it leaves them to the caller to own.
class OpBuilder : public Builder {
 public:
  class InsertionGuard;

  using Builder::Builder;

  Block* getInsertionBlock() const { return point_.block; }
  void clearInsertionPoint() { point_ = {}; }
  /// Before `op`.
  void setInsertionPoint(Operation* op) { point_ = {op->getBlock(), op}; }
  void setInsertionPointAfter(Operation* op) { point_ = {op->getBlock(), op->getNextNode()}; }
  void setInsertionPointToStart(Block* block) {
    point_ = {block, block->empty() ? nullptr : &block->front()};
  }
  void setInsertionPointToEnd(Block* block) { point_ = {block, nullptr}; }

  /// Adds a block at the end of `region` and moves the insertion point into it. Its arguments have
  /// the location `loc`, by default an unknown one.
  Block* createBlock(Region* region, const TypeRange& argumentTypes = {},
                     std::optional<Location> loc = std::nullopt) {
    setInsertionPointToEnd(&region->emplaceBlock());
    for (Type type : argumentTypes) point_.block->addArgument(type, loc.value_or(getUnknownLoc()));
    return point_.block;
  }

  Operation* create(OperationState& state) {
    Operation* op = Operation::create(state);
    if (point_.block) point_.block->insert(point_.next, op);
    return op;
  }

 private:
  struct InsertionPoint {
    Block* block = nullptr;
    Operation* next = nullptr;
  };

  InsertionPoint point_;
};

/// Puts a builder's insertion point back when it goes out of scope.
class OpBuilder::InsertionGuard {
 public:
  explicit InsertionGuard(OpBuilder& builder) : builder_(builder), saved_(builder.point_) {}
  InsertionGuard(const InsertionGuard&) = delete;
  ~InsertionGuard() { builder_.point_ = saved_; }

 private:
  OpBuilder& builder_;
  InsertionPoint saved_;
};

/// A builder that gives its own location to the operations it creates.
class ImplicitLocOpBuilder : public OpBuilder {
 public:
  ImplicitLocOpBuilder(Location loc, OrvexContext* context) : OpBuilder(context), loc_(loc) {}
  ImplicitLocOpBuilder(Location loc, const OpBuilder& builder) : OpBuilder(builder), loc_(loc) {}

  Location getLoc() const { return loc_; }
  void setLoc(Location loc) { loc_ = loc; }

 private:
  Location loc_;
};

}  // namespace orvex
