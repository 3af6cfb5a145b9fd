/*
 * Checks the types, attributes and predicates of the SMT dialect apart from its operations. Values
 * made through the C++ interface are compared with parsed or printed text, and ill-formed input
 * must fail with a known message. Errors collect in the context until `takeErrors` returns and
 * clears them, so a test that expects several must take them in step with its calls.
 */
#include "support/Fixture.h"

namespace {

using Core = Fixture;

TEST_F(Core, TypesAreUniquedAndOwnTheirLists) {
  std::vector<Type> list{boolType, bv(32)};
  auto function = SMTFuncType::get(list, intType);
  auto sort = SortType::get(&context, "s", list);
  // The list changes after the types were made; they equal the parsed types below only if they
  // kept their own copy.
  list.assign(2, intType);
  EXPECT_EQ(function, type("!smt.func<(!smt.bool, !smt.bv<32>) !smt.int>"));
  EXPECT_EQ(sort, type("!smt.sort<\"s\"[!smt.bool, !smt.bv<32>]>"));
  EXPECT_EQ(SMTFuncType::getChecked(emit, intType), SMTFuncType::get(&context, {}, intType));
  EXPECT_NE(SortType::getChecked(emit, &context, "s"), sort);
  EXPECT_NE(bv(32), bv(33));

  EXPECT_FALSE(SMTFuncType::getChecked(emit, {function, function}, function));
  // This emitter gives an inactive diagnostic, so width 0 fails without a message and the text
  // below has just two lines.
  EXPECT_FALSE(BitVectorType::getChecked([] { return InFlightDiagnostic(); }, &context, 0));
  EXPECT_TRUE(failed(ArrayType::verifyInvariants(emit, intType, i32)));
  EXPECT_EQ(context.takeErrors(),
            "domain types must be any non-function SMT type\nrange must be any SMT value type");
}

TEST_F(Core, TypesAreRebuiltFromWhatTheWalkVisits) {
  for (auto [from, to] :
       {std::pair{"!smt.bv<3>", "!smt.bv<3>"},
        {"!smt.array<[!smt.int -> !smt.bool]>", "!smt.array<[!smt.bv<1> -> !smt.bool]>"},
        {"!smt.func<(!smt.bool, !smt.int) !smt.int>",
         "!smt.func<(!smt.bool, !smt.bv<1>) !smt.bv<1>>"},
        {"!smt.sort<\"a\"[!smt.int]>", "!smt.sort<\"b\"[!smt.bv<1>]>"}}) {
    SmallVector<Attribute> attrs;
    SmallVector<Type> types;
    // The walk visits the direct parts in order, and `replaceImmediateSubElements` takes the new
    // ones back in that same order. `!smt.bv<3>` has no such parts and comes back unchanged.
    type(from).walkImmediateSubElements(
        [&](Attribute) { attrs.push_back(b.getStringAttr("b")); },
        [&](Type part) { types.push_back(part == intType ? bv(1) : part); });
    EXPECT_EQ(type(from).replaceImmediateSubElements(attrs, types), type(to));
  }
}

TEST_F(Core, KeywordsAreOfferedForCompletion) {
  EXPECT_THAT(completeKeyword("smt.declare_fun : !smt.", &context),
              ElementsAre("bool", "int", "bv", "array", "func", "sort"));
  EXPECT_THAT(completeKeyword("smt.bv.constant #smt.", &context), ElementsAre("bv"));
  EXPECT_EQ(context.takeErrors(), "");
}

TEST_F(Core, BitVectorLiterals) {
  // The number of digits sets the width. Widths that divide by 4 are written in hexadecimal, so
  // `#b1010` becomes `#xa`, while the 5 bits of `#b00001` stay binary.
  for (auto [literal, written] : {std::pair{"#b101", "#b101"},
                                  {"#b1010", "#xa"},
                                  {"#x00Ff", "#x00ff"},
                                  {"#b00001", "#b00001"},
                                  {"#x000", "#x000"},
                                  {"#xf0000000000000001", "#xf0000000000000001"}})
    EXPECT_EQ(BitVectorAttr::get(&context, literal).getValueAsString(true), written);

  // Upper case is accepted for hexadecimal digits, as in `#x00Ff` above, but not for the prefix.
  for (auto [literal, error] : {std::pair{"", "expected '#'"},
                                {"#x", "expected at least one digit"},
                                {"#X1", "expected either 'b' or 'x'"},
                                {"#b102", "expected only binary digits"},
                                {"#x-1", "expected only hexadecimal digits"}}) {
    EXPECT_FALSE(BitVectorAttr::getChecked(emit, &context, literal));
    EXPECT_EQ(context.takeErrors(), error);
  }
  EXPECT_DEATH(BitVectorAttr::get(&context, "#b2"), "ill-formed bit-vector literal '#b2'");
}

TEST_F(Core, BitVectorValues) {
  // `get` drops the bits above the width, so 0x10a in 8 bits is 0x0a; `getChecked` refuses a value
  // that does not fit, as tested below.
  EXPECT_EQ(BitVectorAttr::get(&context, 0x10a, 8), BitVectorAttr::get(&context, "#x0a"));
  EXPECT_NE(BitVectorAttr::get(&context, 10, 16), BitVectorAttr::get(&context, APInt(8, 10)));
  EXPECT_EQ(BitVectorAttr::getChecked(emit, &context, ~uint64_t{0}, 68).getValueAsString(false),
            "x0ffffffffffffffff");
  EXPECT_EQ(cast<TypedAttr>(BitVectorAttr::getChecked(emit, &context, ~uint64_t{0}, 64)).getType(),
            bv(64));

  // The fit is checked before the width: 1 in 0 bits reports the value, and 0 in 0 bits reports
  // the width.
  for (auto [value, width, error] :
       {std::tuple{4, 2u, "value does not fit in a bit-vector of desired width"},
        {1, 0, "value does not fit in a bit-vector of desired width"},
        {0, 0, "bit-width must be at least 1, but got 0"},
        {0, 4000000000, "a bit-vector constant is limited to 16777216 bits, but got 4000000000"}}) {
    EXPECT_FALSE(BitVectorAttr::getChecked(emit, &context, value, width));
    EXPECT_EQ(context.takeErrors(), error);
  }
}

TEST_F(Core, Predicates) {
  std::string keywords;
  // The last round goes one past the 8 bit-vector predicates, where both keywords are empty and
  // symbolizing gives no value.
  for (uint64_t i = 0; i <= 8; ++i) {
    StringRef bits = stringifyBVCmpPredicate(BVCmpPredicate(i)),
              ints = stringifyIntPredicate(IntPredicate(i));
    keywords += dorun::toString(bits, '/', ints, ' ');
    EXPECT_EQ(symbolizeBVCmpPredicate(bits), symbolizeBVCmpPredicate(i));
    EXPECT_EQ(symbolizeIntPredicate(ints), symbolizeIntPredicate(i));
    Attribute stored = BVCmpPredicateAttr::get(&context, BVCmpPredicate(i));
    // Both predicate kinds accept the same stored integer and differ only in range, so 2 counts as
    // both and 5 only as a bit-vector predicate.
    EXPECT_EQ(isa<BVCmpPredicateAttr>(stored), i < 8);
    EXPECT_EQ(isa<IntPredicateAttr>(stored), i < 4);
  }
  EXPECT_EQ(keywords, "slt/lt sle/le sgt/gt sge/ge ult/ ule/ ugt/ uge/ / ");
  // A value in range is not enough: the integer type must match too, which rules out `3 : i32` and
  // `3 : ui64`.
  for (StringRef text : {"3 : i32", "3 : ui64", "-1", "unit"})
    EXPECT_FALSE(isa<BVCmpPredicateAttr>(attr(text)));
}

}  // namespace
