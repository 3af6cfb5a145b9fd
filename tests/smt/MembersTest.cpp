// Accessors, adaptors, folding, inference, effects and the order of verification.

#include "orvex/ir/OpModel.h"
#include "support/Fixture.h"

namespace {

using Members = Fixture;

TEST_F(Members, SettersShowInOperationsAndInNewAdaptors) {
  Value x = declare(bv(8));
  auto push = PushOp::create(b, 1);
  PushOpAdaptor before(push);
  push.setCount(7);
  // An adaptor copies the properties when it is made, so `before` still reads 1 while a new one
  // reads 7.
  EXPECT_EQ(before.getCount(), 1u);
  EXPECT_EQ(smt::detail::PushOpGenericAdaptorBase(push).getCount(), 7u);

  auto symbol = cast<DeclareFunOp>(x.getDefiningOp());
  symbol.setNamePrefix("x");
  EXPECT_EQ(DeclareFunOpAdaptor(symbol).getNamePrefix(), "x");
  // `std::nullopt` removes the prefix, so the declaration prints without a name below.
  symbol.setNamePrefix(std::nullopt);
  auto compare = BVCmpOp::create(b, BVCmpPredicate::slt, x, x);
  compare.setPred(BVCmpPredicate::uge);
  ExtractOp::create(b, bv(1), 0, x).setLowBit(7);
  BV2IntOp::create(b, x, true).setIsSigned(false);
  BoolConstantOp::create(b, true).setValue(false);
  // Each operation must print the value from its setter, and the result name `%false` follows the
  // changed constant too.
  EXPECT_EQ(print(*module),
            "%0 = smt.declare_fun : !smt.bv<8>\n"
            "smt.push 7\n"
            "%1 = smt.bv.cmp uge %0, %0 : !smt.bv<8>\n"
            "%2 = smt.bv.extract %0 from 7 : (!smt.bv<8>) -> !smt.bv<1>\n"
            "%3 = smt.bv2int %0 : !smt.bv<8>\n"
            "%false = smt.constant false\n");
}

TEST_F(Members, SettersOfOperationsInRegions) {
  module = parseSource(R"(smt.solver() : () -> () { smt.set_logic "A"
    smt.exists no_pattern { ^a(%p: !smt.bool): smt.yield %p : !smt.bool } })",
                       &context);
  (*module)->walk([](Operation* op) {
    if (auto command = dyn_cast<SetLogicOp>(op)) command.setLogic("B");
    // Setting `noPattern` to false removes the unit attribute, so its keyword is gone from the
    // text and just the weight is left.
    if (auto exists = dyn_cast<ExistsOp>(op)) exists.setNoPattern(false), exists.setWeight(3);
  });
  EXPECT_THAT(print(*module), HasSubstr("smt.set_logic \"B\"\n  %0 = smt.exists weight 3 {"));
}

TEST_F(Members, AdaptorsNameOperandsOfAnyKind) {
  // `f` is an integer and not a function, which does no harm because the accessors go by position
  // and nothing is verified here.
  Value f = declare(intType), x = declare(intType);
  auto apply = ApplyFuncOp::create(b, intType, f, {x, x});
  EXPECT_EQ(apply.getODSOperandIndexAndLength(0), std::pair(0u, 1u));
  // Of the three operands the function takes one, so the arguments start at 1 and have length 2.
  EXPECT_EQ(apply.getODSOperandIndexAndLength(1), std::pair(1u, 2u));
  EXPECT_EQ(AndOpAdaptor::getODSOperandIndexAndLength(0, 5), std::pair(0u, 5u));
  EXPECT_EQ(ApplyFuncOpAdaptor(apply).getFunc(), f);
  EXPECT_EQ(ApplyFuncOpAdaptor(apply).getOpName(), apply->getName());
  auto ite = IteOp::create(b, f, x, x);
  EXPECT_EQ(IteOpAdaptor(ite).getCond(), ite.getCond());
  auto difference = IntSubOp::create(b, f, x);
  EXPECT_TRUE(difference.getLhs() == f && IntSubOpAdaptor(difference).getRhs() == x);
  auto sum = IntAddOp::create(b, {f, x});
  sum.getInputsMutable().erase(0);
  EXPECT_EQ(IntAddOpAdaptor(sum).getInputs()[0], x);
  // The adaptor reads this array in place of the operands: slot 0 belongs to the function, so
  // argument 1 is slot 2.
  Attribute constants[] = {{}, attr("1"), attr("2")};
  EXPECT_EQ(ApplyFuncOpGenericAdaptor<ArrayRef<Attribute>>(constants, apply).getArgs()[1],
            attr("2"));
}

TEST_F(Members, AdaptorsVerifyTheirProperties) {
  Value x = declare(bv(8));
  auto unnumbered = BVCmpOp::create(b, BVCmpPredicate(9), x, x);
  // Predicate 9 passes the adaptor, and only verifying the operation itself reports it.
  EXPECT_TRUE(succeeded(BVCmpOpAdaptor(unnumbered).verify(loc)));
  EXPECT_THAT(errorsOf(unnumbered), HasSubstr("smt bit-vector comparison predicate"));
  EXPECT_TRUE(failed(PopOpAdaptor(PopOp::create(b, IntegerAttr())).verify(loc)));
  EXPECT_TRUE(
      failed(ExtractOpAdaptor(ExtractOp::create(b, bv(1), b.getI64IntegerAttr(0), x)).verify(loc)));
  // `errorsOf` has already taken the message about the predicate, so two remain.
  EXPECT_EQ(context.takeErrors(),
            "'smt.pop' op requires attribute 'count'\n"
            "'smt.bv.extract' op attribute 'lowBit' failed to satisfy constraint: 32-bit signless "
            "integer attribute");
}

TEST_F(Members, ConstantsFoldAndTwoOfThemMaterialize) {
  Operation* constants[] = {BoolConstantOp::create(b, true), BVConstantOp::create(b, 5, 8),
                            IntConstantOp::create(b, b.getI32IntegerAttr(5))};
  for (Operation* op : constants) {
    SmallVector<OpFoldResult> results;
    ASSERT_TRUE(succeeded(op->fold(results)));
    Attribute value = results[0].getAttribute();
    EXPECT_EQ(value, op->getAttr("value"));
    for (Type type : {Type(boolType), Type(bv(16)), Type(intType)}) {
      Operation* made = op->getDialect()->materializeConstant(b, value, type, loc);
      // The kind of type has to match, not the exact type: a 16-bit request for the 8-bit constant
      // still gives a copy with 8 bits, because the value decides the width. Integer constants are
      // not materialized for any of the three types.
      bool isMade = type != intType && type.getTypeID() == op->getResult(0).getType().getTypeID();
      EXPECT_EQ(made ? print(made) : "", isMade ? print(op) : "");
    }
    // Without a value there is nothing to fold to, and the fold has to fail instead of returning a
    // null attribute.
    op->setAttr("value", {});
    EXPECT_TRUE(failed(op->fold(results)));
  }
}

TEST_F(Members, OnlySumsAndProductsMoveConstantsLast) {
  Value x = declare(intType), y = declare(intType);
  Value one = IntConstantOp::create(b, b.getI32IntegerAttr(1)),
        two = IntConstantOp::create(b, b.getI32IntegerAttr(2));
  auto sum = IntAddOp::create(b, {two, y, one, x});
  SmallVector<OpFoldResult> results{x};
  // With `results` already filled the fold fails and leaves the operands alone; otherwise the next
  // call would find nothing to move.
  EXPECT_TRUE(failed(sum->fold(results)));
  results.clear();
  EXPECT_TRUE(succeeded(sum->fold(results)));
  // The constants go last, and both groups keep their order: two, y, one, x becomes y, x, two,
  // one.
  EXPECT_THAT(SmallVector<Value>(sum.getInputs()), ElementsAre(y, x, two, one));
  // A second run finds nothing to move and fails, so repeated folding comes to an end.
  EXPECT_TRUE(failed(sum->fold(results)));
  EXPECT_TRUE(failed(IntSubOp::create(b, one, x)->fold(results)));
  EXPECT_TRUE(results.empty());
}

TEST_F(Members, InferenceResizesOrAppends) {
  Value x = declare(bv(8)), i = declare(intType);
  auto infer = [&](InferReturnTypesFn function, ValueRange operands, PropertyRef properties = {}) {
    // The list starts with two entries to show whether a function replaces them or adds to them.
    SmallVector<Type> types{i32, i32};
    bool passed = succeeded(function(&context, std::nullopt, operands, {}, properties, {}, types));
    return dorun::toString(passed ? "" : "failed: ", TypeRange(types));
  };
  EXPECT_EQ(infer(EqOp::inferReturnTypes, {}), "!smt.bool");
  EXPECT_EQ(infer(BVAddOp::inferReturnTypes, {i, x}), "!smt.int");
  // The list is cut to one entry even though inference fails, so a single `i32` is left.
  EXPECT_EQ(infer(BVAddOp::inferReturnTypes, {}), "failed: i32");
  // Operand 2 decides the type of `ite`, not the condition or the extra operand.
  EXPECT_EQ(infer(IteOp::inferReturnTypes, {x, x, i, x}), "!smt.int");
  EXPECT_EQ(infer(ApplyFuncOp::inferReturnTypes, {i}), "failed: i32");
  // The widths of the first two operands add up, 8 + 8 = 16, and the new type goes behind the
  // existing entries.
  EXPECT_EQ(infer(ConcatOp::inferReturnTypes, {x, x, i}), "i32, i32, !smt.bv<16>");
  EXPECT_EQ(infer(ConcatOp::inferReturnTypes, {x}), "failed: i32, i32");
  EXPECT_EQ(infer(BVConstantOp::inferReturnTypes, {}), "failed: i32, i32");
  EXPECT_EQ(infer(BVConstantOp::inferReturnTypes, {},
                  BVConstantOp::create(b, 1, 2)->getPropertiesStorage()),
            "i32, i32, !smt.bv<2>");
  // One inferred type cannot match the two given, so refinement fails and keeps the list.
  EXPECT_EQ(infer(AndOp::refineReturnTypes, {}), "failed: i32, i32");
  EXPECT_EQ(context.takeErrors(), "");
}

TEST_F(Members, QuantifiersTakeTheirEffectsFromWhatTheyHold) {
  // `smt.reset` states no effects, so the answer is unknown and not merely impure; a declaration
  // is known to allocate.
  for (auto [inside, isPure, isKnown] : {std::tuple{"", true, true},
                                         {"smt.declare_fun : !smt.int", false, true},
                                         {"smt.reset", false, false}}) {
    module = parseSource(
        dorun::toString(
            "smt.forall { %p = smt.exists { ", inside,
            " %t = smt.constant true smt.yield %t : !smt.bool } smt.yield %p : !smt.bool }"),
        &context);
    Operation* op = &module->getBody()->front();
    EXPECT_EQ(isMemoryEffectFree(op), isPure);
    EXPECT_EQ(isSpeculatable(op), isPure);
    SmallVector<MemoryEffects::EffectInstance> effects;
    EXPECT_EQ(succeeded(getEffectsRecursively(op, effects)), isKnown);
    // Only the declaration yields an effect: the size is 1 for it and 0 for the other two cases.
    ASSERT_EQ(effects.size(), size_t(isKnown && !isPure));
    for (auto& effect : effects) {
      EXPECT_EQ(effect.getEffect(), MemoryEffects::Allocate::get());
      EXPECT_EQ(effect.getValue().getType(), intType);
      EXPECT_EQ(effect.getResource()->name, "<Default>");
    }
  }
}

TEST_F(Members, YieldHasNoSuccessorsInAParentThatCannotTell) {
  Value p = declare(boolType);
  auto yield = cast<RegionBranchTerminatorOpInterface>(YieldOp::create(b, {p, p}));
  SmallVector<RegionSuccessor> successors;
  yield.getSuccessorRegions({}, successors);
  // `remove` only unlinks the operation, so it has no parent now and must be erased by hand below.
  yield->remove();
  yield.getSuccessorRegions({}, successors);
  EXPECT_TRUE(successors.empty());
  EXPECT_EQ(yield.getMutableSuccessorOperands({}).size(), 2u);
  yield->erase();
}

TEST_F(Members, ReadNothingThatIsNotThere) {
  // These operations lack operands. With `assumeVerified` the printer does not fall back to the
  // generic form, so the custom printers must cope with the gaps.
  Operation* ops[] = {NotOp::create(b, {boolType}, {}, {}), ImpliesOp::create(b, ValueRange()),
                      EqOp::create(b, ValueRange()), IteOp::create(b, TypeRange(), ValueRange())};
  for (Operation* op : ops)
    EXPECT_THAT(print(op, {.assumeVerified = true}),
                HasSubstr(dorun::toString(op->getName(), ' ')));

  // The count is a quotient of widths, and a source of width 0 would mean dividing by zero; the
  // count reads as 0 instead.
  auto repeat = RepeatOp::create(b, bv(8), declare(bv(0)));
  EXPECT_EQ(repeat.getCount(), 0u);
  EXPECT_THAT(errorsOf(repeat), HasSubstr("must be a multiple"));
}

/// An operation with a region and a rule that relates its types, as a later one may have.
struct GuardedOp
    : smt::detail::SMTOp<
          GuardedOp, "t.guarded",
          smt::detail::TraitList<OpTrait::OneRegion, OpTrait::ZeroResults, OpTrait::ZeroSuccessors,
                                 OpTrait::ZeroOperands, OpTrait::OpInvariants>,
          smt::detail::Builders<>> {
  using SMTOp::SMTOp;
  static constexpr smt::detail::Signature kSignature{};
  static constexpr std::array<StringRef, 1> kRegionNames{"body"};

  LogicalResult verifyTypes() const { return emitOpError("checks its types"); }
  LogicalResult verify() const { return emitOpError("checks itself"); }
  static ParseResult parse(OpAsmParser&, OperationState&) { return failure(); }
  void print(OpAsmPrinter&) const {}
};

struct GuardedDialect : Dialect {
  explicit GuardedDialect(OrvexContext* context)
      : Dialect("t", context, TypeID::get<GuardedDialect>()) {
    addOperations<GuardedOp>();
  }
  static StringRef getDialectNamespace() { return "t"; }
};

TEST_F(Members, VerificationRunsEveryStepOfTheGeneratedCheck) {
  context.getOrLoadDialect<GuardedDialect>();
  OperationState state(loc, OperationName::get<GuardedOp>(&context));
  // The region has no block yet, which fails the region check before the type check runs.
  state.addRegion();
  Operation* op = b.create(state);
  EXPECT_EQ(errorsOf(op),
            "'t.guarded' op region #0 ('body') failed to verify constraint: region with 1 blocks");
  b.createBlock(&op->getRegion(0));
  // Verification stops at the first failure, so `verify` is not reached and its message is absent.
  EXPECT_EQ(errorsOf(op), "'t.guarded' op checks its types");
}

}  // namespace
