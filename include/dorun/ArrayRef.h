#pragma once

#include <initializer_list>
#include <iterator>
#include <span>

namespace dorun {

template <class T>
using MutableArrayRef = std::span<T>;

/// An array, vector or span of `T`.
template <class Container, class T>
concept ArrayOf = requires(const Container& container) {
  requires std::is_same_v<std::remove_cvref_t<decltype(*std::data(container))>, T>;
};

/// A read-only span that a caller can also write as `{a, b}` or as one element.
template <class T>
class ArrayRef : public std::span<const T> {
 public:
  constexpr ArrayRef() = default;
  constexpr ArrayRef(const T* data, size_t size) : std::span<const T>(data, size) {}
  constexpr ArrayRef(const T& element) : ArrayRef(&element, 1) {}
  constexpr ArrayRef(std::initializer_list<T> list) : ArrayRef(list.begin(), list.size()) {}
  template <ArrayOf<T> Container>
  constexpr ArrayRef(const Container& container)
      : ArrayRef(std::data(container), std::size(container)) {}

  friend bool operator==(ArrayRef left, ArrayRef right) {
    if (left.size() != right.size()) return false;
    for (size_t i = 0; i < left.size(); ++i)
      if (left[i] != right[i]) return false;
    return true;
  }
};

}  // namespace dorun
