#pragma once

#include "orvex/ir/Dialect.h"

namespace orvex::smt {

/// The namespace `smt`: terms and commands for solvers of Satisfiability Modulo Theories. Load it
/// with `context.getOrLoadDialect<SMTDialect>()`.
class SMTDialect : public Dialect {
 public:
  explicit SMTDialect(OrvexContext* context);
  static constexpr StringRef getDialectNamespace() { return "smt"; }

  /// Registers the attribute, the types and the operations; the constructor does it.
  void initialize();

  /// Makes Boolean and bit-vector constants, the latter at the width of `value`, and nothing else.
  Operation* materializeConstant(OpBuilder& builder, Attribute value, Type type,
                                 Location loc) override;

  Attribute parseAttribute(DialectAsmParser& parser, Type type) const override;
  void printAttribute(Attribute attr, DialectAsmPrinter& printer) const override;
  Type parseType(DialectAsmParser& parser) const override;
  void printType(Type type, DialectAsmPrinter& printer) const override;

 private:
  void registerAttributes();
  void registerTypes();
};

}  // namespace orvex::smt
