#pragma once

#include "dorun/StringRef.h"

namespace orvex::smt::detail {

/// A string literal as a template argument.
template <size_t Size>
struct FixedString {
  constexpr FixedString(const char (&literal)[Size]) {
    for (size_t i = 0; i < Size; ++i) text[i] = literal[i];
  }
  constexpr operator dorun::StringRef() const { return {text, Size - 1}; }

  char text[Size] = {};
};

}  // namespace orvex::smt::detail
