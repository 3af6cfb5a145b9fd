/*
 * Maps operation names to the records that hold their behaviour, and defines the default hooks of
 * those records. The context owns the records: registered ones are kept by TypeID with a second
 * table by name, and other names get an UnregisteredModel on first use. The constructor, get and
 * resolve differ in what they do when no registered record is found. A dialect may add interfaces
 * and printing for operations whose own record has none.
 */
#include "orvex/ir/OperationName.h"

#include "ContextImpl.h"
#include "orvex/ir/AsmPrinter.h"

namespace orvex {
namespace {

/// The record of an operation that no dialect defines. Its properties are any dictionary.
class UnregisteredModel final : public OperationName::Impl {
 public:
  // The ID names the type that really lies in the storage, a single Attribute.
  explicit UnregisteredModel(StringAttr name) : Impl(name) {
    propertiesID = TypeID::get<Attribute>();
  }

  int getOpPropertyByteSize() override { return sizeof(Attribute); }
  void initProperties(OperationName, PropertyRef storage, PropertyRef init) override {
    // The storage is raw memory, so the attribute is constructed in place; without an initial
    // value it starts as null.
    new (&of(storage)) Attribute(init.as<Attribute>() ? of(init) : Attribute());
  }
  LogicalResult setPropertiesFromAttr(OperationName, PropertyRef record, Attribute attr,
                                      EmitErrorFn emitError) override {
    auto dictionary = dyn_cast<DictionaryAttr>(attr);
    if (!dictionary) return emitOptionalError(emitError) << "properties must be a dictionary";
    // An empty dictionary is stored as null, so that it compares and hashes the same as properties
    // that were not given.
    of(record) = dictionary.empty() ? Attribute() : attr;
    return success();
  }
  Attribute getPropertiesAsAttr(PropertyRef record) override { return of(record); }
  void copyProperties(PropertyRef to, PropertyRef from) override { of(to) = of(from); }
  bool compareProperties(PropertyRef a, PropertyRef b) override { return of(a) == of(b); }
  hash_code hashProperties(PropertyRef record) override { return dorun::hash_value(of(record)); }

 private:
  static Attribute& of(PropertyRef record) { return *record.as<Attribute>(); }
};

}  // namespace

// Looks among the registered names first and otherwise finds or makes the record for an
// unregistered one. This does not load a dialect; resolve does that.
OperationName::OperationName(StringRef name, OrvexContext* context)
    : impl_(context->getImpl().operationsByName.lookup(name)) {
  if (impl_) return;
  auto attr = StringAttr::get(context, name);
  std::lock_guard lock(context->getImpl().namesMutex);
  // The key is the interned text, which does not depend on the caller's string. Repeated requests
  // for a name find the entry and share its record.
  auto [entry, isNew] = context->getImpl().unregisteredOperations.insert(attr.getValue());
  if (isNew) entry->value = std::make_unique<UnregisteredModel>(attr);
  impl_ = entry->value.get();
}

OperationName OperationName::get(TypeID typeID, StringRef name, OrvexContext* context) {
  auto* entry = context->getImpl().operations.find(typeID);
  // If the type is not registered, the name decides, and that may still lead to a registered
  // record or create an unregistered one.
  return entry ? OperationName(entry->value.get()) : OperationName(name, context);
}

// A known name is answered without loading anything. Otherwise the dialect named by the text
// before the first dot is loaded, "a" for "a.b.c", and the name is tried again. If unregistered
// operations are allowed, the constructor makes that second attempt itself and falls back on an
// unregistered record; if not, a name still unknown gives nullopt.
std::optional<OperationName> OperationName::resolve(StringRef name, OrvexContext* context) {
  if (auto registered = RegisteredOperationName::lookup(name, context)) return registered;
  context->getOrLoadDialect(name.substr(0, name.find('.')));
  if (context->allowsUnregisteredOperations()) return OperationName(name, context);
  return RegisteredOperationName::lookup(name, context);
}

Dialect* OperationName::getDialect() const {
  // An unregistered operation has no dialect in its record, so its dialect is looked up through
  // the name and may be null.
  return isRegistered() ? impl_->dialect : impl_->name.getReferencedDialect();
}

const void* OperationName::getInterface(TypeID interface) const {
  // The operation's own table wins over what its dialect offers; null means that neither has the
  // interface.
  if (const void* table = impl_->interfaces.lookup(interface)) return table;
  Dialect* dialect = getDialect();
  return dialect ? dialect->getRegisteredInterfaceForOp(interface, *this) : nullptr;
}

OperationName::Impl::Impl(StringRef name, Dialect* dialect, TypeID typeID,
                          detail::InterfaceMap interfaces)
    : name(StringAttr::get(dialect->getContext(), name)),
      context(dialect->getContext()),
      dialect(dialect),
      typeID(typeID),
      interfaces(std::move(interfaces)) {}

OperationName::Impl::Impl(StringAttr unregisteredName)
    : name(unregisteredName), context(name.getContext()) {}

LogicalResult OperationName::Impl::foldHook(Operation*, ArrayRef<Attribute>,
                                            SmallVectorImpl<OpFoldResult>&) {
  // Failure here means that nothing was folded, not that an error occurred.
  return failure();
}

void OperationName::Impl::printAssembly(Operation* op, OpAsmPrinter& printer, StringRef) {
  Dialect* owner = op->getDialect();
  // decltype does not evaluate its operand, so without a dialect this is merely an empty printer
  // of the right type.
  auto print = owner ? owner->getOperationPrinter(op) : decltype(owner->getOperationPrinter(op))();
  if (!print) return printer.printGenericOp(op);
  // The name is written here, so a dialect's printer starts with what follows it. The generic form
  // above writes the whole operation instead.
  printer << op->getName();
  print(op, printer);
}

LogicalResult OperationName::Impl::setPropertiesFromAttr(OperationName, PropertyRef, Attribute,
                                                         EmitErrorFn emitError) {
  // The default refuses whatever attribute it gets, an empty dictionary included.
  return emitOptionalError(emitError) << "this operation has empty properties";
}

Attribute OperationName::Impl::getPropertiesAsAttr(Operation* op) {
  return getPropertiesAsAttr(op->getPropertiesStorage());
}

void RegisteredOperationName::insert(std::unique_ptr<Impl> given,
                                     ArrayRef<StringRef> attributeNames) {
  // Kept as a plain pointer because `given` is moved into the table below.
  Impl* record = given.get();
  OrvexContext::Impl& context = record->context->getImpl();
  for (StringRef name : attributeNames)
    record->attributeNames.push_back(StringAttr::get(record->context, name));
  // The first record for a TypeID stays. The early return also avoids touching the rejected
  // record, which may be destroyed by then.
  if (!context.operations.insert(record->typeID, std::move(given)).second) return;
  // Borrows both the name's text and the record, which the table by TypeID owns.
  context.operationsByName.insert(record->name.getValue(), record);
  context.registeredNames.push_back(record->name.getValue());
}

std::optional<RegisteredOperationName> RegisteredOperationName::lookup(StringRef name,
                                                                       OrvexContext* context) {
  Impl* record = context->getImpl().operationsByName.lookup(name);
  return record ? std::optional(RegisteredOperationName(record)) : std::nullopt;
}

}  // namespace orvex
