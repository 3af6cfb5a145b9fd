/*
 * Supplies base classes that turn a name, a sort and its constraints into most of an operation:
 * traits, `build` overloads, operand accessors and text form. `Arity` maps an operand count to the
 * first three, and `UniformOp` builds on it. Where a sort has no parameters, its type is made from
 * the context alone and the text omits it; otherwise the text must supply it. `ComparisonOp` keeps
 * its predicate as a property and offers helpers for only that part of the text, which a derived
 * operation combines with its own operand handling.
 */
#pragma once

// Shapes of operation that more than one theory has.

#include "smt/Predicates.h"
#include "smt/detail/SMTOp.h"

namespace orvex::smt::detail {

/// What follows from having `Count` operands.
template <unsigned Count>
struct Arity;

// The primary template has no definition, so a count other than one or two does not compile.
template <>
struct Arity<1> {
  template <class Result, template <class> class... Rest>
  using Traits = Term<Result, OpTrait::OneOperand, Rest..., InferTypeOpInterface::Trait>;
  using Shapes = Inferring<Value>;
  template <class Self>
  using Names = Input<Self>;
};

// `Inferring<Value, Value>` gives three overloads here: two values alone, or preceded by a `Type`
// or by a `TypeRange`.
template <>
struct Arity<2> {
  template <class Result, template <class> class... Rest>
  using Traits = Term<Result, OpTrait::NOperands<2>::Impl, Rest..., InferTypeOpInterface::Trait>;
  using Shapes = Inferring<Value, Value>;
  template <class Self>
  using Names = LhsRhs<Self>;
};

/// A term whose `Count` operands and result have one type, a `Sort`. The text gives that type
/// unless the sort has no parameters.
///
///     %r = smt.int.sub %a, %b
///     %r = smt.bv.add %a, %b : !smt.bv<32>
template <class ConcreteOp, FixedString Name, unsigned Count, class Sort,
          const TypeConstraint& IsSort, template <class> class... Rest>
class UniformOp
    : public SMTOp<ConcreteOp, Name, typename Arity<Count>::template Traits<Sort, Rest...>,
                   typename Arity<Count>::Shapes, Arity<Count>::template Names> {
  // True for a sort that uses the plain `TypeStorage`, such as `IntType`. `BitVectorType` has
  // storage of its own for the width, so it is false there.
  static constexpr bool kIsImplied = std::is_same_v<typename Sort::ImplType, TypeStorage>;

 public:
  using UniformOp::SMTOp::SMTOp;
  // Both operand slots are filled even if `Count` is 1, because the number of operands is checked
  // by the trait from `Arity` and not by this table.
  static constexpr Signature kSignature{{&IsSort, &IsSort}, &IsSort};

  // Takes the type of the first operand, so `%a : !smt.bv<32>` gives a 32-bit result. The second
  // operand is not consulted, and without operands the type is null.
  static Type inferResultType(ValueRange operands) requires(!kIsImplied) {
    return typeOf(operands, 0);
  }

  static ParseResult parse(OpAsmParser& parser, OperationState& state) {
    if constexpr (kIsImplied) {
      // One type serves twice, for the operands and for the result.
      Type type = Sort::get(parser.getContext());
      return parseUntyped(parser, state, Count, type, type);
    } else {
      return parseTyped(parser, state, Count);
    }
  }
  // Branches on the same flag as `parse`. The two must stay in step, or printed text could not be
  // read back.
  void print(OpAsmPrinter& printer) const {
    (kIsImplied ? printOperandsAndAttrs : printWithResultType)(printer, *this);
  }
};

/// A term with any number of operands, all of its own `Sort`.
///
///     %r = smt.and %a, %b, %c
template <class ConcreteOp, FixedString Name, class Sort, const TypeConstraint& AreSort,
          const TypeConstraint& IsSort, class Shapes, template <class> class... Rest>
class VariadicOp
    : public SMTOp<ConcreteOp, Name,
                   Term<Sort, OpTrait::VariadicOperands, Rest..., InferTypeOpInterface::Trait>,
                   typename Shapes::template With<Takes<Type, ValueRange>>, Inputs> {
 public:
  using VariadicOp::SMTOp::SMTOp;
  // `AreSort` covers the whole operand list from a single slot and so has to be a variadic
  // constraint, while `IsSort` describes the one result.
  static constexpr Signature kSignature{{&AreSort}, &IsSort};

  static ParseResult parse(OpAsmParser& parser, OperationState& state) {
    // Needs a sort that can be made from a context alone; `BitVectorType`, whose `get` also wants
    // a width, would not compile here.
    Type type = Sort::get(parser.getContext());
    return parseUntyped(parser, state, kAnyNumber, type, type);
  }
  void print(OpAsmPrinter& printer) const { printOperandsAndAttrs(printer, *this); }
};

/// The properties of a comparison.
template <class Attr>
struct ComparisonProperties {
  Attr pred;
  // Any attribute type other than `IntPredicateAttr` gets the bit-vector rule, so a third kind of
  // predicate needs another case here.
  static constexpr Property kList[] = {Property::of<&ComparisonProperties::pred>(
      "pred", std::is_same_v<Attr, IntPredicateAttr> ? kIntPredicateAttr : kBVCmpPredicateAttr,
      kRequired)};

  // `addArgument` calls this when a builder is given the bare enumerator, so both groups of
  // overloads end up storing the same attribute.
  static Attr wrap(OrvexContext* context, typename Attr::Predicate value) {
    return Attr::get(context, value);
  }
  typename Attr::Predicate getPred() const { return pred.getValue(); }
};

/// A comparison of two operands under a predicate, which the text gives first.
template <class ConcreteOp, FixedString Name, class Attr, template <class> class... Rest>
class ComparisonOp : public SMTOp<ConcreteOp, Name,
                                  TermWithProperties<BoolType, OpTrait::NOperands<2>::Impl, Rest...,
                                                     InferTypeOpInterface::Trait>,
                                  Builders<Inferring<Attr, Value, Value>,
                                           Inferring<typename Attr::Predicate, Value, Value>>,
                                  LhsRhs, ComparisonProperties<Attr>> {
  using Predicate = typename Attr::Predicate;

 public:
  using ComparisonOp::SMTOp::SMTOp;

  Predicate getPred() const { return this->getProperties().getPred(); }
  // Can be const because it changes the operation's properties record and not this handle.
  void setPred(Predicate value) const {
    this->getProperties().pred = Attr::get(this->getContext(), value);
  }

 protected:
  static ParseResult parsePred(OpAsmParser& parser, OperationState& state) {
    std::optional<size_t> index;
    if (parsePredicate(parser, Attr::kKeywords, index)) return failure();
    // The position in `kKeywords` is the enumerator's value, so index 2 becomes `Predicate(2)`;
    // the table must keep the order of the enumeration. If `index` is empty the property stays
    // unset and parsing still succeeds.
    if (index) addArgument<ConcreteOp>(state, Predicate(*index));
    return success();
  }
  OpAsmPrinter& printPred(OpAsmPrinter& printer) const {
    // The kind is tested before `getPred` reads the handle. If the test fails nothing is written,
    // so an operation without a valid predicate can still be printed.
    return isa<Attr>(this->getProperties().pred)
               ? printer << ' ' << Attr::kKeywords[size_t(getPred())]
               : printer;
  }
};

}  // namespace orvex::smt::detail
