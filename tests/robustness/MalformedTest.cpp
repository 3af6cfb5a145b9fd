/*
 * Builds random operations out of every registered name, with parts that often do not fit, and
 * checks that nothing crashes. Operands, types, attributes, successors and regions come from small
 * pools that include null entries. Each operation is folded and verified. A valid one must then
 * survive the round trip, and the text of an invalid one must be refused by the parser.
 */
#include <random>

#include "support/Fixture.h"

namespace {

using Malformed = Fixture;

TEST_F(Malformed, AnyOperationWithAnyPartsIsVerifiedPrintedAndDestroyed) {
  // Common types are listed twice to raise their odds, which makes valid combinations more
  // frequent. The first entry is a null type.
  std::vector<Type> types{{},
                          boolType,
                          boolType,
                          intType,
                          intType,
                          bv(8),
                          bv(8),
                          bv(16),
                          i32,
                          type("token"),
                          type("!smt.array<[!smt.int -> !smt.bool]>"),
                          type("!smt.func<(!smt.int) !smt.bool>")};
  std::vector<Attribute> attributes{{}, b.getArrayAttr({Attribute()})};
  for (StringRef text : {"unit", "true", "1", "9", "-1 : i32", "1 : i32", "\"s\"", "[\"s\"]",
                         "#smt.bv<1> : !smt.bv<8>"})
    attributes.push_back(attr(text));
  // The fixed seed repeats the same operations on each run.
  std::mt19937 random(1);
  auto pick = [&](const auto& list) { return list[random() % list.size()]; };
  // Gives the usual count two times out of three, and otherwise 0 to 3.
  auto howMany = [&](size_t usual) { return random() % 3 ? usual : random() % 4; };

  size_t valid = 0;
  for (OperationName name : context.getRegisteredOperations()) {
    for (int round = 0; round < 300; ++round) {
      // Each round replaces the module, which also destroys the previous round's operation,
      // however malformed it was.
      module = ModuleOp::create(loc);
      b.setInsertionPointToEnd(module->getBody());
      auto pickValue = [&] {
        Type chosen = pick(types);
        return chosen ? declare(chosen) : Value();
      };
      OperationState state(loc, name);
      for (size_t n = random() % 4; n--;) state.addOperands(pickValue());
      for (size_t n = howMany(name.hasTrait<OpTrait::OneResult>()); n--;)
        state.addTypes(pick(types));
      for (StringAttr key : name.getAttributeNames())
        state.attributes.emplace_back(key, pick(attributes));
      if (random() % 16 == 0)
        state.attributes.emplace_back(b.getStringAttr("tag"), pick(attributes));
      if (random() % 16 == 0)
        state.successors.push_back(random() % 2 ? module->getBody() : nullptr);
      for (size_t n = howMany(!name.hasTrait<OpTrait::ZeroRegions>()); n--;) {
        Region* region = state.addRegion();
        for (size_t blocks = howMany(1); blocks--;) {
          // Puts the builder back in the module's block, where the operation itself has to be
          // created.
          OpBuilder::InsertionGuard guard(b);
          b.createBlock(region, random() % 2 ? TypeRange() : pick(types));
          if (random() % 4) YieldOp::create(b, random() % 2 ? ValueRange() : pickValue());
        }
      }
      Operation* op = b.create(state);

      SmallVector<OpFoldResult> folded;
      (void)op->fold(folded);
      if (errorsOf(*module).empty()) {
        ++valid;
        ASSERT_EQ(findRoundTripFault(*module), "");
      } else {
        // If the parser accepted this text, the printer would have hidden the fault that the
        // verifier found.
        ASSERT_FALSE(parseSource(print(*module), &context)) << print(*module);
        context.errors.clear();
      }
    }
  }
  // Keeps the round trip branch from going untested if nearly every operation turned out invalid.
  EXPECT_GT(valid, 100u);
}

}  // namespace
