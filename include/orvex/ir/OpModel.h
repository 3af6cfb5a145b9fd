/*
 * Adapts an operation class, known at compile time, to virtual functions that code can call
 * without knowing the class. Registration builds one model per class and hands it over together
 * with the class's attribute names. The model forwards each call to the class, by way of the
 * property hooks if the class has properties of its own. It keeps no state of any one operation:
 * the hooks work on the operation or the property storage passed to them.
 */
#pragma once

// The registration record of an operation class. Only the source file that registers a dialect's
// operations includes this.

#include "orvex/ir/Dialect.h"
#include "orvex/ir/Op.h"

namespace orvex {

namespace detail {

/// The hooks of an operation that has properties, forwarded to the static functions of its class.
template <class Op>
class PropertyHooks : public OperationName::Impl {
  using Record = typename Op::Properties;

 public:
  using Impl::getPropertiesAsAttr;
  using Impl::Impl;

  std::optional<Attribute> getInherentAttr(Operation* op, StringRef key) final {
    return Op::getInherentAttr(context, of(op), key);
  }
  void setInherentAttr(Operation* op, StringAttr key, Attribute value) final {
    Op::setInherentAttr(of(op), key.getValue(), value);
  }
  void populateInherentAttrs(Operation* op, NamedAttrList& attrs) final {
    Op::populateInherentAttrs(context, of(op), attrs);
  }
  LogicalResult verifyInherentAttrs(OperationName opName, NamedAttrList& attrs,
                                    EmitErrorFn emitError) final {
    return Op::verifyInherentAttrs(opName, attrs, emitError);
  }
  // The storage given to `initProperties` must have room for this many bytes, since a whole record
  // is constructed there.
  int getOpPropertyByteSize() final { return sizeof(Record); }
  void initProperties(OperationName opName, PropertyRef storage, PropertyRef init) final {
    // Placement new, as `storage` holds no record yet. A null `init` gives a value-initialized
    // record; otherwise `init` is copied and stays unchanged.
    new (&of(storage)) Record(init.as<Record>() ? of(init) : Record());
    // Runs after a copy too, so the class's function meets values that are already set.
    populateDefaultProperties(opName, storage);
  }
  void populateDefaultProperties([[maybe_unused]] OperationName opName,
                                 [[maybe_unused]] PropertyRef record) final {
    if constexpr (requires { &Op::populateDefaultProperties; })
      Op::populateDefaultProperties(opName, of(record));
  }
  LogicalResult setPropertiesFromAttr(OperationName, PropertyRef record, Attribute attr,
                                      EmitErrorFn emitError) final {
    return Op::setPropertiesFromAttr(of(record), attr, emitError);
  }
  Attribute getPropertiesAsAttr(PropertyRef record) final {
    return Op::getPropertiesAsAttr(context, of(record));
  }
  // Assigns rather than constructs, so `to` must already hold a record.
  void copyProperties(PropertyRef to, PropertyRef from) final { of(to) = of(from); }
  bool compareProperties(PropertyRef a, PropertyRef b) final { return of(a) == of(b); }
  hash_code hashProperties(PropertyRef record) final {
    return Op::computePropertiesHash(of(record));
  }

 private:
  // Unchecked: the reference must be non-null and point to storage for this very record type.
  static Record& of(PropertyRef record) { return *record.as<Record>(); }
  static Record& of(Operation* op) { return of(op->getPropertiesStorage()); }
};

// A class that declares no `Properties` inherits `EmptyProperties` and gets the plain base. One
// that declares its own must also supply the static functions that the hooks call.
template <class Op>
using ModelBase = std::conditional_t<std::is_same_v<typename Op::Properties, EmptyProperties>,
                                     OperationName::Impl, PropertyHooks<Op>>;

}  // namespace detail

template <class Op>
class RegisteredOperationName::Model final : public detail::ModelBase<Op> {
 public:
  explicit Model(Dialect* owner)
      : detail::ModelBase<Op>(Op::getOperationName(), owner, TypeID::get<Op>(),
                              Op::getInterfaceMap()) {
    this->propertiesID = TypeID::get<typename Op::Properties>();
  }

  LogicalResult foldHook(Operation* op, ArrayRef<Attribute> operands,
                         SmallVectorImpl<OpFoldResult>& results) override {
    // With the inherited hook, a `fold` that returns the operation's own first result succeeds and
    // leaves `results` empty; any other non-null result is appended, and null means failure.
    return Op::getFoldHookFn()(op, operands, results);
  }
  bool hasTrait(TypeID trait) override { return Op::getHasTraitFn()(trait); }
  ParseAssemblyFn getParseAssemblyFn() override {
    return [](OpAsmParser& parser, OperationState& state) { return Op::parse(parser, state); };
  }
  void printAssembly(Operation* op, OpAsmPrinter& printer, StringRef defaultDialect) override {
    // The name comes first, so `print` writes only what follows it.
    OpState::printOpName(op, printer, defaultDialect);
    Op(op).print(printer);
  }
  // Trait checks run in order and stop at the first failure, so the class's `verify` can rely on
  // them. `OpBase` bypasses any function of the same name in the class.
  LogicalResult verifyInvariants(Operation* op) override {
    return Op::OpBase::verifyInvariants(op);
  }
  LogicalResult verifyRegionInvariants(Operation* op) override {
    return Op::OpBase::verifyRegionInvariants(op);
  }
};

template <class Op>
void RegisteredOperationName::insert(Dialect& dialect) {
  insert(std::unique_ptr<Impl>(new Model<Op>(&dialect)), Op::getAttributeNames());
}

}  // namespace orvex
