#pragma once

#include <string>
#include <string_view>

namespace dorun {

/// A view of characters that someone else owns.
using StringRef = std::string_view;

/// A message joined from pieces with `+`. It copies them: use it on error paths only.
class Twine {
 public:
  Twine() = default;
  Twine(const char* text) : text_(text) {}
  Twine(StringRef text) : text_(text) {}
  Twine(std::string text) : text_(std::move(text)) {}

  const std::string& str() const { return text_; }
  friend Twine operator+(const Twine& left, const Twine& right) { return left.text_ + right.text_; }

 private:
  std::string text_;
};

}  // namespace dorun
