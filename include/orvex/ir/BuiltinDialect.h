#pragma once

#include "orvex/ir/Dialect.h"
#include "orvex/ir/Op.h"
#include "orvex/ir/Traits.h"

namespace orvex {

/// The framework's own types and attributes, and the module. Every context has it loaded.
class BuiltinDialect : public Dialect {
 public:
  explicit BuiltinDialect(OrvexContext* context);
  static constexpr StringRef getDialectNamespace() { return "builtin"; }

 private:
  void registerAttributes();
  void registerTypes();
};

/// The container of a file's operations: one block, with no terminator.
///
///     module attributes {tag} { ... }
class ModuleOp
    : public Op<ModuleOp, OpTrait::OneRegion, OpTrait::ZeroResults, OpTrait::ZeroSuccessors,
                OpTrait::ZeroOperands, OpTrait::NoRegionArguments, OpTrait::IsIsolatedFromAbove> {
 public:
  using Op::Op;
  static constexpr StringRef getOperationName() { return "builtin.module"; }

  /// An empty module in no block.
  static ModuleOp create(Location loc);

  Block* getBody() const { return &getOperation()->getRegion(0).front(); }

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const;
  LogicalResult verify() const;
};

}  // namespace orvex
