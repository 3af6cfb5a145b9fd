/*
 * Prepares and checks the properties and attributes of an operation that is described but not yet
 * created.
 */
#include "orvex/ir/OperationState.h"

#include <algorithm>

namespace orvex {

PropertyRef OperationState::initProperties(PropertyRef init) {
  // The properties are built in a fixed buffer inside the state, so the record must not need more
  // room than that.
  assert(size_t(name->getOpPropertyByteSize()) <= sizeof properties_);
  propertiesID_ = name->propertiesID;
  name->initProperties(name, getRawProperties(), init);
  return getRawProperties();
}

LogicalResult OperationState::setPropertiesChecked(DictionaryAttr dictionary,
                                                   EmitErrorFn emitError) {
  auto emitOpError = [&] { return emitError() << '\'' << name << "' op "; };
  // The storage is initialised first, as the hook fills an existing record.
  if (failed(name->setPropertiesFromAttr(name, initProperties(), dictionary, emitOpError)))
    return failure();
  if (!name.isRegistered()) return success();
  // An unregistered operation accepts any keys, but for a registered one an unknown key is an
  // error instead of being silently dropped.
  for (NamedAttribute entry : dictionary)
    if (!std::ranges::count(name.getAttributeNames(), entry.getName()))
      return emitOpError() << "has no property " << entry.getName();
  return success();
}

LogicalResult OperationState::verifyInherentAttrs(EmitErrorFn emitError) {
  if (attributes.empty()) return success();
  auto emitOpError = [&] { return emitError() << '\'' << name << "' op "; };
  return name->verifyInherentAttrs(name, attributes, emitOpError);
}

}  // namespace orvex
