/*
 * Buffers output to a C file, writing the buffer before any text that overflows it.
 */
#include "dorun/Streams.h"

namespace dorun {

raw_file_ostream::raw_file_ostream(std::FILE* file) : file_(file), buffer_(64 << 10) {
  next_ = buffer_.begin();
  end_ = buffer_.end();
}

void raw_file_ostream::overflow(StringRef text) {
  std::fwrite(buffer_.data(), 1, next_ - buffer_.begin(), file_);
  std::fwrite(text.data(), 1, text.size(), file_);
  next_ = buffer_.begin();
}

LogicalResult raw_file_ostream::flush() {
  // Failed writes go unnoticed until here, where `ferror` still remembers them.
  overflow("");
  return failure(std::fflush(file_) != 0 || std::ferror(file_));
}

}  // namespace dorun
