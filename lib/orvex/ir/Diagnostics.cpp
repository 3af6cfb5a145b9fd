/*
 * Carries an error from where it is raised to where it is shown. The message is gathered in an
 * InFlightDiagnostic, whose destructor delivers it: first to the scopes of the current thread,
 * from the innermost outwards, then to the context's handler, or to stderr without one.
 */
#include "orvex/ir/Diagnostics.h"

#include "ContextImpl.h"

namespace orvex {

// One chain per thread, so a scope doesn't see errors raised on other threads.
static thread_local DiagnosticScope* innermostScope = nullptr;

Diagnostic& Diagnostic::attachNote(std::optional<Location> at) {
  return notes.emplace_back(at.value_or(location));
}

raw_ostream& operator<<(raw_ostream& os, const Diagnostic& error) {
  os << error.location << ": error: " << error.message << '\n' << error.excerpt;
  for (const Diagnostic& note : error.notes)
    os << note.location << ": note: " << note.message << '\n' << note.excerpt;
  return os;
}

InFlightDiagnostic::InFlightDiagnostic(Location loc) : error_(std::make_unique<Diagnostic>(loc)) {}

InFlightDiagnostic::~InFlightDiagnostic() {
  // An empty diagnostic has nothing to deliver.
  if (!error_) return;
  for (DiagnosticScope* scope = innermostScope; scope; scope = scope->outer_) {
    scope->sawError_ = true;
    // A filter that returns false ends the delivery: outer scopes neither see the error nor set
    // sawError_. It may also change the error, as the one in readTable does.
    if (scope->filter_ && !scope->filter_(*error_)) return;
  }
  OrvexContext::Impl& context = error_->location.getContext()->getImpl();
  // Held during the output too, so that errors from several threads don't mix.
  std::lock_guard lock(context.handlerMutex);
  if (context.handler) {
    context.handler(*error_);
  } else {
    dorun::raw_file_ostream os(stderr);
    os << *error_;
  }
}

InFlightDiagnostic& InFlightDiagnostic::attachNote(std::optional<Location> at,
                                                   const Twine& message) {
  if (error_) error_->attachNote(at) << message.str();
  return *this;
}

InFlightDiagnostic emitError(Location loc, const Twine& message) {
  return InFlightDiagnostic(loc) << message.str();
}

InFlightDiagnostic emitOptionalError(EmitErrorFn emitError) {
  // Without a callback the result is empty and reports nothing, so callers can add to it without a
  // test of their own.
  return emitError ? emitError() : InFlightDiagnostic();
}

InFlightDiagnostic emitOptionalError(std::optional<Location> loc) {
  return loc ? InFlightDiagnostic(*loc) : InFlightDiagnostic();
}

DiagnosticScope::DiagnosticScope(Filter filter)
    : filter_(filter), outer_(std::exchange(innermostScope, this)) {}

// Scopes must end in the reverse order of their creation and on the same thread, or the chain
// breaks.
DiagnosticScope::~DiagnosticScope() { innermostScope = outer_; }

}  // namespace orvex
