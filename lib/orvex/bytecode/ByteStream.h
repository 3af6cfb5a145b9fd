#pragma once

#include <limits>

#include "orvex/ir/Diagnostics.h"

namespace orvex::bytecode {

/// Reads numbers and strings from bytes that are not trusted, and reports errors by their offset.
class ByteStream {
 public:
  /// `file` is any location in the file that the bytes stand for.
  ByteStream(StringRef bytes, Location file) : bytes_(bytes), file_(file) {}

  size_t getOffset() const { return offset_; }
  bool atEnd() const { return offset_ == bytes_.size(); }
  Location locate(size_t offset) const { return file_.at(0, offset); }
  /// An error at the start of what was read last.
  InFlightDiagnostic emitError(const Twine& message = {}) const {
    return orvex::emitError(locate(lastOffset_), message);
  }

  ParseResult readBytes(size_t count, StringRef& bytes) {
    lastOffset_ = offset_;
    if (count > bytes_.size() - offset_) return emitError("unexpected end of file");
    bytes = bytes_.substr(offset_, count);
    offset_ += count;
    return success();
  }

  /// Seven bits to a byte, low bits first; the top bit says that more follow.
  template <class Unsigned>
  ParseResult readNumber(Unsigned& number) {
    lastOffset_ = offset_;
    number = 0;
    for (int shift = 0; !atEnd(); shift += 7) {
      uint8_t byte = bytes_[offset_++];
      Unsigned bits = byte & 0x7f;
      if (shift >= std::numeric_limits<Unsigned>::digits || bits << shift >> shift != bits)
        return emitError("number is too large");
      number |= bits << shift;
      if (byte < 0x80) return success();
    }
    return emitError("unexpected end of file");
  }

  /// A count and that many elements. Nothing is reserved for the count, which may be a lie.
  ParseResult readList(auto readElement) {
    size_t count;
    if (readNumber(count)) return failure();
    if (count > bytes_.size() - offset_)
      return emitError() << "count " << count << " reaches past the end of the file";
    while (count--)
      if (failed(readElement())) return failure();
    return success();
  }

  ParseResult readText(StringRef& text) {
    size_t size;
    return failure(readNumber(size) || readBytes(size, text));
  }

  /// A number below `bound`.
  ParseResult readIndex(size_t bound, StringRef what, size_t& index) {
    if (readNumber(index)) return failure();
    return index < bound ? success()
                         : emitError() << what << " index " << index << " is out of range";
  }

 private:
  StringRef bytes_;
  Location file_;
  size_t offset_ = 0;
  size_t lastOffset_ = 0;
};

}  // namespace orvex::bytecode
