/*
 * Declares commands as thin typed handles over an operation: each class gives SMTOp its traits,
 * builders, operand layout and properties, and adds the text form. Only the assertion takes an
 * operand; the level count and the logic name are kept as required properties. Push and pop share
 * one template and differ just in their name. Where `parse` and `print` are both written out, they
 * handle the same parts in the same order, so a change to one needs the matching change in the
 * other.
 */
#pragma once

// The commands that change a solver's state. They have no results, and their effects are unknown.

#include "smt/SolverOps.h"

namespace orvex::smt {

namespace detail {

struct StackProperties {
  IntegerAttr count;
  static constexpr Property kList[] = {
      Property::of<&StackProperties::count>("count", kNonNegativeI32Attr, kRequired)};

  // Turns a plain number into the stored attribute, the same conversion that `setCount` uses.
  static constexpr auto wrap = toI32Attr;
  unsigned getCount() const { return toUnsigned(count); }
};

/// A command on a number of levels of the assertion stack.
///
///     smt.push 1
template <class ConcreteOp, FixedString Name>
class StackOp
    : public SMTOp<
          ConcreteOp, Name,
          Command<OpTrait::ZeroOperands, OpTrait::OpInvariants, BytecodeOpInterface::Trait>,
          Builders<Resultless<IntegerAttr>, Resultless<unsigned>>, NoOperands,
          RecordOf<ConcreteOp, StackProperties>> {
 public:
  using StackOp::SMTOp::SMTOp;
  static constexpr Signature kSignature{};

  unsigned getCount() const { return this->getProperties().getCount(); }
  // Const because the class is a handle: the write lands in the operation's properties, not in
  // this object. It makes no range check, and a count above 2147483647 does not fit the
  // non-negative `i32` that `kList` asks for.
  void setCount(unsigned count) const {
    this->getProperties().count = toI32Attr(this->getContext(), count);
  }

  static ParseResult parse(OpAsmParser& parser, OperationState& state) {
    // A reference into the state's own properties, so the parsed literal is stored without a
    // further copy step.
    IntegerAttr& count = state.getOrAddProperties<typename ConcreteOp::Properties>().count;
    // Passing the 32-bit type lets the text leave it out, as in `smt.push 1`. If the literal fails
    // to parse, `||` skips the attributes.
    return failure(parser.parseAttribute(count, parser.getBuilder().getIntegerType(32)) ||
                   parseAttrs(parser, state));
  }
  void print(OpAsmPrinter& printer) const {
    printLiteralAndAttrs(printer, *this, this->getProperties().count);
  }
};

struct SetLogicProperties {
  StringAttr logic;
  static constexpr Property kList[] = {
      Property::of<&SetLogicProperties::logic>("logic", kStringAttr, kRequired)};

  static constexpr auto wrap = StringAttr::get;
  // Reads through the attribute, so `logic` must be set; the result is a view that owns no
  // characters.
  StringRef getLogic() const { return logic.getValue(); }
};

}  // namespace detail

/// Asserts a Boolean term.
///
///     smt.assert %x
class AssertOp : public detail::SMTOp<AssertOp, "smt.assert",
                                      detail::Command<OpTrait::OneOperand, OpTrait::OpInvariants>,
                                      detail::Resultless<Value>, detail::Input> {
 public:
  using SMTOp::SMTOp;
  // The operand can only be Boolean, so `smt.assert %x` needs no type in its text.
  static constexpr detail::Signature kSignature{{&detail::kBool}};

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const { detail::printOperandsAndAttrs(printer, *this); }
};
ORVEX_SMT_ADAPTORS(AssertOp);

/// Resets the solver.
///
///     smt.reset
class ResetOp : public detail::SMTOp<ResetOp, "smt.reset",
                                     detail::Command<OpTrait::ZeroOperands, OpTrait::OpInvariants>,
                                     detail::Resultless<>> {
 public:
  using SMTOp::SMTOp;
  static constexpr detail::Signature kSignature{};

  static ParseResult parse(OpAsmParser& parser, OperationState& state) {
    return detail::parseAttrs(parser, state);
  }
  void print(OpAsmPrinter& printer) const { detail::printAttrs(printer, *this); }
};
ORVEX_SMT_ADAPTORS(ResetOp);

/// Opens levels on the assertion stack.
class PushOp : public detail::StackOp<PushOp, "smt.push"> {
  using StackOp::StackOp;
};
ORVEX_SMT_ADAPTORS(PushOp);

/// Drops levels from the assertion stack.
class PopOp : public detail::StackOp<PopOp, "smt.pop"> {
  using StackOp::StackOp;
};
ORVEX_SMT_ADAPTORS(PopOp);

/// Names the logic of the solver that it directly stands in. Any string will do.
///
///     smt.set_logic "QF_BV"
class SetLogicOp
    : public detail::SMTOp<
          SetLogicOp, "smt.set_logic",
          detail::Command<OpTrait::ZeroOperands, OpTrait::HasParent<SolverOp>::Impl,
                          OpTrait::OpInvariants, BytecodeOpInterface::Trait>,
          detail::Builders<detail::Resultless<StringAttr>, detail::Resultless<StringRef>>,
          detail::NoOperands, detail::SetLogicProperties> {
 public:
  using SMTOp::SMTOp;
  // `HasParent` looks at the immediate parent alone: inside a region of `smt.check` this operation
  // is invalid, even if a solver encloses that check.
  static constexpr detail::Signature kSignature{};

  StringRef getLogic() const { return getProperties().getLogic(); }
  void setLogic(StringRef logic) const {
    getProperties().logic = StringAttr::get(getContext(), logic);
  }

  static ParseResult parse(OpAsmParser& parser, OperationState& state);
  void print(OpAsmPrinter& printer) const {
    detail::printLiteralAndAttrs(printer, *this, getProperties().logic);
  }
};
ORVEX_SMT_ADAPTORS(SetLogicOp);

}  // namespace orvex::smt
