#pragma once

// What an operation's declaration can ask of its operands, results, attributes and regions.

#include "orvex/ir/Operation.h"

namespace orvex::smt::detail {

/// A rule for the type of one operand or result or, if variadic, of all that remain.
struct TypeConstraint {
  /// `kind` is "operand" or "result".
  LogicalResult (*check)(Operation* op, Type type, StringRef kind, unsigned index);
  bool isVariadic = false;
};

extern const TypeConstraint kBool, kInt, kBitVector, kArray, kFunction, kAnyValue, kNonFunction;
extern const TypeConstraint kBools, kInts, kNonFunctions, kNonTokens, kNonSMTs;

/// A rule for an attribute; null always passes.
struct AttrConstraint {
  LogicalResult (*check)(Attribute attr, StringRef name, EmitErrorFn emitError);
};

extern const AttrConstraint kUnitAttr, kBoolAttr, kStringAttr, kStringArrayAttr, kAnyIntegerAttr,
    kI32Attr, kNonNegativeI32Attr, kBitVectorAttr, kBVCmpPredicateAttr, kIntPredicateAttr;

/// The rules for the operands and results of an operation, whose number its traits check.
struct Signature {
  const TypeConstraint* operands[3] = {};
  const TypeConstraint* results = nullptr;

  LogicalResult verify(Operation* op) const;
  /// The start and length of a group of operands, when there are `count` operands in all.
  std::pair<unsigned, unsigned> getOperandGroup(unsigned group, unsigned count) const;
};

/// Each region must hold one block. The last of `names` also serves all further regions.
LogicalResult verifyRegionBlocks(Operation* op, ArrayRef<StringRef> names);

/// Fails unless a type that follows from another operand's or the result's `matches` it.
LogicalResult verifyDerivedType(Operation* op, bool matches);

}  // namespace orvex::smt::detail
