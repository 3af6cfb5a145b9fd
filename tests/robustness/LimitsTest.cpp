/*
 * Pushes nesting depth, chain length and literal size to their limits and past them. Small string
 * builders make the input, so a shape can be asked for at any depth. At the limit the text must
 * parse and survive the round trip, and beyond it an ordinary error must come back instead of a
 * stack overflow. The builder test reaches the same depths without the parser, which leaves the
 * check to the verifier and the printer.
 */
#include "support/Fixture.h"

namespace {

using Limits = Fixture;

std::string repeat(StringRef text, size_t count) {
  std::string all;
  while (count--) all += text;
  return all;
}

/// `inner` with `levels` of `open` and `close` around it.
std::string nest(size_t levels, StringRef open, StringRef inner, StringRef close) {
  return repeat(open, levels) + std::string(inner) + repeat(close, levels);
}

// The innermost !smt.int counts as a level, so a depth of 1 is that type alone and a depth of 3
// has two arrays around it. The depth must be at least 1, because depth - 1 is unsigned.
std::string deepType(size_t depth) {
  return nest(depth - 1, "!smt.array<[!smt.int -> ", "!smt.int", "]>");
}

// Each level ends in its own yield, and `inner` comes just before the innermost one. All of them
// yield the %p that is defined outside.
std::string deepRegions(size_t depth, StringRef inner = "") {
  return "%p = smt.constant true " +
         nest(depth, "smt.forall { ", inner, " smt.yield %p : !smt.bool }");
}

TEST_F(Limits, NestingWorksUpToTheLimitAndIsRefusedBeyond) {
  context.allowUnregisteredOperations();
  // Each shape, and what the reader says is nested when it is far too deep: the outermost kind,
  // where types and attributes hold each other.
  std::pair<std::function<std::string(size_t)>, StringRef> shapes[] = {
      {[](size_t depth) { return deepRegions(depth); }, "regions"},
      {[](size_t depth) { return "module attributes {tag} { " + deepRegions(depth) + " }"; },
       "regions"},
      {[](size_t depth) { return nest(depth, "\"t.op\"() ({", "", "}) : () -> ()"); }, "regions"},
      {[](size_t depth) { return "smt.declare_fun : " + deepType(depth); }, "types"},
      {[](size_t depth) {
         // The regions are already at their limit here, so the stack has to hold both kinds of
         // nesting at full depth at once.
         return deepRegions(kMaxNestingDepth, "smt.declare_fun : " + deepType(depth));
       },
       "types"},
      {[](size_t depth) {
         return "\"t.op\"() ({ ^a(%x: " + nest(depth - 1, "(", "i1", ") -> ()") +
                "): }) : () -> ()";
       },
       "types"},
      {[](size_t depth) {
         return "smt.declare_fun : " + nest(depth - 1, "!smt.sort<\"s\"[", "!smt.int", "]>");
       },
       "types"},
      {[](size_t depth) {
         return "smt.reset {a = " + nest(depth - 1, "[", "#smt.bv<1> : !smt.bv<1>", "]") + "}";
       },
       "attributes"},
      {[](size_t depth) {
         return "\"t.op\"() <" + nest(depth - 1, "{a = ", "\"\"", "}") + "> : () -> ()";
       },
       "attributes"}};
  for (auto& [shape, what] : shapes) {
    SCOPED_TRACE(shape(2).substr(0, 100));
    module = parseSource(shape(kMaxNestingDepth), &context);
    ASSERT_TRUE(module) << context.takeErrors().substr(0, 200);
    // Cut to 200 characters, since a failure would otherwise print the whole nested text.
    EXPECT_EQ(findRoundTripFault(*module).substr(0, 200), "");
    // Just past the limit the message may name either kind of nesting. Far past it, the check
    // below insists on the outermost one.
    for (size_t depth : {kMaxNestingDepth + 1, kMaxNestingDepth + 2}) {
      EXPECT_FALSE(parseSource(shape(depth), &context));
      EXPECT_THAT(context.takeErrors(), HasSubstr("nested deeper than 1024 levels"));
    }
    EXPECT_FALSE(parseSource(shape(200000), &context));
    std::string errors = context.takeErrors();
    EXPECT_EQ(split(errors, "\n")[0], dorun::toString(what, " are nested deeper than 1024 levels"));
  }
}

TEST_F(Limits, BuildersCannotOverflowTheStackEither) {
  Type deep = intType;
  // Building a type does not check its depth, so this one exists until the verifier or the printer
  // looks at it.
  for (int i = 0; i < 200000; ++i) deep = ArrayType::get(&context, intType, deep);
  Operation* symbol = declare(deep).getDefiningOp();
  EXPECT_THAT(errorsOf(*module), HasSubstr("a type is nested deeper"));
  EXPECT_THAT(print(*module), HasSubstr("<<malformed type>>"));
  // Without this the type error could hide the region error that the second half expects.
  symbol->erase();

  // Creating a block also moves the builder into it, so each solver lands inside the one before.
  for (int i = 0; i < 200000; ++i)
    b.createBlock(&SolverOp::create(b, TypeRange(), ValueRange()).getBodyRegion());
  EXPECT_THAT(errorsOf(*module), HasSubstr("regions are nested deeper"));
  EXPECT_THAT(print(*module), HasSubstr("<<nested too deeply>>"));
}

TEST_F(Limits, AChainOfAMillionTermsNeedsNoRecursion) {
  Value term = declare(boolType);
  for (int i = 0; i < 1000000; ++i) term = NotOp::create(b, term);
  module = parseSource(print(*module), &context);
  module = readBytecode(toBytecode(*module), &context);
  // One declaration and a million negations, after a trip through text and then bytecode.
  EXPECT_EQ(module->getBody()->size(), 1000001u);
}

TEST_F(Limits, LongLiteralsComeBackDigitForDigit) {
  std::string digits = repeat("9876543210", 10000);
  module = parseSource(
      "smt.int.constant -" + digits + " smt.bv.constant #smt.bv<" + digits + "> : !smt.bv<400000>",
      &context);
  std::string text = print(*module);
  // Two occurrences cut the text into three pieces. A name hint that spelled out the whole literal
  // would add more, and would also break the size bound below.
  EXPECT_EQ(split(text, digits).size(), 3u);
  EXPECT_LT(text.size(), 2 * (digits.size() + kMaxNameHintLength + 100));

  // Each f sets four bits, so this fills the full width. As a bit vector that equals -1, but as an
  // integer it is a positive number that no longer fits.
  std::string ones = "0x" + std::string(kMaxIntegerWidth / 4, 'f');
  EXPECT_EQ(attr("#smt.bv<" + ones + "> : !smt.bv<16777216>"),
            attr("#smt.bv<-1> : !smt.bv<16777216>"));
  for (const std::string& literal : {ones, ones + "f", std::string(kMaxIntegerWidth, '9')}) {
    EXPECT_FALSE(parseSource("smt.int.constant " + literal, &context));
    // The excerpt must be cut rather than quote millions of digits, and it is read before
    // takeErrors removes the error.
    EXPECT_LT(context.errors.at(0).excerpt.size(), 400u);
    EXPECT_EQ(context.takeErrors(), "integer value too large");
  }
}

}  // namespace
