#pragma once

#include <cstdint>
#include <type_traits>

#include "dorun/ArrayRef.h"
#include "dorun/StringRef.h"

namespace dorun {

/// Equal keys have equal codes within one process; no code may be stored.
using hash_code = uint64_t;

namespace detail {

constexpr hash_code mix(uint64_t bits) {
  bits = (bits ^ bits >> 32) * 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 29) * 0xd6e8feb86659fd93;
  return bits ^ bits >> 32;
}

/// Its address, which differs from run to run, seeds every hash, so that a file cannot be written
/// to make its keys collide.
[[gnu::visibility("default")]] inline constexpr char kHashSeed = 0;

}  // namespace detail

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
inline hash_code hash_value(T value) {
  return detail::mix((uint64_t)value + (uintptr_t)&detail::kHashSeed);
}

hash_code hash_value(StringRef text);

/// A handle hashes by identity.
template <class Handle>
requires requires(Handle handle) { handle.getImpl(); }
hash_code hash_value(const Handle& handle) { return hash_value(handle.getImpl()); }

template <class T>
hash_code hash_value(ArrayRef<T> elements);

/// Joins the `hash_value` of each argument, in order.
template <class... Ts>
hash_code hash_combine(const Ts&... values) {
  hash_code hash = 0;
  ((hash = detail::mix(hash * 31 + hash_value(values))), ...);
  return hash;
}

template <class Iterator>
hash_code hash_combine_range(Iterator first, Iterator last) {
  hash_code hash = 0;
  for (; first != last; ++first) hash = detail::mix(hash * 31 + hash_value(*first));
  return hash;
}

template <class T>
hash_code hash_value(ArrayRef<T> elements) {
  return hash_combine_range(elements.begin(), elements.end());
}

}  // namespace dorun
