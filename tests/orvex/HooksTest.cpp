// The hooks that the smt dialect leaves at their defaults, tried with a dialect of their own.

#include "orvex/ir/OpModel.h"
#include "support/Fixture.h"

namespace {

/// Names everything, branches back into its region, and fails silently when it is told to.
struct LoopOp
    : Op<LoopOp, OpTrait::OneResult, OpAsmOpInterface::Trait, RegionBranchOpInterface::Trait> {
  using Op::Op;
  // Drops the constant operands and the operation, since fold below needs neither.
  struct FoldAdaptor {
    FoldAdaptor(ArrayRef<Attribute>, LoopOp) {}
  };
  static constexpr StringRef getOperationName() { return "t.loop"; }

  // Lets text inside the region leave out the smt prefix, which is why the test can write a bare
  // yield.
  static StringRef getDefaultDialect() { return "smt"; }
  void getAsmBlockArgumentNames(Region& region, OpAsmSetValueNameFn setName) const {
    for (Value argument : region.front().getArguments()) setName(argument, "counter");
  }
  void getAsmBlockNames(OpAsmSetBlockNameFn setName) const {
    setName(&getOperation()->getRegion(0).front(), "head");
  }
  // Leads from a terminator back to the region that holds it. The branch point must carry a
  // terminator, since it is read without a test.
  void getSuccessorRegions(RegionBranchPoint from,
                           SmallVectorImpl<RegionSuccessor>& successors) const {
    successors.push_back({from.terminator->getBlock()->getParent()});
  }
  // Returning the operation's own result means that it folds to itself, so the caller succeeds but
  // gets no replacement values.
  OpFoldResult fold(FoldAdaptor) const { return getResult(); }
  // Fails without a diagnostic when the silent attribute is set, so the caller has to supply the
  // message.
  LogicalResult verify() const { return failure(bool(getOperation()->getAttr("silent"))); }

  static ParseResult parse(OpAsmParser& parser, OperationState& state) {
    state.addTypes(NoneType::get(parser.getContext()));
    // Without a brace this fails and reports nothing, which leaves the error to the parser that
    // called it.
    return parser.isAt(TokenKind::LBrace) ? parser.parseRegion(*state.addRegion()) : failure();
  }
  void print(OpAsmPrinter& printer) const {
    (printer << ' ').printRegion(getOperation()->getRegion(0));
  }
};

struct TestDialect : Dialect {
  explicit TestDialect(OrvexContext* context) : Dialect("t", context, TypeID::get<TestDialect>()) {
    addOperations<LoopOp>();
  }
  static StringRef getDialectNamespace() { return "t"; }

  // Handles operations named t.* that are not registered: they are followed by the word please,
  // which getOperationPrinter writes back.
  ParseAssemblyFn getParseOperationHook(StringRef) const override {
    return [](OpAsmParser& parser, OperationState&) { return parser.parseKeyword("please"); };
  }
  unique_function<void(Operation*, OpAsmPrinter&)> getOperationPrinter(Operation*) const override {
    return [](Operation*, OpAsmPrinter& printer) { printer << " please"; };
  }
  // Rejects each attribute it is asked about. In the last failure case t.tag sits on smt.reset, so
  // the attribute's prefix picks the dialect, not the operation's.
  LogicalResult verifyOperationAttribute(Operation* op, NamedAttribute entry) override {
    return op->emitError() << "unknown " << entry.getName();
  }
  // Gives unregistered operations a memory effect interface that adds no effects, and nullptr for
  // other interfaces. The table is static because the caller gets a pointer to it.
  const void* getRegisteredInterfaceForOp(TypeID interface, OperationName) override {
    bool isEffects = interface == TypeID::get<MemoryEffectOpInterface>();
    static constexpr MemoryEffectOpInterface::Concept kNoEffects{
        [](Operation*, MemoryEffectOpInterface::Effects&) {}};
    return isEffects ? &kNoEffects : nullptr;
  }
};

struct Hooks : Fixture {
  // Both steps are needed: the dialect for t.loop and the hooks, the permission for t.unknown and
  // t.other, which it does not register.
  Hooks() {
    context.registerDialect<TestDialect>();
    context.allowUnregisteredOperations();
  }
};

TEST_F(Hooks, ShapeTheTextAndAnswerQueries) {
  std::string text = "%0 = t.loop {\n^head_0(%counter: i32):\n  t.unknown please\n  yield\n}\n";
  ASSERT_TRUE(module = parseSource(text, &context));
  EXPECT_EQ(print(*module), text);
  EXPECT_EQ(findRoundTripFault(*module), "");

  Operation& loop = module->getBody()->front();
  Block& body = loop.getRegion(0).front();
  EXPECT_TRUE(isMemoryEffectFree(&body.front()));
  SmallVector<RegionSuccessor> successors;
  // The yield is asked, but the answer is the one that the enclosing loop gives in
  // getSuccessorRegions.
  cast<RegionBranchTerminatorOpInterface>(&body.back()).getSuccessorRegions({}, successors);
  ASSERT_EQ(successors.size(), 1u);
  EXPECT_EQ(successors[0].region, &loop.getRegion(0));

  SmallVector<OpFoldResult> results;
  EXPECT_TRUE(succeeded(loop.fold(results)) && results.empty());
}

// In the first two cases the hook fails silently, and the expected text is a general message from
// the caller. The third one reports for itself.
TEST_F(Hooks, FailuresAreAlwaysReported) {
  for (auto [text, error] :
       {std::pair{"t.loop", "invalid operation"},
        {R"("t.loop"() {silent} : () -> none)", "'t.loop' op failed to verify"},
        {"t.other please smt.reset {t.tag}", "unknown \"t.tag\""}}) {
    EXPECT_FALSE(parseSource(text, &context));
    EXPECT_EQ(context.takeErrors(), error);
  }
}

}  // namespace
