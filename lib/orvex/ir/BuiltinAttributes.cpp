/*
 * Defines the builtin attributes as handles to uniqued storage. Each get brings its arguments into
 * a canonical form, then asks the uniquer, so equal content yields the same attribute. The
 * sub-element methods work in pairs: walkSubElements visits the parts in a fixed order, and
 * replaceSubElements rebuilds the attribute from new parts in that order.
 */
#include "orvex/ir/BuiltinAttributes.h"

#include <algorithm>

#include "orvex/ir/BuiltinDialect.h"
#include "orvex/ir/Uniquing.h"

namespace orvex {

// The types after the base are the key, and getParam<N> reads them by position, so reordering them
// means changing the getters. UnitAttr has no parameters and needs no struct here.
struct detail::IntegerAttrStorage : KeyedStorage<AttributeStorage, IntegerType, APInt> {};
struct detail::StringAttrStorage : KeyedStorage<AttributeStorage, StringRef> {};
struct detail::ArrayAttrStorage : KeyedStorage<AttributeStorage, ArrayRef<Attribute>> {};
struct detail::DictionaryAttrStorage : KeyedStorage<AttributeStorage, ArrayRef<NamedAttribute>> {};

void BuiltinDialect::registerAttributes() {
  addAttributes<UnitAttr, IntegerAttr, StringAttr, ArrayAttr, DictionaryAttr>();
  // Nearly every operation has the empty dictionary; as a singleton it is found without a lock.
  getContext()->getAttributeUniquer().registerSingletonImpl(
      TypeID::get<DictionaryAttr>(), [&](StorageUniquer::StorageAllocator& allocator) {
        return detail::AttributeUniquer::allocate<DictionaryAttr>(allocator, getContext());
      });
}

UnitAttr UnitAttr::get(OrvexContext* context) { return getUniqued(context); }

IntegerAttr IntegerAttr::get(Type type, APInt value) {
  // A mismatch ends the program, so a caller with unchecked input must test type and width first.
  auto integerType = dyn_cast<IntegerType>(type);
  if (!integerType || integerType.getWidth() != value.getBitWidth())
    dorun::report_fatal_error("an integer attribute needs an integer type of its value's width");
  return getUniqued(type.getContext(), integerType, std::move(value));
}

IntegerAttr IntegerAttr::get(Type type, int64_t value) {
  auto integerType = dyn_cast<IntegerType>(type);
  // Signless counts as signed here, which matters beyond 64 bits: -1 at 128 bits becomes all ones,
  // but for an unsigned type only the low 64 bits are set. A type that isn't an integer type is
  // left to the other overload to reject.
  bool isSigned = integerType && integerType.getSignedness() != IntegerType::Unsigned;
  return get(type, APInt(integerType ? integerType.getWidth() : 0, value, isSigned));
}

IntegerAttr IntegerAttr::get(OrvexContext* context, const APSInt& value) {
  // The result is signed or unsigned, never signless, because an APSInt always has a sign rule.
  auto signedness = value.isUnsigned() ? IntegerType::Unsigned : IntegerType::Signed;
  return get(IntegerType::get(context, value.getBitWidth(), signedness), value);
}

IntegerType IntegerAttr::getType() const { return getParam<0>(); }
const APInt& IntegerAttr::getValue() const { return getParam<1>(); }

IntegerAttr IntegerAttr::replaceSubElements(ArrayRef<Attribute>, ArrayRef<Type> types) const {
  // The new type must be an integer type of the same width, or get ends the program.
  return get(types[0], getValue());
}

BoolAttr BoolAttr::get(OrvexContext* context, bool value) {
  return cast<BoolAttr>(IntegerAttr::get(IntegerType::get(context, 1), value));
}

bool BoolAttr::classof(Attribute attr) {
  auto integer = dyn_cast<IntegerAttr>(attr);
  // A boolean has no storage of its own: it is an integer attribute of signless width 1, and
  // signed or unsigned ones don't qualify.
  return integer && integer.getType().isSignlessInteger(1);
}

// Compares with zero because the single set bit would read as -1 if taken as signed.
bool BoolAttr::getValue() const { return !cast<IntegerAttr>(*this).getValue().isZero(); }

StringAttr StringAttr::get(OrvexContext* context, StringRef value) {
  return getUniqued(context, value);
}

StringRef StringAttr::getValue() const { return getParam<0>(); }

Dialect* StringAttr::getReferencedDialect() const {
  // Looks for the dot only as far as a dialect name can reach, so a long string costs no full
  // scan. For foo.bar it looks up foo. No dot or a dialect that isn't loaded gives null.
  size_t dot = getValue().substr(0, kMaxDialectNameLength + 1).find('.');
  return dot == StringRef::npos ? nullptr
                                : getContext()->getLoadedDialect(getValue().substr(0, dot));
}

ArrayAttr ArrayAttr::get(OrvexContext* context, ArrayRef<Attribute> elements) {
  return getUniqued(context, elements);
}

ArrayRef<Attribute> ArrayAttr::getValue() const { return getParam<0>(); }

void ArrayAttr::walkSubElements(WalkAttrFn walkAttr, WalkTypeFn) const {
  for (Attribute element : *this) walkAttr(element);
}

ArrayAttr ArrayAttr::replaceSubElements(ArrayRef<Attribute> attrs, ArrayRef<Type>) const {
  // Takes just as many as the walk visited, so the given list may be longer.
  return get(getContext(), attrs.first(size()));
}

static StringRef nameOf(NamedAttribute entry) { return entry.getName().getValue(); }

DictionaryAttr DictionaryAttr::get(OrvexContext* context, ArrayRef<NamedAttribute> entries) {
  if (entries.empty()) return getUniqued(context);
  NamedAttrList sorted(entries), kept;
  // The sort must be stable: among entries of one name the last one given wins, and a null value
  // removes the name. So b=1, a=2, b=3 becomes a=2, b=3, and a further b=null leaves only a=2.
  if (!std::ranges::is_sorted(sorted, {}, nameOf)) std::ranges::stable_sort(sorted, {}, nameOf);
  for (NamedAttribute entry : sorted) {
    // Sorting has put equal names side by side, so looking at the last kept entry is enough.
    if (!kept.empty() && kept.back().getName() == entry.getName()) kept.pop_back();
    if (entry.getValue()) kept.push_back(entry);
  }
  // Entries may all have been removed. The call without a key then leads to the same empty
  // dictionary as above.
  return kept.empty() ? getUniqued(context) : getUniqued(context, ArrayRef<NamedAttribute>(kept));
}

ArrayRef<NamedAttribute> DictionaryAttr::getValue() const { return getParam<0>(); }

Attribute DictionaryAttr::get(StringRef key) const {
  // The binary search relies on the order by name that the other get establishes.
  auto entry = std::ranges::lower_bound(begin(), end(), key, {}, nameOf);
  return entry != end() && nameOf(*entry) == key ? entry->getValue() : Attribute();
}

void DictionaryAttr::walkSubElements(WalkAttrFn walkAttr, WalkTypeFn) const {
  for (NamedAttribute entry : *this) {
    walkAttr(entry.getName());
    walkAttr(entry.getValue());
  }
}

// Names sit at even and values at odd positions, as walked. A replaced name must still be a
// string, and since it may sort differently, the entries go through get again.
DictionaryAttr DictionaryAttr::replaceSubElements(ArrayRef<Attribute> attrs, ArrayRef<Type>) const {
  NamedAttrList entries;
  for (size_t i = 0; i < size(); ++i)
    entries.emplace_back(cast<StringAttr>(attrs[2 * i]), attrs[2 * i + 1]);
  return get(getContext(), entries);
}

Attribute NamedAttrList::get(StringRef name) const {
  // Searches from the back, so that a later entry overrides an earlier one, just as when the list
  // becomes a dictionary.
  for (size_t i = size(); i-- > 0;)
    if (nameOf((*this)[i]) == name) return (*this)[i].getValue();
  return {};
}

}  // namespace orvex
