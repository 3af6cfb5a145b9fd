#pragma once

#include <string>
#include <vector>

#include "smt/SMT.h"

using namespace orvex;
using namespace orvex::smt;

/// A context with the smt dialect that keeps its errors.
struct TestContext : OrvexContext {
  TestContext();

  /// The messages so far, one to a line; forgets them.
  std::string takeErrors();

  std::vector<Diagnostic> errors;
};

std::string print(Operation* op, PrintOptions options = {});
std::string toBytecode(ModuleOp module);

/// Empty if the text, the generic form and the bytecode of `module` all read back to the same IR;
/// otherwise what went wrong.
std::string findRoundTripFault(ModuleOp module);

/// `path` is relative to the root of the repository.
std::string getSourcePath(StringRef path);
std::string readSourceFile(StringRef path);

/// The pieces of `text` between each `separator`.
std::vector<StringRef> split(StringRef text, StringRef separator);
