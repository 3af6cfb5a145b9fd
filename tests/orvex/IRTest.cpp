/*
 * Exercises the in-memory IR: operand and use lists, insertion points, attributes, walks, the
 * verifier and the rebuilding of builtin types and attributes. Most tests build operations with
 * the fixture's builder into its module, change them directly, and compare the printed text or the
 * errors with what is expected. Several put the IR into states that the parser would refuse. The
 * last test does without the fixture, because it checks what the default diagnostic handler writes
 * to stderr.
 */
#include "support/Fixture.h"

namespace {

using IR = Fixture;

// Counts the uses that really point back at the value, so a stale entry in the list shows up as a
// lower count.
size_t countUses(Value value) {
  size_t count = 0;
  for (OpOperand& use : value.getUses()) count += use.get() == value;
  return count;
}

TEST_F(IR, OperandsGrowAndShrinkWithTheirUses) {
  Value f = declare(intType), x = declare(intType), y = declare(intType);
  auto op = ApplyFuncOp::create(b, intType, f, {x});
  MutableOperandRange args = op.getArgsMutable();
  args.append({y, y});
  // The appended range is the operation's own operand list, so the source may move while the list
  // grows.
  args.append(op.getOperands());
  EXPECT_THAT(SmallVector<Value>(op.getOperands()), ElementsAre(f, x, y, y, f, x, y, y));
  // The arguments are x, y, y, f, x, y, y here. Dropping five from index 1 leaves x and the last
  // y, whose use has to follow it from operand 7 to operand 2.
  args.erase(1, 5);
  EXPECT_THAT(SmallVector<Value>(op.getOperands()), ElementsAre(f, x, y));
  EXPECT_EQ(countUses(y), 1u);
  EXPECT_EQ((*y.getUses().begin()).getOwner(), op);

  y.getDefiningOp()->replaceAllUsesWith(x);
  // Replacing a value by itself has to end and must leave both uses in place.
  x.replaceAllUsesWith(x);
  EXPECT_EQ(countUses(x), 2u);
  args.clear();
  EXPECT_TRUE(x.use_empty() && y.use_empty());
  op->erase();
  EXPECT_TRUE(f.use_empty());
}

TEST_F(IR, PropertiesStayPutWhenOperandsMove) {
  Value x = declare(intType);
  auto op = IntCmpOp::create(b, IntPredicate::ge, x, x);
  // Going from two operands to five may need new storage, and the predicate must survive that.
  MutableOperandRange(op).append({x, x, x});
  EXPECT_EQ(op.getPred(), IntPredicate::ge);
}

TEST_F(IR, BuilderInsertsWhereItIsTold) {
  Operation* middle = PushOp::create(b, 3);
  b.setInsertionPoint(middle);
  PushOp::create(b, 2);
  b.setInsertionPointAfter(middle);
  PushOp::create(b, 4);
  b.setInsertionPointToStart(b.getInsertionBlock());
  PushOp::create(b, 1);
  // From here on the builder has no block, so the next operation belongs to nobody and needs an
  // OwningOpRef to destroy it.
  b.clearInsertionPoint();
  OwningOpRef detached = PushOp::create(b, 5);
  EXPECT_EQ(print(*module), "smt.push 1\nsmt.push 2\nsmt.push 3\nsmt.push 4\n");
}

TEST_F(IR, AttributesGoWhereTheirNameBelongs) {
  auto op = PushOp::create(b, 1);
  // Since count is an attribute that smt.push defines, it shows up as the 2 after the name. The
  // other names go to the dictionary, where a second set replaces the first and a null attribute
  // removes the entry.
  op->setAttr("count", b.getI32IntegerAttr(2));
  op->setAttr("tag", b.getUnitAttr());
  op->setAttr("other", b.getI64IntegerAttr(1));
  op->setAttr("other", b.getI64IntegerAttr(2));
  op->setAttr("tag", {});
  EXPECT_EQ(print(op), "smt.push 2 {other = 2}\n");
  EXPECT_EQ(op->getAttr("count"), b.getI32IntegerAttr(2));
  EXPECT_EQ(op->getAttr("other"), b.getI64IntegerAttr(2));
}

TEST_F(IR, WalksInBothOrdersAndMayEraseOnTheWay) {
  module = parseSource("smt.check sat { smt.reset } unknown {} unsat { smt.push 1 }", &context);
  std::string seen;
  auto note = [&](Operation* op) { seen += op->getName().getStringRef().back(); };
  (*module)->walk<WalkOrder::PreOrder>(note);
  // Each letter ends an operation's name: module, check, reset, yield, yield, push, yield. The
  // yields are implied by the text.
  EXPECT_EQ(std::exchange(seen, ""), "ektddhd");
  (*module)->walk([&](Operation* op) {
    note(op);
    // Erasing is allowed here because the default walk visits an operation after its contents. The
    // name has to be noted first.
    if (isa<ResetOp>(op)) return op->erase(), WalkResult::Advance;
    return isa<PushOp>(op) ? WalkResult::Interrupt : WalkResult::Advance;
  });
  EXPECT_EQ(seen, "tddh");
  EXPECT_THAT(print(*module), testing::Not(HasSubstr("reset")));
}

TEST_F(IR, VerifierFindsUsesThatNoTextCanSpell) {
  const char* misplaced =
      "'smt.not' op operand #0 is used before its definition or outside its scope";
  Value p = declare(boolType), inner;
  auto user = NotOp::create(b, p);
  auto forall = ForallOp::create(
      b, {boolType}, [&](OpBuilder&, Location, ValueRange bound) { return inner = bound[0]; });
  auto last = NotOp::create(b, p);
  // In turn: the operation's own result, a result defined later in the block, and a value from
  // inside a nested region.
  for (Value value : {user.getResult(), last.getResult(), inner}) {
    user->setOperand(0, value);
    EXPECT_EQ(errorsOf(*module), misplaced);
    EXPECT_EQ(errorsOf(user), misplaced);
  }
  user->setOperand(0, p);
  forall.getBody().front().back().setOperand(0, forall);
  EXPECT_THAT(errorsOf(forall), HasSubstr("before its definition"));

  forall->remove();
  EXPECT_THAT(errorsOf(forall), HasSubstr("before its definition"));
  // The detached forall has no ancestor in common with the value it now uses, so there is no order
  // to check and no error.
  forall.getBody().front().back().setOperand(0, last);
  EXPECT_EQ(errorsOf(forall), "");
  forall->erase();

  // Erasing the definition leaves null operands in its users instead of dangling ones.
  p.getDefiningOp()->erase();
  EXPECT_EQ(errorsOf(*module), "'smt.not' op operand #0 is null");
}

TEST_F(IR, InvalidIRPrintsInTheGenericFormAndIsNotStored) {
  auto solver = SolverOp::create(b, {i32}, {});
  b.createBlock(&solver.getBodyRegion());
  YieldOp::create(b);
  EXPECT_EQ(print(*module),
            "%0 = \"smt.solver\"() ({\n  \"smt.yield\"() : () -> ()\n}) : () -> i32\n");
  // Printing invalid IR reports nothing, whereas writing bytecode verifies first and returns an
  // empty string.
  EXPECT_EQ(context.takeErrors(), "");
  EXPECT_EQ(toBytecode(*module), "");
  EXPECT_THAT(context.takeErrors(), HasSubstr("must match return values"));
}

TEST_F(IR, UnregisteredOperationsNeedPermission) {
  OperationState state(loc, "t.op");
  // Creating the operation needs no permission. The verifier checks it, so granting it later makes
  // the same module valid.
  b.create(state);
  EXPECT_EQ(errorsOf(*module), "'t.op' op is not registered");
  context.allowUnregisteredOperations();
  EXPECT_EQ(errorsOf(*module), "");
}

TEST_F(IR, BuiltinsAreRebuiltFromTheirParts) {
  // New types are taken in order, the inputs first and then the results.
  EXPECT_EQ(type("(i1, i2) -> i3").replaceImmediateSubElements({}, {i32, intType, boolType}),
            type("(i32, !smt.int) -> !smt.bool"));
  EXPECT_EQ(attr("[1, 2]").replaceImmediateSubElements({attr("3"), attr("unit")}, {}),
            attr("[3, unit]"));
  // A dictionary takes its parts as alternating keys and values, and sorts the entries again by
  // key.
  EXPECT_EQ(attr("{a, b}").replaceImmediateSubElements(
                {attr("\"z\""), attr("1"), attr("\"y\""), attr("2")}, {}),
            attr("{y = 2, z = 1}"));
  EXPECT_EQ(attr("1 : i32").replaceImmediateSubElements({}, type("ui32")), attr("1 : ui32"));
}

TEST(Diagnostics, DefaultHandlerQuotesTheSourceAndAddsTheNotes) {
  OrvexContext context;
  context.registerDialect<SMTDialect>();  // Loaded when the text names it.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(parseSource("%i = smt.int.constant 1\n\tsmt.assert %i", &context, "in.smt"));
  // The tab counts as one column and is printed as one space, so the caret under column 13 follows
  // twelve characters.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "in.smt:2:13: error: value '%i' has type !smt.int, but is used as !smt.bool\n"
            " smt.assert %i\n"
            "            ^\n"
            "in.smt:1:6: note: defined here\n"
            "%i = smt.int.constant 1\n"
            "     ^\n");
}

}  // namespace
