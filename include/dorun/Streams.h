#pragma once

#include <charconv>
#include <concepts>
#include <cstdio>
#include <cstring>

#include "dorun/LogicalResult.h"
#include "dorun/SmallVector.h"
#include "dorun/StringRef.h"

namespace dorun {

/// An output stream of bytes, without locales or formatting state.
class raw_ostream {
 public:
  raw_ostream() = default;
  raw_ostream(const raw_ostream&) = delete;
  virtual ~raw_ostream() = default;

  raw_ostream& operator<<(StringRef text) {
    if (text.size() >= size_t(end_ - next_)) {
      overflow(text);
    } else if (!text.empty()) {
      std::memcpy(next_, text.data(), text.size());
      next_ += text.size();
    }
    return *this;
  }
  raw_ostream& operator<<(char character) { return *this << StringRef(&character, 1); }
  template <std::integral Integer>
  raw_ostream& operator<<(Integer number) {
    char digits[24];
    return *this << StringRef(digits, std::to_chars(digits, std::end(digits), number).ptr);
  }

 protected:
  /// Takes the text for which the buffer has no room; all text, if there is no buffer.
  virtual void overflow(StringRef text) = 0;

  char* next_ = nullptr;
  char* end_ = nullptr;
};

/// Appends to a container of characters at once.
template <class Container>
class AppendingStream final : public raw_ostream {
 public:
  explicit AppendingStream(Container& target) : target_(target) {}
  StringRef str() const { return {target_.data(), target_.size()}; }

 private:
  void overflow(StringRef text) override { target_.append(text); }

  Container& target_;
};

using raw_string_ostream = AppendingStream<std::string>;
using raw_svector_ostream = AppendingStream<SmallVectorImpl<char>>;

/// Writes to an open file through a buffer of its own.
class raw_file_ostream final : public raw_ostream {
 public:
  explicit raw_file_ostream(std::FILE* file);
  ~raw_file_ostream() override { (void)flush(); }

  /// Fails if this or any earlier write did.
  LogicalResult flush();

 private:
  void overflow(StringRef text) override;

  std::FILE* file_;
  SmallVector<char, 1> buffer_;
};

/// What `<<` writes for `pieces`.
template <class... Pieces>
std::string toString(const Pieces&... pieces) {
  std::string text;
  raw_string_ostream stream(text);
  (stream << ... << pieces);
  return text;
}

}  // namespace dorun
