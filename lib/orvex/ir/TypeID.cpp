/*
 * Gives types identified by name a TypeID that is the address of a stored string.
 */
#include "orvex/ir/TypeID.h"

#include <mutex>
#include <set>

namespace orvex::detail {

TypeID FallbackTypeIDResolver::registerImplicitTypeID(StringRef name) {
  static std::mutex mutex;
  static std::set<std::string> names;
  std::lock_guard lock(mutex);
  // Nodes of a std::set do not move, so the address stays valid, and a repeated name yields the
  // same one.
  return TypeID(&*names.emplace(name).first);
}

void InterfaceMap::insert(TypeID interface, const void* table) {
  entries_.emplace_back(interface, table);
}

}  // namespace orvex::detail
