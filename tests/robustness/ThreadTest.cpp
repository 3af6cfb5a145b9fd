/*
 * Builds, round-trips, prints and verifies small modules on twelve threads at once, where six
 * share one context and six have their own. Each round ends in one reported error, so the error
 * totals show whether a report was lost or doubled.
 */
#include <atomic>
#include <thread>

#include "support/Fixture.h"

namespace {

constexpr int kThreads = 6, kRounds = 40;

/// Uses every shared part of `context`, and reports one error in each round.
void work(OrvexContext* context, const std::string& sample, int thread) {
  for (int round = 1; round <= kRounds; ++round) {
    // Threads 0, 2 and 4 use the same names, such as `t.0.3`, so they ask for equal strings and
    // locations at the same time.
    std::string name = dorun::toString("t.", thread % 2, '.', round);
    OwningOpRef module = parseSource(sample, context, name);
    ImplicitLocOpBuilder b(Location::get(context, name, 1, 1), context);
    b.setInsertionPointToEnd(module->getBody());
    Value x = DeclareFunOp::create(b, b.getType<BitVectorType>(round), b.getStringAttr(name));
    BVAddOp::create(b, x, BVConstantOp::create(b, thread, round));
    OperationState unregistered(b.getLoc(), name);
    b.create(unregistered);
    EXPECT_EQ(findRoundTripFault(*module), "");

    // The operand `x` is a bit-vector, which `smt.assert` does not take, so the module no longer
    // verifies and prints in the quoted generic form.
    AssertOp::create(b, x);
    EXPECT_THAT(print(*module), HasSubstr("\"smt.assert\""));
    EXPECT_TRUE(failed(verify(*module)));
  }
}

TEST(Threads, ShareOneContextOrKeepTheirOwn) {
  std::string sample = readSourceFile("examples/lowest-bit.smt");
  TestContext shared;
  shared.allowUnregisteredOperations();
  {
    // The threads join at the end of this block, before `shared.errors` is read.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back(work, &shared, sample, i);
      threads.emplace_back([&, i] {
        TestContext own;
        own.allowUnregisteredOperations();
        work(&own, sample, i);
        EXPECT_EQ(own.errors.size(), size_t(kRounds));
      });
    }
  }
  EXPECT_EQ(shared.errors.size(), size_t(kThreads * kRounds));
}

}  // namespace
