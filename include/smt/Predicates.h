#pragma once

#include "orvex/ir/BuiltinAttributes.h"

namespace orvex::smt {

/// How `smt.bv.cmp` compares: signed or unsigned; less, less or equal, greater, greater or equal.
enum class BVCmpPredicate : uint64_t { slt, sle, sgt, sge, ult, ule, ugt, uge };

/// How `smt.int.cmp` compares.
enum class IntPredicate : uint64_t { lt, le, gt, ge };

/// The keyword; empty for a value out of range.
StringRef stringifyBVCmpPredicate(BVCmpPredicate predicate);
std::optional<BVCmpPredicate> symbolizeBVCmpPredicate(StringRef keyword);
std::optional<BVCmpPredicate> symbolizeBVCmpPredicate(uint64_t number);

StringRef stringifyIntPredicate(IntPredicate predicate);
std::optional<IntPredicate> symbolizeIntPredicate(StringRef keyword);
std::optional<IntPredicate> symbolizeIntPredicate(uint64_t number);

namespace detail {

/// A view of the `i64` attributes whose value is the index of one of `Concrete::kKeywords`.
template <class Concrete, class Enum>
class PredicateAttr : public IntegerAttr {
 public:
  using IntegerAttr::IntegerAttr;
  using Predicate = Enum;

  /// Does not check the range; verification does.
  static Concrete get(OrvexContext* context, Predicate predicate) {
    return Concrete(IntegerAttr::get(IntegerType::get(context, 64), int64_t(predicate)).getImpl());
  }
  static bool classof(Attribute attr) {
    auto integer = dyn_cast<IntegerAttr>(attr);
    return integer && integer.getType().isSignlessInteger(64) &&
           integer.getValue().getZExtValue() < std::size(Concrete::kKeywords);
  }

  Predicate getValue() const { return Predicate(IntegerAttr::getValue().getZExtValue()); }
};

}  // namespace detail

/// A `BVCmpPredicate` as an attribute.
class BVCmpPredicateAttr : public detail::PredicateAttr<BVCmpPredicateAttr, BVCmpPredicate> {
 public:
  using PredicateAttr::PredicateAttr;
  static constexpr StringRef kKeywords[] = {"slt", "sle", "sgt", "sge", "ult", "ule", "ugt", "uge"};
};

/// An `IntPredicate` as an attribute.
class IntPredicateAttr : public detail::PredicateAttr<IntPredicateAttr, IntPredicate> {
 public:
  using PredicateAttr::PredicateAttr;
  static constexpr StringRef kKeywords[] = {"lt", "le", "gt", "ge"};
};

}  // namespace orvex::smt
