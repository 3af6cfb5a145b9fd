/*
 * Sends IR through the bytecode form and back, then feeds the reader damaged bytes. The first two
 * tests start from parsed text that toBytecode writes, while the later ones build files by hand:
 * op encodes one operation, and makeFile puts the tables of names, types and attributes in front
 * of the body. Errors collect in the fixture's context, so each check takes or clears them before
 * the next read.
 */
#include "support/Fixture.h"

namespace {

using Bytecode = Fixture;
using namespace std::string_literals;

/// A file whose module holds `count` operations, encoded as `body`. Name 0 is the module's.
std::string makeFile(std::vector<std::string> names, std::vector<std::string> attributes,
                     char count, std::string body) {
  names.insert(names.begin(), "builtin.module");
  // The s suffix keeps the zero bytes, at which a plain literal would end. After these 6 bytes,
  // each table is a count byte followed by texts that each have a length byte in front.
  std::string bytes = "\x89OVX\1\0"s;
  for (auto& table : {names, {"!smt.bool"}, attributes}) {
    bytes += char(table.size());
    for (auto& text : table) bytes += char(text.size()) + text;
  }
  // With no extra names or attributes these ten bytes fill offsets 34 to 43, the count is at 44
  // and the body starts at 45. An extra name moves the body by its length plus one, so smt.assert
  // puts it at 56.
  return bytes + "\0\20\0\0\0\0\0\1\1\0"s + count + body;
}

/// One operation without a location; `rest` starts at its result types.
std::string op(char name, char sections, std::string rest) {
  return std::string{name, sections, 0, 0, 0} + rest;
}

TEST_F(Bytecode, KeepsLocationsAndEachTypeOnce) {
  module = parseSource("\n %0 = smt.forall { ^a(%x: !smt.bool): smt.yield %x : !smt.bool }",
                       &context, "a.smt");
  b.setInsertionPointToEnd(module->getBody());
  ResetOp::create(b, b.getUnknownLoc());
  ResetOp::create(b, Location::get(&context, "b.smt", 4000000000, 7));
  std::string bytes = toBytecode(*module), places;
  EXPECT_EQ(split(bytes, "!smt.bool").size(), 2u);

  // A fresh context shows that types and locations come from the bytes alone. It is declared
  // before the copy because it must outlive it.
  TestContext other;
  OwningOpRef copy = readBytecode(bytes, &other);
  for (Operation& op : *copy->getBody()) places += dorun::toString(op.getLoc(), ' ');
  places += dorun::toString(copy->getBody()->front().getRegion(0).front().getArgument(0).getLoc());
  EXPECT_EQ(places, "a.smt:2:7 <unknown> b.smt:4000000000:7 a.smt:2:23");
}

TEST_F(Bytecode, EveryPrefixIsRefused) {
  std::string bytes = toBytecode(*parseSource(readSourceFile("examples/lowest-bit.smt"), &context));
  for (size_t size = 1; size < bytes.size(); ++size) {
    EXPECT_TRUE(isBytecode(bytes.substr(0, size)));
    EXPECT_FALSE(readBytecode(bytes.substr(0, size), &context));
    EXPECT_THAT(context.takeErrors(), HasSubstr("end of"));
  }
}

TEST_F(Bytecode, DamageIsReportedWithItsOffset) {
  // One result of type 0, which is !smt.bool, and no operands. Nested in an inner module, its
  // value 0 is out of scope by the time the assert after that module names it.
  std::string declare = op(1, 0, "\1\0\0"s);
  // The long count is eight bytes that carry seven zero bits each and then 16, which makes 16 <<
  // 56 = 1152921504606846976.
  std::pair<std::string, StringRef> cases[] = {
      {"\x89OVY\1", "offset 0: error: not a bytecode file"},
      {"\x89OVX\2", "offset 4: error: unsupported bytecode version 2"},
      {"\x89OVX\1\x80\x80\x80\x80\x80\x80\x80\x80\x10",
       "offset 5: error: count 1152921504606846976 reaches past"},
      {"\x89OVX\1" + std::string(11, '\xff'), "offset 5: error: number is too large"},
      {makeFile({}, {}, 0, "!"), "offset 45: error: trailing bytes"},
      {makeFile({"smt.what"}, {}, 0, ""), "offset 23: error: unknown operation \"smt.what\""},
      {makeFile({}, {"[1,"}, 0, ""), "offset 35: error: expected an attribute"},
      {makeFile({}, {}, 1, op(1, 0, "\0\0"s)),
       "offset 45: error: operation index 1 is out of range"},
      {makeFile({"smt.assert"}, {}, 1, op(1, 0, "\0\1\0"s)),
       "offset 63: error: value index 0 is out of range"},
      {makeFile({"smt.declare_fun", "smt.assert"}, {}, 2,
                op(0, 16, "\0\0\1\1\0\1"s + declare) + op(2, 0, "\0\1\0"s)),
       "value index 0 is out of range or out of scope"},
      {makeFile({"smt.push"}, {"\"x\""}, 1, op(1, 1, "\0\0\0"s)),
       "expected orvex::IntegerAttr, but got: \"x\""},
      {makeFile({"smt.bv.cmp"}, {"8"}, 1, op(1, 1, "\0\0\0"s)),
       "expected orvex::smt::BVCmpPredicateAttr, but got: 8"},
      {makeFile({"smt.bv2int"}, {"8"}, 1, op(1, 1, "\0\0\1"s)),
       "expected orvex::UnitAttr, but got: 8"},
      {makeFile({"smt.bv2int"}, {"\"is_signed\""}, 1, op(1, 4, "\0\0\1\0\0"s)),
       "constraint: unit attribute"},
      {makeFile({"smt.reset"}, {"\"a\""}, 1, op(1, 4, "\0\0\2\0\0\0\0"s)), "names are repeated"},
      {makeFile({"smt.reset"}, {}, 1, op(1, 1, "\0\0"s)),
       "'smt.reset' op cannot read its properties"},
      {makeFile({"smt.reset"}, {}, 1, op(1, 8, "\0\0\1\1"s)), "block index 1 is out of range"},
      {makeFile({"smt.push"}, {}, 1, op(1, 0, "\0\0"s)),
       "offset 54: error: 'smt.push' op requires attribute 'count'"},
  };
  for (auto& [bytes, error] : cases) {
    EXPECT_FALSE(readBytecode(bytes, &context));
    ASSERT_EQ(context.errors.size(), 1u) << error;
    EXPECT_THAT(dorun::toString(context.errors[0]), HasSubstr(error));
    // The size check above expects one error per case, so none may be left over.
    context.errors.clear();
  }
}

TEST_F(Bytecode, DeepNestingIsRefused) {
  std::string body;
  // Each round opens a module that promises one more operation. The innermost promise is not kept,
  // so the depth check has to fire before the reader meets the end of the bytes.
  for (int i = 0; i < 200000; ++i) body += op(0, 16, "\0\0\1\1\0\1"s);
  EXPECT_FALSE(readBytecode(makeFile({}, {}, 1, body), &context));
  EXPECT_EQ(context.takeErrors(), "regions are nested deeper than 1024 levels");
}

}  // namespace
