#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvex/ir/Location.h"

namespace orvex {

/// An error, or a note on one.
struct Diagnostic {
  explicit Diagnostic(Location location) : location(location) {}

  /// Appends to the message whatever a `raw_ostream` can write.
  template <class T>
  Diagnostic& operator<<(const T& piece) {
    dorun::raw_string_ostream os(message);
    os << piece;
    return *this;
  }
  /// Adds a note, by default at the error's own location.
  Diagnostic& attachNote(std::optional<Location> at = std::nullopt);

  Location location;
  std::string message;
  /// The source line with a caret below it; known only while that source is being read.
  std::string excerpt;
  std::vector<Diagnostic> notes;
};

/// Writes `location: error: message` and the excerpt, then the notes likewise.
raw_ostream& operator<<(raw_ostream& os, const Diagnostic& error);

/// An error that is still being written; it is reported when it goes out of scope. It converts to
/// failure. An inactive one takes no text and reports nothing.
class InFlightDiagnostic {
 public:
  InFlightDiagnostic() = default;
  explicit InFlightDiagnostic(Location loc);
  InFlightDiagnostic(InFlightDiagnostic&&) = default;
  [[gnu::cold]] ~InFlightDiagnostic();

  // Out of line, so that error paths add little to the code and the stack frames around them.
  template <class T>
  [[gnu::cold, gnu::noinline]] InFlightDiagnostic& operator<<(const T& piece) & {
    if (error_) *error_ << piece;
    return *this;
  }
  template <class T>
  [[gnu::cold, gnu::noinline]] InFlightDiagnostic&& operator<<(const T& piece) && {
    return std::move(*this << piece);
  }
  InFlightDiagnostic& attachNote(std::optional<Location> at, const Twine& message);

  bool isActive() const { return error_ != nullptr; }
  operator ParseResult() const { return failure(); }

 private:
  std::unique_ptr<Diagnostic> error_;
};

InFlightDiagnostic emitError(Location loc, const Twine& message = {});

/// What `emitError` starts, or an inactive diagnostic if there is no such callback.
InFlightDiagnostic emitOptionalError(EmitErrorFn emitError);

/// An error at `loc`, or an inactive diagnostic if there is no location.
InFlightDiagnostic emitOptionalError(std::optional<Location> loc);

/// Sees the errors that this thread reports while it lives, ahead of outer scopes and of the
/// context's handler.
class DiagnosticScope {
 public:
  /// May change an error; returns whether to pass it on.
  using Filter = function_ref<bool(Diagnostic&)>;
  static constexpr auto kDropAll = [](Diagnostic&) { return false; };

  /// `filter` must outlive the scope.
  explicit DiagnosticScope(Filter filter = {});
  DiagnosticScope(const DiagnosticScope&) = delete;
  ~DiagnosticScope();

  bool sawError() const { return sawError_; }

 private:
  friend InFlightDiagnostic;

  Filter filter_;
  DiagnosticScope* outer_;
  bool sawError_ = false;
};

}  // namespace orvex
