#pragma once

#include <gmock/gmock.h>

#include "support/Support.h"

using testing::ElementsAre;
using testing::HasSubstr;

/// A builder at the end of an empty module, and the usual types.
struct Fixture : testing::Test {
  Fixture() { b.setInsertionPointToEnd(module->getBody()); }

  Value declare(Type type) { return DeclareFunOp::create(b, type); }
  BitVectorType bv(int64_t width) { return BitVectorType::get(&context, width); }
  Type type(StringRef text) { return parseType(text, &context); }
  Attribute attr(StringRef text) { return parseAttribute(text, &context); }
  /// What verifying `op` reports; empty if it passes.
  std::string errorsOf(Operation* op) {
    bool passed = succeeded(verify(op));
    EXPECT_EQ(passed, context.errors.empty());
    return context.takeErrors();
  }

  TestContext context;
  Location loc = Location::get(&context, "test", 1, 1);
  unique_function<InFlightDiagnostic()> emit = [this] { return emitError(loc); };
  ImplicitLocOpBuilder b{loc, &context};
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  BoolType boolType = BoolType::get(&context);
  IntType intType = IntType::get(&context);
  Type i32 = b.getIntegerType(32);
};
