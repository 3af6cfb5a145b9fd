/*
 * Converts the two predicate enums to and from their keywords and numbers. A predicate's number is
 * its index in the attribute class's kKeywords, so the enum values must follow that table's order
 * from zero. The public functions just select the table.
 */
#include "smt/Predicates.h"

#include <algorithm>

namespace orvex::smt {
namespace {

template <class Attr>
std::optional<typename Attr::Predicate> symbolize(uint64_t number) {
  if (number >= std::size(Attr::kKeywords)) return std::nullopt;
  return typename Attr::Predicate(number);
}

template <class Attr>
std::optional<typename Attr::Predicate> symbolize(StringRef keyword) {
  // An unknown keyword makes find return the end, whose index equals the table size and so yields
  // nullopt.
  return symbolize<Attr>(std::ranges::find(Attr::kKeywords, keyword) - Attr::kKeywords);
}

template <class Attr>
StringRef stringify(typename Attr::Predicate predicate) {
  // A number outside the table gives an empty string instead of reading past the end.
  return symbolize<Attr>(uint64_t(predicate)) ? Attr::kKeywords[uint64_t(predicate)] : "";
}

}  // namespace

StringRef stringifyBVCmpPredicate(BVCmpPredicate predicate) {
  return stringify<BVCmpPredicateAttr>(predicate);
}
std::optional<BVCmpPredicate> symbolizeBVCmpPredicate(StringRef keyword) {
  return symbolize<BVCmpPredicateAttr>(keyword);
}
std::optional<BVCmpPredicate> symbolizeBVCmpPredicate(uint64_t number) {
  return symbolize<BVCmpPredicateAttr>(number);
}

StringRef stringifyIntPredicate(IntPredicate predicate) {
  return stringify<IntPredicateAttr>(predicate);
}
std::optional<IntPredicate> symbolizeIntPredicate(StringRef keyword) {
  return symbolize<IntPredicateAttr>(keyword);
}
std::optional<IntPredicate> symbolizeIntPredicate(uint64_t number) {
  return symbolize<IntPredicateAttr>(number);
}

}  // namespace orvex::smt
