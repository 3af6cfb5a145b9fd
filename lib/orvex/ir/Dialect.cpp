/*
 * Keeps the records of types and attributes by TypeID in the context. Both kinds share one
 * template, and recordsOf picks the map for it.
 */
#include "ContextImpl.h"

namespace orvex {
namespace {

// The second argument only selects the overload, so an empty handle will do.
auto& recordsOf(OrvexContext* context, Type) { return context->getImpl().types; }
auto& recordsOf(OrvexContext* context, Attribute) { return context->getImpl().attributes; }

template <class Handle>
void addRecord(TypeID typeID, detail::AbstractRecord<Handle>&& given) {
  auto record = std::make_unique<detail::AbstractRecord<Handle>>(std::move(given));
  // Read before the record is moved into the map, which leaves the pointer null.
  OrvexContext* context = record->context;
  auto [entry, isNew] = recordsOf(context, Handle()).insert(typeID, std::move(record));
  // For a TypeID already known the first record stays, and its name isn't listed twice.
  if (isNew) context->getImpl().registeredNames.push_back(entry->value->name);
}

}  // namespace

void Dialect::addType(TypeID typeID, AbstractType&& record) {
  addRecord(typeID, std::move(record));
}

void Dialect::addAttribute(TypeID typeID, AbstractAttribute&& record) {
  addRecord(typeID, std::move(record));
}

template <class Handle>
auto detail::AbstractRecord<Handle>::lookup(TypeID typeID, OrvexContext* context)
    -> const AbstractRecord& {
  // The result of find isn't tested, so the type must have been registered before.
  return *recordsOf(context, Handle()).find(typeID)->value;
}

// The body of lookup is visible only here, so other files depend on these instantiations to link.
template struct detail::AbstractRecord<Type>;
template struct detail::AbstractRecord<Attribute>;

}  // namespace orvex
