#pragma once

#include "smt/SolverOps.h"

namespace orvex::smt {

/// What a pattern yields: a copy of a term or a list of terms, so a callback can return a local.
struct PatternTerms : SmallVector<Value> {
  PatternTerms(std::initializer_list<Value> terms) : SmallVector(terms) {}
  PatternTerms(const std::convertible_to<Value> auto& term) : SmallVector{term} {}
  template <std::convertible_to<ValueRange> Terms>
  requires(!std::convertible_to<Terms, Value>) PatternTerms(const Terms& terms)
      : SmallVector(ValueRange(terms)) {}
};

/// Fill a quantifier's block, given the bound variables, and return what the block yields.
using QuantifierBodyFn = function_ref<Value(OpBuilder&, Location, ValueRange)>;
using QuantifierPatternFn = function_ref<PatternTerms(OpBuilder&, Location, ValueRange)>;

namespace detail {

struct QuantifierProperties {
  ArrayAttr boundVarNames;
  UnitAttr noPattern;
  IntegerAttr weight;
  static constexpr Property kList[] = {
      Property::of<&QuantifierProperties::boundVarNames>("boundVarNames", kStringArrayAttr,
                                                         kOptional),
      Property::of<&QuantifierProperties::noPattern>("noPattern", kUnitAttr, kOptional),
      Property::of<&QuantifierProperties::weight>("weight", kI32Attr, kOptional)};

  std::optional<ArrayAttr> getBoundVarNames() const {
    return boundVarNames ? std::optional(boundVarNames) : std::nullopt;
  }
  UnitAttr getNoPatternAttr() const { return noPattern; }
  bool getNoPattern() const { return bool(noPattern); }
  IntegerAttr getWeightAttr() const { return weight; }
  unsigned getWeight() const { return toUnsigned(weight); }
};

using BoundVarNames = std::optional<ArrayRef<StringRef>>;

QuantifierProperties makeQuantifierProperties(OrvexContext* context, BoundVarNames names,
                                              unsigned weight, bool noPattern);
void buildQuantifier(OpBuilder& builder, OperationState& state, TypeRange boundVarTypes,
                     QuantifierBodyFn bodyBuilder, QuantifierPatternFn patternBuilder);
ParseResult parseQuantifier(OpAsmParser& parser, OperationState& state,
                            QuantifierProperties& properties);
void printQuantifier(OpAsmPrinter& printer, Operation* op, const QuantifierProperties& properties);
LogicalResult verifyQuantifier(Operation* op, const QuantifierProperties& properties);
LogicalResult verifyQuantifierRegions(Operation* op, const QuantifierProperties& properties);

/// Binds the arguments of its body, which yields one Boolean. Each further region is a pattern over
/// the same variables: it yields terms for the solver to match, and holds only SMT operations that
/// bind nothing. Everything before the body is optional.
///
///     %r = smt.forall ["x"] no_pattern weight 2 attributes {tag} { ^bb0(%x: !smt.int): ... }
///     %r = smt.exists { ^bb0(%x: !smt.int): ... } patterns { ^bb0(%x: !smt.int): ... }, { ... }
template <class ConcreteOp, FixedString Name>
class QuantifierOp
    : public SMTOp<
          ConcreteOp, Name,
          TraitList<OpTrait::AtLeastNRegions<1>::Impl, OpTrait::OneResult,
                    OpTrait::OneTypedResult<BoolType>::Impl, OpTrait::ZeroSuccessors,
                    OpTrait::ZeroOperands, OpTrait::SingleBlock,
                    OpTrait::SingleBlockImplicitTerminator<YieldOp>::Impl, OpTrait::OpInvariants,
                    BytecodeOpInterface::Trait, ConditionallySpeculatable::Trait,
                    OpTrait::RecursivelySpeculatableImplTrait, OpTrait::HasRecursiveMemoryEffects,
                    InferTypeOpInterface::Trait>,
          Builders<>, NoOperands, RecordOf<ConcreteOp, QuantifierProperties>> {
 public:
  using QuantifierOp::SMTOp::SMTOp;
  using Properties = RecordOf<ConcreteOp, QuantifierProperties>;
  static constexpr Signature kSignature{{}, &kBool};
  static constexpr std::array<StringRef, 2> kRegionNames{"body", "patterns"};

  /// The only builder: it hides the generic ones. Write a list of names as `{{"x", "y"}}`.
  static void build(OpBuilder& builder, OperationState& state, TypeRange boundVarTypes,
                    QuantifierBodyFn bodyBuilder, BoundVarNames boundVarNames = std::nullopt,
                    QuantifierPatternFn patternBuilder = {}, unsigned weight = 0,
                    bool noPattern = false) {
    state.useProperties(Properties{
        makeQuantifierProperties(builder.getContext(), boundVarNames, weight, noPattern)});
    buildQuantifier(builder, state, boundVarTypes, bodyBuilder, patternBuilder);
  }
  static ConcreteOp create(OpBuilder& builder, Location loc, TypeRange boundVarTypes,
                           QuantifierBodyFn bodyBuilder, BoundVarNames boundVarNames = std::nullopt,
                           QuantifierPatternFn patternBuilder = {}, unsigned weight = 0,
                           bool noPattern = false) {
    return buildAndCreate<ConcreteOp>(builder, loc, boundVarTypes, bodyBuilder, boundVarNames,
                                      patternBuilder, weight, noPattern);
  }
  static ConcreteOp create(ImplicitLocOpBuilder& builder, TypeRange boundVarTypes,
                           QuantifierBodyFn bodyBuilder, BoundVarNames boundVarNames = std::nullopt,
                           QuantifierPatternFn patternBuilder = {}, unsigned weight = 0,
                           bool noPattern = false) {
    return create(builder, builder.getLoc(), boundVarTypes, bodyBuilder, boundVarNames,
                  patternBuilder, weight, noPattern);
  }

  Region& getBody() const { return this->getOperation()->getRegion(0); }
  MutableArrayRef<Region> getPatterns() const {
    return this->getOperation()->getRegions().subspan(1);
  }

  std::optional<ArrayAttr> getBoundVarNames() const {
    return this->getProperties().getBoundVarNames();
  }
  bool getNoPattern() const { return this->getProperties().getNoPattern(); }
  void setNoPattern(bool value) const {
    this->getProperties().noPattern = toFlagAttr(this->getContext(), value);
  }
  /// 0 if the weight was cleared.
  unsigned getWeight() const { return this->getProperties().getWeight(); }
  void setWeight(unsigned value) const {
    this->getProperties().weight = toI32Attr(this->getContext(), value);
  }
  static void populateDefaultProperties(OperationName name, Properties& properties) {
    if (!properties.weight) properties.weight = toI32Attr(name.getContext(), 0);
  }

  LogicalResult verify() const { return verifyQuantifier(*this, this->getProperties()); }
  LogicalResult verifyRegions() const {
    return verifyQuantifierRegions(*this, this->getProperties());
  }

  static ParseResult parse(OpAsmParser& parser, OperationState& state) {
    return parseQuantifier(parser, state, state.getOrAddProperties<Properties>());
  }
  void print(OpAsmPrinter& printer) const {
    printQuantifier(printer, *this, this->getProperties());
  }
};

}  // namespace detail

/// The body holds for all values of the bound variables.
class ForallOp : public detail::QuantifierOp<ForallOp, "smt.forall"> {
  using QuantifierOp::QuantifierOp;
};
ORVEX_SMT_ADAPTORS(ForallOp);

/// The body holds for some values of the bound variables.
class ExistsOp : public detail::QuantifierOp<ExistsOp, "smt.exists"> {
  using QuantifierOp::QuantifierOp;
};
ORVEX_SMT_ADAPTORS(ExistsOp);

}  // namespace orvex::smt
