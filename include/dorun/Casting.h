#pragma once

// Casts between handles. A handle class has a static `classof`, which says whether a handle of its
// base belongs to it, and is constructed from what `getImpl()` of that base returns.

#include <cassert>
#include <type_traits>

#include "dorun/StringRef.h"

namespace dorun {

/// Whether `from` is one of `To`. A null handle is none.
template <class... To, class From>
bool isa(const From& from) {
  return from && (To::classof(from) || ...);
}

/// `from` as a `To`, which it must be.
template <class To, class From>
To cast(const From& from) {
  assert(isa<To>(from));
  if constexpr (std::is_pointer_v<From>) {
    return To(from);
  } else {
    return To(from.getImpl());
  }
}

/// `from` as a `To`, or a null handle.
template <class To, class From>
To dyn_cast(const From& from) {
  return isa<To>(from) ? cast<To>(from) : To();
}

namespace detail {

/// The argument `T` in the compiler's spelling of a function: "f() [with T = name; ...]".
constexpr StringRef templateArgument(StringRef function) {
  function.remove_prefix(function.find("T = ") + 4);
  return function.substr(0, function.find_first_of(";]"));
}

}  // namespace detail

/// The qualified name of a class or of a class template.
template <class T>
constexpr StringRef getTypeName() {
  return detail::templateArgument(__PRETTY_FUNCTION__);
}
template <template <class> class T>
constexpr StringRef getTypeName() {
  return detail::templateArgument(__PRETTY_FUNCTION__);
}

}  // namespace dorun
