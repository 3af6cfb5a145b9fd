#pragma once

#include "dorun/StringRef.h"

namespace dorun {

/// Success or failure. Whoever fails has already said why.
class [[nodiscard]] LogicalResult {
 public:
  constexpr explicit LogicalResult(bool succeeded) : succeeded_(succeeded) {}
  constexpr bool succeeded() const { return succeeded_; }
  constexpr bool failed() const { return !succeeded_; }

 private:
  bool succeeded_;
};

constexpr LogicalResult success(bool isSuccess = true) { return LogicalResult(isSuccess); }
constexpr LogicalResult failure(bool isFailure = true) { return LogicalResult(!isFailure); }
constexpr bool succeeded(LogicalResult result) { return result.succeeded(); }
constexpr bool failed(LogicalResult result) { return result.failed(); }

/// A result that is true on failure, so that the steps of a parser chain with `||`.
class [[nodiscard]] ParseResult : public LogicalResult {
 public:
  constexpr ParseResult(LogicalResult result) : LogicalResult(result) {}
  constexpr explicit operator bool() const { return failed(); }
};

/// Ends the process with `message`. For broken preconditions, never for bad input.
[[noreturn]] void report_fatal_error(const Twine& message);

}  // namespace dorun
