/*
 * Bounds the heap use of queries, of reading short operand lists and of very wide integers. The
 * tests compare the allocation counter before and after an action, and the first two run the
 * action once beforehand, so that one-time setup is not charged to it.
 */
#include "../../benchmarks/HeapMeter.h"
#include "support/Fixture.h"

namespace {

using Heap = Fixture;

size_t bytesAllocatedBy(auto action) {
  size_t before = getAllocatedBytes();
  action();
  return getAllocatedBytes() - before;
}

TEST_F(Heap, QueriesAndNameHintsAllocateNothing) {
  Value p = declare(boolType);
  Operation* term = AndOp::create(b, {p, p, p, p});
  // Built outside the query, so the storage of these long values is not measured. Their names are
  // still made from the value on each call.
  OpAsmOpInterface named[] = {
      cast<OpAsmOpInterface>(BVConstantOp::create(b, APInt(300, std::string(90, '7'), 10))),
      cast<OpAsmOpInterface>(
          IntConstantOp::create(b, cast<IntegerAttr>(attr(std::string(31, '7') + " : i128"))))};
  auto query = [&] {
    EXPECT_TRUE(succeeded(term->getName()->verifyInvariants(term)));
    EXPECT_TRUE(succeeded(term->getName()->verifyRegionInvariants(term)));
    EXPECT_TRUE(isSpeculatable(term) && isMemoryEffectFree(term) &&
                !term->hasTrait<OpTrait::IsCommutative>());
    for (OpAsmOpInterface op : named) op.getAsmResultNames([](Value, StringRef) {});
  };
  query();  // Identities are registered on first use.
  EXPECT_EQ(bytesAllocatedBy(query), 0u);
}

TEST_F(Heap, ReadingAShortOperandListAllocatesOnlyTheOperation) {
  std::string baseline = "%p = smt.constant true", text = baseline;
  for (int i = 0; i < 10; ++i) text += " smt.and %p, %p, %p, %p";
  baseline.resize(text.size(), ' ');  // The table of names is sized by the length of the text.
  auto read = [&](StringRef source) {
    return bytesAllocatedBy([&] { parseSource(source, &context); });
  };
  // A warm-up, so that what the context keeps after the first read is not counted in the second.
  read(text);
  EXPECT_LE(read(text), read(baseline) + 10 * (sizeof(Operation) + 24 + 4 * sizeof(OpOperand)));
}

TEST_F(Heap, WidthsCostNothing) {
  auto read = [&] {
    module = parseSource(
        "smt.bv.constant #smt.bv<-1> : !smt.bv<16777216> {a = -5 : i16777216, b = 5 : ui16777216}",
        &context);
    EXPECT_EQ(findRoundTripFault(*module), "");
  };
  // At 16777216 bits, one value stored at full width would take 2097152 bytes, so values have to
  // be kept by their significant digits.
  EXPECT_LT(bytesAllocatedBy(read), 100000u);
}

}  // namespace
