/*
 * Stores a source position as three numbers, the first of which points into a table of file names
 * kept by the context.
 */
#include "orvex/ir/Location.h"

#include "ContextImpl.h"

namespace orvex {

Location Location::get(OrvexContext* context, StringRef filename, unsigned line, unsigned column) {
  // The table is keyed by the interned characters, because the caller's string may be gone later.
  StringRef name = StringAttr::get(context, filename).getValue();
  OrvexContext::Impl& impl = context->getImpl();
  std::lock_guard lock(impl.namesMutex);
  // Stored one higher than the index, so the first file gets 1; getFilename subtracts it again.
  uint32_t index = impl.filenames.indexOf(impl.filenames.insert(name).first);
  return {context, {index + 1, line, column}};
}

StringRef Location::getFilename() const {
  if (isUnknown()) return {};
  OrvexContext::Impl& impl = context_->getImpl();
  std::lock_guard lock(impl.namesMutex);
  return impl.filenames[position_.file - 1].key;
}

raw_ostream& operator<<(raw_ostream& os, Location loc) {
  if (loc.isUnknown()) return os << "<unknown>";
  if (loc.getLine() == 0) return os << loc.getFilename() << ": offset " << loc.getColumn();
  return os << loc.getFilename() << ':' << loc.getLine() << ':' << loc.getColumn();
}

}  // namespace orvex
