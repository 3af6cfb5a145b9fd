/*
 * Checks operations against type, attribute and region constraints. A predicate and its message
 * are template arguments of checkType or checkAttr, so each pairing becomes a function of its own,
 * which a named constant then wraps. Signature::verify takes an operation's operands and results
 * through such type constraints, while getOperandGroup maps an entry of the signature to a range
 * of operands. Both rely on a variadic entry coming last. A check that fails reports its error and
 * returns failure, so callers stop at the first one.
 */
#include "smt/detail/Constraints.h"

#include <algorithm>

#include "smt/BitVectorAttr.h"
#include "smt/Predicates.h"
#include "smt/detail/FixedString.h"

namespace orvex::smt::detail {
namespace {

[[gnu::cold]] LogicalResult emitTypeError(Operation* op, Type type, StringRef kind, unsigned index,
                                          StringRef summary) {
  return op->emitOpError() << kind << " #" << index << " must be " << summary << ", but got "
                           << type;
}

// Since Summary is a template argument, an instance has the same plain signature whatever its
// message, and so can initialise a TypeConstraint.
template <auto Accepts, FixedString Summary>
LogicalResult checkType(Operation* op, Type type, StringRef kind, unsigned index) {
  return Accepts(type) ? success() : emitTypeError(op, type, kind, index, Summary);
}

template <auto Accepts, FixedString Summary>
LogicalResult checkAttr(Attribute attr, StringRef name, EmitErrorFn emitError) {
  // A null attribute passes here, because presence is a separate matter: PropertyAccess::verify
  // reports missing required attributes itself.
  if (!attr || Accepts(attr)) return success();
  return emitOptionalError(emitError)
         << "attribute '" << name << "' failed to satisfy constraint: " << StringRef(Summary);
}

// Gives isa one plain signature per Kind, taking the root handle, so that it can serve as a
// template argument and as the predicate of all_of.
template <class Kind>
bool is(typename Kind::Root handle) {
  return isa<Kind>(handle);
}

bool isNonToken(Type type) { return !isa<TokenType>(type); }
bool isNonSMT(Type type) { return !isAnySMTValueType(type); }

// The isa test must come first, as cast requires the right kind. Signed and unsigned 32-bit types
// are turned down, as is a signless 64-bit one.
bool isI32(Attribute attr) {
  return isa<IntegerAttr>(attr) && cast<IntegerAttr>(attr).getType().isSignlessInteger(32);
}

// Of the 32-bit values, 0 and 7 pass and -1 fails; isI32 runs first and guards the cast.
bool isNonNegativeI32(Attribute attr) {
  return isI32(attr) && !cast<IntegerAttr>(attr).getValue().isNegative();
}

// An empty array passes, since all_of holds for no elements; one element of another kind fails the
// whole array.
bool isStringArray(Attribute attr) {
  return isa<ArrayAttr>(attr) &&
         std::ranges::all_of(cast<ArrayAttr>(attr).getValue(), is<StringAttr>);
}

// The summaries of the plain SMT types and of the bit-vector attribute are empty; callers match on
// the messages as they are.
// clang-format off
constexpr auto __orvex_ods_local_type_constraint_SMT1 = checkType<is<BoolType>, "variadic of ">;
constexpr auto __orvex_ods_local_type_constraint_SMT2 = checkType<is<BoolType>, "">;
constexpr auto __orvex_ods_local_type_constraint_SMT3 = checkType<is<SMTFuncType>, "">;
constexpr auto __orvex_ods_local_type_constraint_SMT4 =
    checkType<isAnyNonFuncSMTValueType, "variadic of any non-function SMT value type">;
constexpr auto __orvex_ods_local_type_constraint_SMT5 =
    checkType<isAnyNonFuncSMTValueType, "any non-function SMT value type">;
constexpr auto __orvex_ods_local_type_constraint_SMT6 =
    checkType<isAnySMTValueType, "any SMT value type">;
constexpr auto __orvex_ods_local_type_constraint_SMT7 = checkType<is<ArrayType>, "">;
constexpr auto __orvex_ods_local_type_constraint_SMT8 = checkType<is<BitVectorType>, "">;
constexpr auto __orvex_ods_local_type_constraint_SMT9 = checkType<is<IntType>, "">;
constexpr auto __orvex_ods_local_type_constraint_SMT10 =
    checkType<isNonToken, "variadic of any non-token type">;
constexpr auto __orvex_ods_local_type_constraint_SMT11 = checkType<is<IntType>, "variadic of ">;
constexpr auto __orvex_ods_local_type_constraint_SMT12 =
    checkType<isNonSMT, "variadic of any non-smt type">;

constexpr auto __orvex_ods_local_attr_constraint_SMT1 = checkAttr<is<UnitAttr>, "unit attribute">;
constexpr auto __orvex_ods_local_attr_constraint_SMT2 =
    checkAttr<is<BVCmpPredicateAttr>, "smt bit-vector comparison predicate">;
constexpr auto __orvex_ods_local_attr_constraint_SMT3 = checkAttr<is<BitVectorAttr>, "">;
constexpr auto __orvex_ods_local_attr_constraint_SMT4 = checkAttr<is<BoolAttr>, "bool attribute">;
constexpr auto __orvex_ods_local_attr_constraint_SMT5 =
    checkAttr<is<StringAttr>, "string attribute">;
constexpr auto __orvex_ods_local_attr_constraint_SMT6 =
    checkAttr<isI32, "32-bit signless integer attribute">;
constexpr auto __orvex_ods_local_attr_constraint_SMT7 =
    checkAttr<isStringArray, "string array attribute">;
constexpr auto __orvex_ods_local_attr_constraint_SMT8 =
    checkAttr<is<IntPredicateAttr>, "smt comparison predicate for integers">;
constexpr auto __orvex_ods_local_attr_constraint_SMT9 =
    checkAttr<is<IntegerAttr>, "arbitrary integer attribute">;
constexpr auto __orvex_ods_local_attr_constraint_SMT10 =
    checkAttr<isNonNegativeI32, "32-bit signless integer attribute whose value is non-negative">;
// clang-format on

LogicalResult __orvex_ods_local_region_constraint_SMT1(Operation* op, Region& region,
                                                       StringRef name, unsigned index) {
  if (region.size() == 1) return success();
  // The name appears just when there is one: index 0 and the name `body` give "region #0 ('body')
  // failed", an empty name gives "region #0 failed".
  return op->emitOpError() << "region #" << index
                           << (name.empty() ? " " : dorun::toString(" ('", name, "') "))
                           << "failed to verify constraint: region with 1 blocks";
}

}  // namespace

const TypeConstraint kBool{__orvex_ods_local_type_constraint_SMT2};
const TypeConstraint kInt{__orvex_ods_local_type_constraint_SMT9};
const TypeConstraint kBitVector{__orvex_ods_local_type_constraint_SMT8};
const TypeConstraint kArray{__orvex_ods_local_type_constraint_SMT7};
const TypeConstraint kFunction{__orvex_ods_local_type_constraint_SMT3};
const TypeConstraint kAnyValue{__orvex_ods_local_type_constraint_SMT6};
const TypeConstraint kNonFunction{__orvex_ods_local_type_constraint_SMT5};
const TypeConstraint kBools{__orvex_ods_local_type_constraint_SMT1, /*isVariadic=*/true};
const TypeConstraint kInts{__orvex_ods_local_type_constraint_SMT11, /*isVariadic=*/true};
const TypeConstraint kNonFunctions{__orvex_ods_local_type_constraint_SMT4, /*isVariadic=*/true};
const TypeConstraint kNonTokens{__orvex_ods_local_type_constraint_SMT10, /*isVariadic=*/true};
const TypeConstraint kNonSMTs{__orvex_ods_local_type_constraint_SMT12, /*isVariadic=*/true};

const AttrConstraint kUnitAttr{__orvex_ods_local_attr_constraint_SMT1};
const AttrConstraint kBoolAttr{__orvex_ods_local_attr_constraint_SMT4};
const AttrConstraint kStringAttr{__orvex_ods_local_attr_constraint_SMT5};
const AttrConstraint kStringArrayAttr{__orvex_ods_local_attr_constraint_SMT7};
const AttrConstraint kAnyIntegerAttr{__orvex_ods_local_attr_constraint_SMT9};
const AttrConstraint kI32Attr{__orvex_ods_local_attr_constraint_SMT6};
const AttrConstraint kNonNegativeI32Attr{__orvex_ods_local_attr_constraint_SMT10};
const AttrConstraint kBitVectorAttr{__orvex_ods_local_attr_constraint_SMT3};
const AttrConstraint kBVCmpPredicateAttr{__orvex_ods_local_attr_constraint_SMT2};
const AttrConstraint kIntPredicateAttr{__orvex_ods_local_attr_constraint_SMT8};

// Walks operands and entries in step. For the entries {kFunction, kNonFunctions} and three
// operands, operand 0 is checked as a function and operands 1 and 2 against kNonFunctions. The
// number of operands is not checked, so too few give no error.
LogicalResult Signature::verify(Operation* op) const {
  unsigned index = 0, group = 0;
  for (OpOperand& operand : op->getOpOperands()) {
    // The table ends at its full size or at the first null entry; operands beyond that are left
    // unchecked.
    if (group == std::size(operands) || !operands[group]) break;
    if (failed(operands[group]->check(op, operand.get().getType(), "operand", index++)))
      return failure();
    // A variadic entry is never left, so it takes all remaining operands, and an entry after it
    // would not be reached.
    if (!operands[group]->isVariadic) ++group;
  }
  // One constraint covers every result; a null one skips the loop.
  for (unsigned i = 0; results && i < op->getNumResults(); ++i)
    if (failed(results->check(op, op->getResult(i).getType(), "result", i))) return failure();
  return success();
}

// Returns the start and length of a group, given count operands in total. With a variadic entry at
// position 1 and four operands, group 0 is {0, 1} and group 1 is {1 + 0 * 3, 3}, thus {1, 3}. The
// subtraction is unsigned, so count must not be below the position of the variadic entry.
std::pair<unsigned, unsigned> Signature::getOperandGroup(unsigned group, unsigned count) const {
  for (unsigned single = 0; single <= group && single < std::size(operands) && operands[single];
       ++single)
    if (operands[single]->isVariadic)
      return {single + (group - single) * (count - single), count - single};
  return {group, 1};
}

LogicalResult verifyRegionBlocks(Operation* op, ArrayRef<StringRef> names) {
  for (unsigned i = 0; i < op->getNumRegions(); ++i) {
    // Regions past the end of the list reuse the last name, so one name can serve any number of
    // regions. The list must hold at least one name if the operation has regions.
    StringRef name = i < names.size() ? names[i] : names.back();
    if (failed(__orvex_ods_local_region_constraint_SMT1(op, op->getRegion(i), name, i)))
      return failure();
  }
  return success();
}

LogicalResult verifyDerivedType(Operation* op, bool matches) {
  return matches ? success() : op->emitOpError("failed to verify that summary");
}

}  // namespace orvex::smt::detail
