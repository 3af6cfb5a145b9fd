#pragma once

// Interfaces: questions that can be put to an operation without knowing its class. `dyn_cast` an
// operation to one to ask them. Effects and speculation are in SideEffects.h.

#include "orvex/ir/Op.h"

namespace orvex {

/// The base of an interface; see `detail::InterfaceMap` for what `Interface` must have.
template <class Interface>
class OpInterface : public OpState {
 public:
  using OpState::OpState;

  static bool classof(Operation* op) { return op->getName().getInterface<Interface>(); }

 protected:
  const auto& table() const {
    return *getOperation()->getName().template getInterface<Interface>();
  }
};

/// Reads and writes the properties of an operation as bytecode.
class BytecodeOpInterface : public OpInterface<BytecodeOpInterface> {
 public:
  using OpInterface::OpInterface;

  struct Concept {
    LogicalResult (*readProperties)(DialectBytecodeReader&, OperationState&);
    void (*writeProperties)(Operation*, DialectBytecodeWriter&);
  };
  template <class Op>
  static constexpr Concept kModel{
      &Op::readProperties,
      [](Operation* op, DialectBytecodeWriter& writer) { Op(op).writeProperties(writer); }};
  template <class Op>
  struct Trait {
    using Interface = BytecodeOpInterface;
  };

  void writeProperties(DialectBytecodeWriter& writer) const {
    table().writeProperties(*this, writer);
  }
};

using OpAsmSetValueNameFn = function_ref<void(Value, StringRef)>;
using OpAsmSetBlockNameFn = function_ref<void(Block*, StringRef)>;

/// Suggests names for the printed form.
class OpAsmOpInterface : public OpInterface<OpAsmOpInterface> {
 public:
  using OpInterface::OpInterface;

  struct Concept {
    void (*getAsmResultNames)(Operation*, OpAsmSetValueNameFn);
    void (*getAsmBlockArgumentNames)(Operation*, Region&, OpAsmSetValueNameFn);
    void (*getAsmBlockNames)(Operation*, OpAsmSetBlockNameFn);
    StringRef (*getDefaultDialect)();  // Empty for the builtin one.
  };
  template <class Op>
  static constexpr Concept kModel{
      // An operation without results, as one that does not verify may be, has nothing to name.
      [](Operation* op, OpAsmSetValueNameFn setName) {
        if (op->getNumResults()) Op(op).getAsmResultNames(setName);
      },
      [](Operation* op, Region& region, OpAsmSetValueNameFn setName) {
        Op(op).getAsmBlockArgumentNames(region, setName);
      },
      [](Operation* op, OpAsmSetBlockNameFn setName) { Op(op).getAsmBlockNames(setName); },
      &Op::getDefaultDialect};
  template <class Op>
  struct Trait {
    using Interface = OpAsmOpInterface;
    void getAsmResultNames(OpAsmSetValueNameFn) const {}
    void getAsmBlockArgumentNames(Region&, OpAsmSetValueNameFn) const {}
    void getAsmBlockNames(OpAsmSetBlockNameFn) const {}
    static StringRef getDefaultDialect() { return ""; }
  };

  void getAsmResultNames(OpAsmSetValueNameFn setName) const {
    table().getAsmResultNames(*this, setName);
  }
};

/// The dialect whose prefix the operations directly inside a `holder` may leave out.
StringRef getDefaultDialect(OperationName holder);

/// Derives the result types of an operation from what it is made of.
using InferReturnTypesFn = LogicalResult (*)(OrvexContext*, std::optional<Location>, ValueRange,
                                             DictionaryAttr, PropertyRef, RegionRange,
                                             SmallVectorImpl<Type>&);

namespace detail {

/// Fails unless the lists are equal, and says so at `loc` if there is one.
LogicalResult checkInferredTypes(StringRef opName, std::optional<Location> loc,
                                 const TypeRange& inferred, const TypeRange& stated);
/// Compares the result types of `op` with those that it infers.
LogicalResult verifyInferredResultTypes(Operation* op);
[[noreturn]] void reportFatalInferReturnTypesError(OperationState& state);

}  // namespace detail

/// Infers result types. Its functions need no operation: reach them through
/// `OperationName::getInterface` or through the operation's class.
class InferTypeOpInterface : public OpInterface<InferTypeOpInterface> {
 public:
  using OpInterface::OpInterface;

  struct Concept {
    InferReturnTypesFn inferReturnTypes;
    InferReturnTypesFn refineReturnTypes;
    bool (*isCompatibleReturnTypes)(TypeRange, TypeRange);
  };
  template <class Op>
  static constexpr Concept kModel{&Op::inferReturnTypes, &Op::refineReturnTypes,
                                  &Op::isCompatibleReturnTypes};
  template <class Op>
  struct Trait {
    using Interface = InferTypeOpInterface;

    /// Succeeds if `stated` is what would be inferred.
    static LogicalResult refineReturnTypes(OrvexContext* context, std::optional<Location> loc,
                                           ValueRange operands, DictionaryAttr attributes,
                                           PropertyRef properties, RegionRange regions,
                                           SmallVectorImpl<Type>& stated) {
      SmallVector<Type, 4> types;
      if (failed(
              Op::inferReturnTypes(context, loc, operands, attributes, properties, regions, types)))
        return failure();
      return detail::checkInferredTypes(Op::getOperationName(), loc, types, stated);
    }
    static bool isCompatibleReturnTypes(TypeRange a, TypeRange b) { return a == b; }
    static LogicalResult verifyRegionTrait(Operation* op) {
      return detail::verifyInferredResultTypes(op);
    }
  };
};

/// Where control goes inside an operation: into a region or, if that is null, back out.
struct RegionSuccessor {
  Region* region = nullptr;
};

/// Where control comes from: the terminator of a region or, if that is null, outside.
struct RegionBranchPoint {
  Operation* terminator = nullptr;
};

/// Says how control passes between the regions of an operation.
class RegionBranchOpInterface : public OpInterface<RegionBranchOpInterface> {
 public:
  using OpInterface::OpInterface;

  struct Concept {
    void (*getSuccessorRegions)(Operation*, RegionBranchPoint, SmallVectorImpl<RegionSuccessor>&);
  };
  template <class Op>
  static constexpr Concept kModel{
      [](Operation* op, RegionBranchPoint from, SmallVectorImpl<RegionSuccessor>& successors) {
        Op(op).getSuccessorRegions(from, successors);
      }};
  template <class Op>
  struct Trait {
    using Interface = RegionBranchOpInterface;
  };

  void getSuccessorRegions(RegionBranchPoint from,
                           SmallVectorImpl<RegionSuccessor>& successors) const {
    table().getSuccessorRegions(*this, from, successors);
  }
};

/// Says where a terminator passes control, and with which values.
class RegionBranchTerminatorOpInterface : public OpInterface<RegionBranchTerminatorOpInterface> {
 public:
  using OpInterface::OpInterface;

  struct Concept {
    MutableOperandRange (*getMutableSuccessorOperands)(Operation*, RegionSuccessor);
    void (*getSuccessorRegions)(Operation*, ArrayRef<Attribute>, SmallVectorImpl<RegionSuccessor>&);
  };
  template <class Op>
  static constexpr Concept kModel{
      [](Operation* op, RegionSuccessor to) { return Op(op).getMutableSuccessorOperands(to); },
      [](Operation* op, ArrayRef<Attribute> operands,
         SmallVectorImpl<RegionSuccessor>& successors) {
        Op(op).getSuccessorRegions(operands, successors);
      }};
  template <class Op>
  struct Trait {
    using Interface = RegionBranchTerminatorOpInterface;

    /// Asks the parent; there are none if it cannot answer.
    void getSuccessorRegions(ArrayRef<Attribute>,
                             SmallVectorImpl<RegionSuccessor>& successors) const {
      Operation* op = static_cast<const Op&>(*this);
      if (auto parent = dyn_cast<RegionBranchOpInterface>(op->getParentOp()))
        parent.getSuccessorRegions({op}, successors);
    }
  };

  MutableOperandRange getMutableSuccessorOperands(RegionSuccessor to) const {
    return table().getMutableSuccessorOperands(*this, to);
  }
  void getSuccessorRegions(ArrayRef<Attribute> operands,
                           SmallVectorImpl<RegionSuccessor>& successors) const {
    table().getSuccessorRegions(*this, operands, successors);
  }
};

}  // namespace orvex
