/*
 * Checks that the various ways to create an operation of the SMT dialect lead to the same result.
 * The fixture declares some operands, the tests call builders with them, and `expect` verifies a
 * new operation and compares its printed text. Further tests cover quantifier regions, calls that
 * end the process, and a context where the dialect is not loaded.
 */
#include "support/Fixture.h"

namespace {

struct Builders : Fixture {
  /// `op` verifies and prints as `text`, where its operands are numbered from 1.
  void expect(Operation* op, StringRef text) {
    EXPECT_EQ(errorsOf(op), "");
    std::string printed = print(op);
    // The text is compared from the first `smt.` on, which cuts off result names such as `%0 = `.
    EXPECT_EQ(printed.substr(printed.find("smt.")), dorun::toString(text, '\n'));
  }

  /// The typed builders that take `args`, and the generic ones, all give the same operation.
  template <class Op>
  void expectAllForms(Type result, StringRef text, auto... args) {
    Op op = Op::create(b, loc, result, args...);
    expect(op, text);
    expect(Op::create(b, TypeRange(result), args...), text);
    NamedAttrList inherent;
    // The first operation supplies the operands and properties for the generic forms, so its
    // attributes are read back here as a list.
    Op::populateInherentAttrs(&context, op.getProperties(), inherent);
    expect(Op::create(b, {result}, op.getOperands(), inherent), text);
    expect(Op::create(b, {result}, op.getOperands(), op.getProperties(), {}), text);
    // These forms leave the result type to inference, so operations without that interface, such
    // as `ExtractOp`, skip them.
    if constexpr (Op::template hasTrait<InferTypeOpInterface::Trait>()) {
      expect(Op::create(b, args...), text);
      expect(Op::create(b, op.getOperands(), inherent), text);
      expect(Op::create(b, op.getOperands(), op.getProperties(), {}), text);
    }
  }

  Type arrayType = ArrayType::get(&context, intType, boolType);
  Value p = declare(boolType), q = declare(boolType), i = declare(intType), x = declare(bv(8)),
        y = declare(bv(4));
  Value a = declare(arrayType), f = declare(SMTFuncType::get({intType}, boolType));
};

TEST_F(Builders, AllFormsAgree) {
  expectAllForms<DeclareFunOp>(intType, "smt.declare_fun \"n\" : !smt.int", b.getStringAttr("n"));
  expectAllForms<ApplyFuncOp>(boolType, "smt.apply_func %1(%2) : !smt.func<(!smt.int) !smt.bool>",
                              f, ValueRange(i));
  expectAllForms<BoolConstantOp>(boolType, "smt.constant true", true);
  expectAllForms<NotOp>(boolType, "smt.not %1", p);
  expectAllForms<IteOp>(intType, "smt.ite %1, %2, %2 : !smt.int", p, i, i);
  expectAllForms<BVConstantOp>(bv(4), "smt.bv.constant #smt.bv<5> : !smt.bv<4>",
                               BitVectorAttr::get(&context, "#x5"));
  expectAllForms<BVAddOp>(bv(8), "smt.bv.add %1, %1 : !smt.bv<8>", x, x);
  expectAllForms<BVCmpOp>(boolType, "smt.bv.cmp ugt %1, %1 : !smt.bv<8>", BVCmpPredicate::ugt, x,
                          x);
  expectAllForms<ConcatOp>(bv(12), "smt.bv.concat %1, %2 : !smt.bv<8>, !smt.bv<4>", x, y);
  // Takes 4 bits from bit 3 up, that is bits 3 to 6 of 8.
  expectAllForms<ExtractOp>(bv(4), "smt.bv.extract %1 from 3 : (!smt.bv<8>) -> !smt.bv<4>", 3, x);
  // No count is passed: it follows from the widths, 16 / 8 = 2.
  expectAllForms<RepeatOp>(bv(16), "smt.bv.repeat 2 times %1 : !smt.bv<8>", x);
  expectAllForms<IntConstantOp>(intType, "smt.int.constant -7", b.getI64IntegerAttr(-7));
  expectAllForms<IntCmpOp>(boolType, "smt.int.cmp le %1, %1",
                           IntPredicateAttr::get(&context, IntPredicate::le), i, i);
  expectAllForms<BV2IntOp>(intType, "smt.bv2int %1 signed : !smt.bv<8>", x, true);
  // A null `UnitAttr` stands for unsigned, as the missing keyword shows.
  expectAllForms<BV2IntOp>(intType, "smt.bv2int %1 : !smt.bv<8>", x, UnitAttr());
  expectAllForms<Int2BVOp>(bv(4), "smt.int2bv %1 : !smt.bv<4>", i);
  expectAllForms<ArrayBroadcastOp>(
      arrayType, "smt.array.broadcast %1 : !smt.array<[!smt.int -> !smt.bool]>", p);
  expectAllForms<ArraySelectOp>(
      boolType, "smt.array.select %1[%2] : !smt.array<[!smt.int -> !smt.bool]>", a, i);
  expectAllForms<ArrayStoreOp>(
      arrayType, "smt.array.store %1[%2], %3 : !smt.array<[!smt.int -> !smt.bool]>", a, i, p);
}

TEST_F(Builders, TakeCallsAsPeopleWriteThem) {
  auto notP = NotOp::create(b, p);
  expect(AndOp::create(b, loc, boolType, {p, q, notP}), "smt.and %1, %2, %3");
  expect(OrOp::create(b, notP, notP), "smt.or %1, %1");
  expect(XOrOp::create(b, {p, q}, {{"tag", b.getUnitAttr()}}), "smt.xor %1, %2 {tag}");
  expect(XOrOp::create(b, {p}, {}), "smt.xor %1");
  expect(IntMulOp::create(b, {}, {}), "smt.int.mul ");
  // If a handle converted to either type, calls such as `OrOp::create(b, notP, notP)` could also
  // match builders that take a list or a flag.
  static_assert(!std::is_convertible_v<NotOp, bool> && !std::is_convertible_v<NotOp, ValueRange>);
  expect(EqOp::create(b, {i, i, i}), "smt.eq %1, %1, %1 : !smt.int");
  expect(IntAddOp::create(b, intType, {}), "smt.int.add ");
  expect(IntMulOp::create(b, std::vector{i, i}, {}), "smt.int.mul %1, %1");
  expect(ApplyFuncOp::create(b, f, {i}), "smt.apply_func %1(%2) : !smt.func<(!smt.int) !smt.bool>");
  // An assertion has no result, so its operand takes the number 0.
  expect(AssertOp::create(b, notP), "smt.assert %0");
  expect(PushOp::create(b, loc, 0), "smt.push 0");
  expect(PopOp::create(b, TypeRange(), b.getI32IntegerAttr(2)), "smt.pop 2");
  // The literal 0 is also a null pointer constant, so this call checks that it is still taken as
  // the low bit.
  expect(ExtractOp::create(b, bv(1), 0, x),
         "smt.bv.extract %1 from 0 : (!smt.bv<8>) -> !smt.bv<1>");
  expect(RepeatOp::create(b, 3, x), "smt.bv.repeat 3 times %1 : !smt.bv<8>");
  expect(BVConstantOp::create(b, 0, 8), "smt.bv.constant #smt.bv<0> : !smt.bv<8>");
  // `APInt` takes the width before the value, the reverse of the call above.
  expect(BVConstantOp::create(b, APInt(100, 5)), "smt.bv.constant #smt.bv<5> : !smt.bv<100>");
  expect(YieldOp::create(b, {p, i}), "smt.yield %0, %1 : !smt.bool, !smt.int");
  // `SetLogicOp` must lie directly in a solver and would not verify here, so only its attribute is
  // read.
  EXPECT_EQ(SetLogicOp::create(b, "QF_BV").getLogic(), "QF_BV");
  EXPECT_EQ(CheckOp::create(b, {i32})->getNumRegions(), 3u);
}

TEST_F(Builders, StateKeepsACopyOfTheRecord) {
  OperationState state(loc, "smt.push");
  PushOp::Properties record;
  record.count = b.getI32IntegerAttr(1);
  PushOp::build(b, state, {}, {}, record, {});
  // Clearing the record after `build` must not reach the state, which still yields a count of 1.
  record.count = {};
  expect(b.create(state), "smt.push 1");
}

TEST_F(Builders, Quantifiers) {
  auto body = [](OpBuilder& inner, Location at, ValueRange bound) -> Value {
    return EqOp::create(inner, at, bound[0], bound[0]);
  };
  auto pattern = [](OpBuilder& inner, Location at, ValueRange bound) -> ValueRange {
    Value term = IntAbsOp::create(inner, at, bound[0]);
    return term;
  };
  // The body and the pattern each get a block with their own arguments, and the builder adds the
  // `smt.yield` for what the callback returns.
  auto forall = ForallOp::create(b, loc, {intType}, body, {{"n"}}, pattern, 2);
  expect(forall, R"(smt.forall ["n"] weight 2 {
^bb0(%arg0: !smt.int):
  %1 = smt.eq %arg0, %arg0 : !smt.int
  smt.yield %1 : !smt.bool
} patterns {
^bb0(%arg0: !smt.int):
  %2 = smt.int.abs %arg0
  smt.yield %2 : !smt.int
})");
  auto exists = ExistsOp::create(b, {intType}, body, std::nullopt, {}, 0, true);
  // The builder goes back behind the new quantifier after filling its regions, so the second one
  // follows the first and is not nested in it.
  EXPECT_EQ(exists->getPrevNode(), forall);
  EXPECT_TRUE(exists.getNoPattern() && exists.getPatterns().empty() && !exists.getBoundVarNames());
  // A weight of 0 is still stored as an attribute; a missing one, tested below, reads as 0 too.
  EXPECT_EQ(exists->getAttr("weight"), b.getI32IntegerAttr(0));

  auto twoTerms = [&](OpBuilder&, Location, ValueRange bound) { return std::vector{bound[1], p}; };
  auto pair = ForallOp::create(b, {intType, intType}, body, {{"m", "n"}}, twoTerms);
  EXPECT_EQ(pair.getBoundVarNames(), attr(R"(["m", "n"])"));
  EXPECT_EQ(pair.getPatterns()[0].front().back().getOperand(1), p);
  function_ref<ValueRange(OpBuilder&, Location, ValueRange)> noPattern;
  EXPECT_TRUE(ForallOp::create(b, {intType}, body, {}, noPattern).getPatterns().empty());

  forall->setAttr("weight", {});
  EXPECT_EQ(forall.getWeight(), 0u);
  EXPECT_EQ(findRoundTripFault(*module), "");
}

TEST_F(Builders, EndTheProcessWhenTheyCannotGoOn) {
  // `EXPECT_DEATH` runs its statement in a child process, so nothing that is built there remains
  // in this module.
  EXPECT_DEATH(PushOp::create(b, {}, {}, {{"count", b.getUnitAttr()}}),
               "Property conversion failed\\.");
  // The type of `ite` comes from operand 2, which a list of two operands does not supply.
  EXPECT_DEATH(IteOp::create(b, {p, q}, {}), "Failed to infer result type\\(s\\)\\.");
  EXPECT_DEATH(ArraySelectOp::create(b, i, i),
               "Failed to infer result type\\(s\\) of 'smt.array.select'");
  EXPECT_DEATH(RepeatOp::create(b, 0, x), "cannot repeat !smt.bv<8> 0 times");
  EXPECT_DEATH(RepeatOp::create(b, 2, i), "cannot repeat !smt.int");
  // Four times 2^62 is 2^64, more than 63 bits can hold.
  EXPECT_DEATH(RepeatOp::create(b, 4, declare(bv(int64_t{1} << 62))), "fits into 63 bits");
}

TEST(BuildersWithoutTheDialect, GiveANullHandle) {
  OrvexContext context;
  // The block is declared after the context, so it and its operations are destroyed first.
  Block block;
  OpBuilder builder(&context);
  builder.setInsertionPointToEnd(&block);
  // Without the dialect the name is unregistered, so the result cannot be a `PushOp`, but the
  // operation is still created and inserted.
  EXPECT_FALSE(PushOp::create(builder, builder.getUnknownLoc(), 1));
  EXPECT_EQ(print(&block.front()), "\"smt.push\"() : () -> ()\n");
  // Outside a block nothing owns the operation, so `create` frees it, as the leak checker sees.
  builder.clearInsertionPoint();
  EXPECT_FALSE(PushOp::create(builder, builder.getUnknownLoc(), 1));
  EXPECT_EQ(block.size(), 1u);
}

}  // namespace
