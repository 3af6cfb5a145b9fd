#pragma once

// The base of every operation class. One declaration gives it a name, traits, builders, operand
// names and a properties record, and the class gets all members that follow from these.

#include <array>

#include "orvex/ir/SideEffects.h"
#include "orvex/ir/Traits.h"
#include "smt/Types.h"
#include "smt/detail/Adaptors.h"
#include "smt/detail/Builders.h"
#include "smt/detail/FixedString.h"
#include "smt/detail/OperandNames.h"
#include "smt/detail/Syntax.h"

namespace orvex::smt::detail {

/// A list of traits, in the order of their checks.
template <template <class> class... Traits>
struct TraitList {
  template <class ConcreteOp>
  using Base = Op<ConcreteOp, Traits...>;
  static constexpr bool kInfers =
      (std::is_same_v<Traits<void>*, InferTypeOpInterface::Trait<void>*> || ...);
};

/// The traits of a command: no regions and no results.
template <template <class> class... Rest>
using Command =
    TraitList<OpTrait::ZeroRegions, OpTrait::ZeroResults, OpTrait::ZeroSuccessors, Rest...>;

/// The traits of an operation with no regions and one result.
template <class Result, template <class> class Arity, template <class> class... Rest>
using Expression = TraitList<OpTrait::ZeroRegions, OpTrait::OneResult,
                             OpTrait::OneTypedResult<Result>::template Impl,
                             OpTrait::ZeroSuccessors, Arity, OpTrait::OpInvariants, Rest...>;

/// The traits of a term: an expression without effects.
template <class Result, template <class> class Arity, template <class> class... Rest>
using Term =
    Expression<Result, Arity, ConditionallySpeculatable::Trait,
               OpTrait::AlwaysSpeculatableImplTrait, MemoryEffectOpInterface::Trait, Rest...>;

/// The traits of a term that has properties.
template <class Result, template <class> class Arity, template <class> class... Rest>
using TermWithProperties =
    Expression<Result, Arity, BytecodeOpInterface::Trait, ConditionallySpeculatable::Trait,
               OpTrait::AlwaysSpeculatableImplTrait, MemoryEffectOpInterface::Trait, Rest...>;

/// The builders `Shapes` and the generic ones.
template <class Shapes, class Properties, bool Infers>
using WithGeneric =
    typename std::conditional_t<Infers,
                                typename Shapes::template With<GenericInferring<Properties>>,
                                Shapes>::template With<Generic<Properties, TypeRange>>;

/// `ConcreteOp` adds `kSignature`, `parse` and `print`, and where it needs them:
/// - `kRegionNames`, for the regions that it has;
/// - `verifyTypes()`, for rules that relate its types, and `verify()` and `verifyRegions()`;
/// - `inferResultType(operands)`, null on failure, unless its result has a type without parameters;
/// - `buildCustom`, `fold`, `populateDefaultProperties` and the members of its interfaces.
template <class ConcreteOp, FixedString Name, class Traits, class Shapes,
          template <class> class Names = NoOperands, class Record = EmptyProperties>
class SMTOp : public Traits::template Base<ConcreteOp>,
              public WithGeneric<Shapes, Record, Traits::kInfers>::template For<ConcreteOp>,
              public Names<ConcreteOp> {
 public:
  using Properties = Record;
  using Adaptor = detail::Adaptor<ConcreteOp>;
  using FoldAdaptor = GenericAdaptor<ConcreteOp, ArrayRef<Attribute>>;
  template <class Self>
  using OperandNames = Names<Self>;

  static constexpr bool kInfers = Traits::kInfers;
  static constexpr bool kHasProperties = !std::is_same_v<Record, EmptyProperties>;
  static constexpr std::array<StringRef, 0> kRegionNames{};

  SMTOp() = default;
  explicit SMTOp(Operation* op) : Traits::template Base<ConcreteOp>(op) {}

  static constexpr StringRef getOperationName() { return Name; }

  OperandRange getOperands() const { return this->getOperation()->getOperands(); }
  Value getOperand(unsigned index) const { return getOperands()[index]; }
  ResultRange getResults() const { return this->getOperation()->getResults(); }
  /// The start and length of a group of operands, and of results.
  std::pair<unsigned, unsigned> getODSOperandIndexAndLength(unsigned group) const {
    return ConcreteOp::kSignature.getOperandGroup(group, getOperands().size());
  }
  std::pair<unsigned, unsigned> getODSResultIndexAndLength(unsigned group) const {
    return {group * getResults().size(), getResults().size()};
  }

  // Properties

  Properties& getProperties() const {
    return *this->getOperation()->getPropertiesStorage().template as<Properties>();
  }
  static ArrayRef<StringRef> getAttributeNames() {
    if constexpr (kHasProperties) return kPropertyNames<Properties>;
    return {};
  }
  static std::optional<Attribute> getInherentAttr(OrvexContext*, const Properties& record,
                                                  StringRef name) {
    return PropertyAccess(record).get(name);
  }
  static void setInherentAttr(Properties& record, StringRef name, Attribute value) {
    PropertyAccess(record).set(name, value);
  }
  static void populateInherentAttrs(OrvexContext*, const Properties& record, NamedAttrList& attrs) {
    PropertyAccess(record).appendTo(attrs);
  }
  static LogicalResult verifyInherentAttrs(OperationName, NamedAttrList& attrs,
                                           EmitErrorFn emitError) {
    return PropertyAccess(Properties()).verifyEntries(attrs, emitError);
  }
  static LogicalResult setPropertiesFromAttr(Properties& record, Attribute attr,
                                             EmitErrorFn emitError) {
    return PropertyAccess(record).fromDictionary(attr, emitError);
  }
  static Attribute getPropertiesAsAttr(OrvexContext* context, const Properties& record) {
    return PropertyAccess(record).toDictionary(context);
  }
  static hash_code computePropertiesHash(const Properties& record) {
    return PropertyAccess(record).hash();
  }
  static LogicalResult readProperties(DialectBytecodeReader& reader,
                                      OperationState& state) requires kHasProperties {
    return PropertyAccess(state.getOrAddProperties<Properties>()).read(reader);
  }
  void writeProperties(DialectBytecodeWriter& writer) const requires kHasProperties {
    PropertyAccess(getProperties()).write(writer);
  }

  // Inference and verification

  /// Makes `types` one entry long, even if it then fails.
  static LogicalResult inferReturnTypes([[maybe_unused]] OrvexContext* context,
                                        std::optional<Location>,
                                        [[maybe_unused]] ValueRange operands, DictionaryAttr,
                                        PropertyRef, RegionRange,
                                        SmallVectorImpl<Type>& types) requires kInfers {
    Type type;
    if constexpr (requires { ConcreteOp::inferResultType(operands); }) {
      type = ConcreteOp::inferResultType(operands);
    } else {
      type = decltype(ConcreteOp().getType())::get(context);
    }
    types.resize(1);
    if (type) types[0] = type;
    return success(bool(type));
  }

  LogicalResult verifyInvariantsImpl() const {
    Operation* op = this->getOperation();
    if constexpr (kHasProperties)
      if (failed(PropertyAccess(getProperties()).verify(op))) return failure();
    if (failed(ConcreteOp::kSignature.verify(op))) return failure();
    if constexpr (!ConcreteOp::kRegionNames.empty())
      if (failed(verifyRegionBlocks(op, ConcreteOp::kRegionNames))) return failure();
    if constexpr (requires { &ConcreteOp::verifyTypes; }) return ConcreteOp(op).verifyTypes();
    return success();
  }
  /// The checks of the class itself, without those of its traits.
  LogicalResult verifyInvariants() const {
    if (failed(verifyInvariantsImpl())) return failure();
    if constexpr (requires { &ConcreteOp::verify; })
      return ConcreteOp(this->getOperation()).verify();
    return success();
  }
};

/// For the classes that also offer the strict conversion from a dictionary.
template <class Properties = EmptyProperties>
struct ParsedProperties {
  static LogicalResult setPropertiesFromParsedAttr(Properties& record, Attribute attr,
                                                   EmitErrorFn emitError) {
    return PropertyAccess(record).fromDictionaryStrictly(attr, emitError);
  }
};

}  // namespace orvex::smt::detail
