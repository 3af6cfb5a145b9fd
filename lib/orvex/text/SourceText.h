#pragma once

#include "orvex/ir/AsmParser.h"

namespace orvex::text {

/// The text that is being read: turns positions into lines and columns, and quotes it in errors.
class SourceText {
 public:
  /// `file` is any location in the file that the text stands for.
  SourceText(StringRef text, Location file) : text_(text), file_(file) {}

  /// Fast for positions in rising order.
  Location locate(SourceLoc position);
  /// Gives the error and its notes their excerpts, where they lie in this text.
  void quote(Diagnostic& diagnostic) const;

 private:
  struct Cursor {
    size_t offset = 0;
    size_t lineStart = 0;
    unsigned line = 1;
  };

  StringRef text_;
  Location file_;
  Cursor cursor_;
};

}  // namespace orvex::text
