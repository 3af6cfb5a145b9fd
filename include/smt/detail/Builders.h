#pragma once

// The `build` and `create` overloads of an operation, derived from a list of argument lists. What
// an argument means follows from its type:
//
//   Type, TypeRange            result types; without them an operation that can infers its own
//   Value, ValueRange          operands
//   ArrayRef<NamedAttribute>   attributes
//   const Properties&          the whole properties record
//   an attribute               the one property
//   anything else              the one property, after `Properties::wrap`
//
// The overloads are plain functions, so they take braced lists and an editor can show them.

#include "orvex/ir/Builders.h"
#include "orvex/ir/Interfaces.h"
#include "smt/detail/Properties.h"

namespace orvex::smt::detail {

using AttrList = ArrayRef<NamedAttribute>;

/// Appends the inferred result types, or ends the process. A generic builder infers from the
/// operands from `firstOperand` on, which are those that it was given.
void inferResultTypes(OperationState& state, InferReturnTypesFn infer, bool isGeneric,
                      size_t firstOperand);
/// Copies the inherent attributes of `state` into its `record`, or ends the process.
void convertAttributes(OperationState& state, PropertyAccess record);

template <class Op, class Arg>
void addArgument(OperationState& state, const Arg& arg) {
  using Properties = typename Op::Properties;
  if constexpr (std::is_convertible_v<Arg, TypeRange>) {
    state.addTypes(arg);
  } else if constexpr (std::is_same_v<Arg, Value>) {
    state.operands.push_back(arg);
  } else if constexpr (std::is_convertible_v<Arg, ValueRange>) {
    state.addOperands(arg);
  } else if constexpr (std::is_same_v<Arg, AttrList>) {
    state.addAttributes(arg);
  } else if constexpr (std::is_same_v<Arg, Properties>) {
    state.useProperties(arg);
  } else if constexpr (std::is_convertible_v<Arg, Attribute>) {
    const auto& [property] = Properties::kList;
    if (arg || property.presence == kRequired)
      property.in(&state.getOrAddProperties<Properties>()) = arg;
  } else {
    addArgument<Op>(state, Properties::wrap(state.getContext(), arg));
  }
}

template <class T, class... Args>
constexpr bool kTakes = (std::is_same_v<T, Args> || ...);

template <class Op, class... Args>
void buildFromArguments(OperationState& state, const Args&... args) {
  using Properties = typename Op::Properties;
  [[maybe_unused]] size_t firstOperand = state.operands.size(), firstAttr = state.attributes.size();
  (addArgument<Op>(state, args), ...);
  for (size_t i = 0; i < Op::kRegionNames.size(); ++i) state.addRegion();
  if constexpr (Op::kHasProperties && kTakes<AttrList, Args...> && !kTakes<Properties, Args...>) {
    if (state.attributes.size() > firstAttr)
      convertAttributes(state, state.getOrAddProperties<Properties>());
  }
  if constexpr (Op::kInfers && !kTakes<Type, Args...> && !kTakes<TypeRange, Args...>) {
    constexpr bool kIsGeneric =
        (std::is_convertible_v<Args, ValueRange> || ...) && !kTakes<Value, Args...>;
    inferResultTypes(state, Op::inferReturnTypes, kIsGeneric, firstOperand);
  }
}

/// Creates the operation at the insertion point. The handle is null if the dialect is not loaded;
/// the operation is then left to the block, or freed if there is none.
template <class Op>
Op buildAndCreate(OpBuilder& builder, Location loc, const auto&... args) {
  OperationState state(loc, OperationName::get<Op>(builder.getContext()));
  Op::build(builder, state, args...);
  Operation* op = builder.create(state);
  if (auto created = dyn_cast<Op>(op)) return created;
  if (!op->getBlock()) op->erase();
  return Op();
}

/// The two `create` forms of the `build` that takes `Args`.
template <class Op, class... Args>
struct Creates {
  static Op create(OpBuilder& builder, Location loc, Args... args) {
    return buildAndCreate<Op>(builder, loc, args...);
  }
  static Op create(ImplicitLocOpBuilder& builder, Args... args) {
    return create(builder, builder.getLoc(), args...);
  }
};

/// An overload that does what the types of `Args` say.
template <class... Args>
struct Takes {
  template <class Op>
  struct For : Creates<Op, Args...> {
    static void build(OpBuilder&, OperationState& state, Args... args) {
      buildFromArguments<Op>(state, args...);
    }
  };
};

/// An overload that the operation implements itself, as `buildCustom`.
template <class... Args>
struct Custom {
  template <class Op>
  struct For : Creates<Op, Args...> {
    static void build(OpBuilder& builder, OperationState& state, Args... args) {
      Op::buildCustom(builder, state, args...);
    }
  };
};

/// Several overloads, or lists of them, as one.
template <class... Shapes>
struct Builders {
  template <class... More>
  using With = Builders<Shapes..., More...>;

  template <class Op>
  struct For : Shapes::template For<Op>... {
    using Shapes::template For<Op>::build...;
    using Shapes::template For<Op>::create...;
  };
};

/// `Args` after a result type, and after a range of them.
template <class... Args>
using Typed = Builders<Takes<Type, Args...>, Takes<TypeRange, Args...>>;
/// Those, and `Args` alone.
template <class... Args>
using Inferring = Builders<Typed<Args...>, Takes<Args...>>;
/// For an operation without results.
template <class... Args>
using Resultless = Builders<Takes<Args...>, Takes<TypeRange, Args...>>;

/// Any operands and attributes after `Results`. With a record the attribute list cannot be left
/// out: `(types, operands, {})` would be ambiguous.
template <class Properties, class... Results>
using Generic = Builders<Takes<Results..., ValueRange>, Takes<Results..., ValueRange, AttrList>,
                         Takes<Results..., ValueRange, const Properties&, AttrList>>;

/// The same without result types. The last overload keeps `({x}, {})` from meaning two values.
template <class Properties>
using GenericInferring =
    Builders<Generic<Properties>, Takes<std::initializer_list<Value>, AttrList>>;

}  // namespace orvex::smt::detail
