/*
 * Collects diagnostics for the tests, turns IR into text or bytecode held in strings, and checks
 * that these forms read back. The round trip takes the module's custom and generic text as its
 * reference, parses or decodes each form into a fresh copy in the same context, and compares by
 * printing again. It stops at the first form that differs.
 */
#include "support/Support.h"

#include <fstream>
#include <sstream>

TestContext::TestContext() {
  getOrLoadDialect<SMTDialect>();
  // The handler captures `this`, so the context must stay at its address.
  setDiagnosticHandler([this](const Diagnostic& error) { errors.push_back(error); });
}

std::string TestContext::takeErrors() {
  std::string text;
  // The exchange empties `errors` before the loop, so the next call returns only newer messages.
  for (const Diagnostic& error : std::exchange(errors, {}))
    text += (text.empty() ? "" : "\n") + error.message;
  return text;
}

std::string print(Operation* op, PrintOptions options) {
  std::string text;
  dorun::raw_string_ostream os(text);
  printOperation(op, os, options);
  return text;
}

std::string toBytecode(ModuleOp module) {
  std::string bytes;
  dorun::raw_string_ostream os(bytes);
  (void)writeBytecode(module, os);
  return bytes;
}

std::string findRoundTripFault(ModuleOp module) {
  OrvexContext* context = module.getContext();
  std::string text = print(module), generic = print(module, {.generic = true});

  OwningOpRef copy = parseSource(text, context);
  if (!copy || print(*copy) != text) return "the text does not read back:\n" + text;
  copy = parseSource(generic, context);
  if (!copy || print(*copy) != text || print(*copy, {.generic = true}) != generic)
    return "the generic form does not read back:\n" + generic;
  copy = readBytecode(toBytecode(module), context);
  if (!copy || print(*copy, {.generic = true}) != generic)
    return "the bytecode does not read back:\n" + generic;
  return "";
}

std::string getSourcePath(StringRef path) { return dorun::toString(SOURCE_DIR, '/', path); }

std::string readSourceFile(StringRef path) {
  std::ifstream file(getSourcePath(path));
  if (!file) dorun::report_fatal_error(Twine("cannot read ") + path);
  return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<StringRef> split(StringRef text, StringRef separator) {
  std::vector<StringRef> pieces;
  // The rest after the last separator is always a piece: "a,b," split at "," gives "a", "b" and
  // "". The pieces point into `text`, whose characters must outlive them.
  for (size_t end; (end = text.find(separator)) != StringRef::npos;
       text.remove_prefix(end + separator.size()))
    pieces.push_back(text.substr(0, end));
  pieces.push_back(text);
  return pieces;
}
