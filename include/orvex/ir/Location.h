#pragma once

#include <cstdint>

#include "orvex/ir/Support.h"

namespace orvex {

/// A place in a file, or no known place. A plain value: the context keeps only the file's name.
class Location {
 public:
  /// All that an operation stores of its location.
  struct Position {
    uint32_t file = 0;  // Numbered by the context; zero for no file.
    uint32_t line = 0;  // From 1; zero in a binary file, where `column` is the byte offset.
    uint32_t column = 0;
    bool operator==(const Position&) const = default;
  };

  Location(OrvexContext* context, Position position) : context_(context), position_(position) {}

  static Location getUnknown(OrvexContext* context) { return {context, {}}; }
  static Location get(OrvexContext* context, StringRef filename, unsigned line, unsigned column);
  /// Another place in the same file.
  Location at(unsigned line, unsigned column) const {
    return {context_, {position_.file, line, column}};
  }

  OrvexContext* getContext() const { return context_; }
  Position getPosition() const { return position_; }
  bool isUnknown() const { return position_.file == 0; }
  StringRef getFilename() const;
  unsigned getLine() const { return position_.line; }
  unsigned getColumn() const { return position_.column; }

  bool operator==(const Location&) const = default;

 private:
  OrvexContext* context_;
  Position position_;
};

/// Writes `file:line:column`, `file: offset N` or `<unknown>`.
raw_ostream& operator<<(raw_ostream& os, Location loc);

}  // namespace orvex
