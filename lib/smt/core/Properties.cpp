/*
 * Works on an operation's properties through a list of descriptors that give the name, kind,
 * constraint and presence rule of a property. The methods reach the stored attribute through
 * valueOf, so the same kind of loop serves dictionaries, hashing, bytecode and checking. A null
 * attribute stands for an unset property. Conversion from a dictionary tests the kind alone, while
 * verify applies the constraint and reports missing required values.
 */
#include "smt/detail/Properties.h"

namespace orvex::smt::detail {

// An unknown name gives nullopt, whereas a known but unset property gives a null Attribute inside
// the optional.
std::optional<Attribute> PropertyAccess::get(StringRef name) const {
  for (const Property& property : list_)
    if (property.name == name) return valueOf(property);
  return std::nullopt;
}

// A value of the wrong kind clears the property rather than being reported; an unknown name
// changes nothing.
void PropertyAccess::set(StringRef name, Attribute value) {
  for (const Property& property : list_)
    if (property.name == name)
      valueOf(property) = property.kind.contains(value) ? value : Attribute();
}

void PropertyAccess::appendTo(NamedAttrList& attrs) const {
  for (const Property& property : list_)
    if (Attribute value = valueOf(property)) attrs.append(property.name, value);
}

// With nothing set the result is a null attribute, not an empty dictionary.
Attribute PropertyAccess::toDictionary(OrvexContext* context) const {
  NamedAttrList attrs;
  appendTo(attrs);
  return attrs.empty() ? Attribute() : attrs.getDictionary(context);
}

// Stores values as it goes, so a failure on a later entry leaves the earlier properties already
// changed.
LogicalResult PropertyAccess::convert(Attribute attr, bool isStrict, EmitErrorFn emitError) {
  auto dictionary = dyn_cast<DictionaryAttr>(attr);
  if (!dictionary)
    return emitOptionalError(emitError) << "expected DictionaryAttr to set properties";
  for (const Property& property : list_) {
    Attribute value = dictionary.get(property.name);
    if (!value && isStrict && property.presence == kRequired)
      return emitOptionalError(emitError) << "expected key entry for " << property.name
                                          << " in DictionaryAttr to set Properties.";
    // A missing entry keeps the value the property had before.
    if (!value) continue;
    if (!property.kind.contains(value))
      return emitOptionalError(emitError)
             << "Invalid attribute `" << property.name << "` in property conversion: " << value;
    valueOf(property) = value;
  }
  return success();
}

LogicalResult PropertyAccess::fromDictionary(Attribute attr, EmitErrorFn emitError) {
  return convert(attr, /*isStrict=*/false, emitError);
}

// The second pass finds extra keys: get yields nullopt just for names outside the list, so a known
// key passes whatever its value.
LogicalResult PropertyAccess::fromDictionaryStrictly(Attribute attr, EmitErrorFn emitError) {
  if (failed(convert(attr, /*isStrict=*/true, emitError))) return failure();
  for (NamedAttribute entry : cast<DictionaryAttr>(attr))
    if (StringRef key = entry.getName().getValue(); !get(key))
      return emitOptionalError(emitError)
             << "unknown key '" << key << "' when parsing properties dictionary";
  return success();
}

// Combines the same values that equals compares, in list order, so equal properties hash alike.
hash_code PropertyAccess::hash() const {
  hash_code hash = dorun::hash_combine();
  for (const Property& property : list_) hash = dorun::hash_combine(hash, valueOf(property));
  return hash;
}

bool PropertyAccess::equals(PropertyAccess other) const {
  for (const Property& property : list_)
    if (valueOf(property) != other.valueOf(property)) return false;
  return true;
}

// Reads by position, without names, so the list order and each presence must match those used by
// write.
LogicalResult PropertyAccess::read(DialectBytecodeReader& reader) {
  for (const Property& property : list_)
    if (failed(
            reader.readAttribute(valueOf(property), property.kind, property.presence == kOptional)))
      return failure();
  return success();
}

void PropertyAccess::write(DialectBytecodeWriter& writer) const {
  for (const Property& property : list_) {
    if (property.presence == kRequired) {
      writer.writeAttribute(valueOf(property));
    } else {
      writer.writeOptionalAttribute(valueOf(property));
    }
  }
}

// An absent entry reaches the constraint as null and passes there, so required attributes are not
// enforced here.
LogicalResult PropertyAccess::verifyEntries(const NamedAttrList& attrs,
                                            EmitErrorFn emitError) const {
  for (const Property& property : list_)
    if (failed(property.constraint->check(attrs.get(property.name), property.name, emitError)))
      return failure();
  return success();
}

LogicalResult PropertyAccess::verify(EmitErrorFn emitError, bool trustKinds) const {
  // Last to first: a quantifier's weight is reported before its names.
  for (auto property = list_.rbegin(); property != list_.rend(); ++property) {
    Attribute value = valueOf(*property);
    // Tested before the constraint, which lets null through.
    if (!value && property->presence == kRequired)
      return emitError() << "requires attribute '" << property->name << "'";
    if (trustKinds && !property->kind.contains(value)) continue;
    if (failed(property->constraint->check(value, property->name, emitError))) return failure();
  }
  return success();
}

LogicalResult PropertyAccess::verify(Operation* op) const {
  return verify([&] { return op->emitOpError(); }, /*trustKinds=*/false);
}

LogicalResult PropertyAccess::verify(StringRef opName, Location loc) const {
  return verify([&] { return emitError(loc) << '\'' << opName << "' op "; }, /*trustKinds=*/true);
}

IntegerAttr toI32Attr(OrvexContext* context, unsigned value) {
  return IntegerAttr::get(IntegerType::get(context, 32), value);
}

// A flag is stored by its presence: false becomes a null attribute, which appendTo leaves out.
UnitAttr toFlagAttr(OrvexContext* context, bool value) {
  return value ? UnitAttr::get(context) : UnitAttr();
}

}  // namespace orvex::smt::detail
