// The registration records of all operations, by table.

#include "support/Fixture.h"

namespace {

using Records = Fixture;
using namespace OpTrait;

// The trait is passed as variable arguments, so a name with a comma in it would still arrive
// whole.
#define TRAIT(name, ...) \
  { name, TypeID::get<__VA_ARGS__>() }
// `describe` writes its words in the order of this table, which the expected texts have to follow.
// A trait that is not listed here cannot show up as a difference.
const std::pair<StringRef, TypeID> kTraits[] = {
    TRAIT("0regions", ZeroRegions),
    TRAIT("1region", OneRegion),
    TRAIT("3regions", NRegions<3>::Impl),
    TRAIT("1+regions", AtLeastNRegions<1>::Impl),
    TRAIT("0results", ZeroResults),
    TRAIT("1result", OneResult),
    TRAIT("results", VariadicResults),
    TRAIT("any", OneTypedResult<Type>::Impl),
    TRAIT("bool", OneTypedResult<BoolType>::Impl),
    TRAIT("int", OneTypedResult<IntType>::Impl),
    TRAIT("bv", OneTypedResult<BitVectorType>::Impl),
    TRAIT("array", OneTypedResult<ArrayType>::Impl),
    TRAIT("0", ZeroOperands),
    TRAIT("1", OneOperand),
    TRAIT("2", NOperands<2>::Impl),
    TRAIT("3", NOperands<3>::Impl),
    TRAIT("1+", AtLeastNOperands<1>::Impl),
    TRAIT("*", VariadicOperands),
    TRAIT("always", AlwaysSpeculatableImplTrait),
    TRAIT("recursive", RecursivelySpeculatableImplTrait),
    TRAIT("nestedEffects", HasRecursiveMemoryEffects),
    TRAIT("constant", ConstantLike),
    TRAIT("commutes", IsCommutative),
    TRAIT("sameOperands", SameTypeOperands),
    TRAIT("sameAll", SameOperandsAndResultType),
    TRAIT("terminator", IsTerminator),
    TRAIT("returns", ReturnLike),
    TRAIT("noArguments", NoRegionArguments),
    TRAIT("1block", SingleBlock),
    TRAIT("yields", SingleBlockImplicitTerminator<YieldOp>::Impl),
    TRAIT("isolated", IsIsolatedFromAbove),
    TRAIT("inSolver", HasParent<SolverOp>::Impl)};

// Joins the letter to two IDs, since an operation keeps the interface in its interface table and
// the matching trait among its traits.
template <class Interface>
auto interface(char letter) {
  return std::tuple(letter, TypeID::get<Interface>(), TypeID::get<Interface::template Trait>());
}

/// The traits, the interfaces in table order, and the inherent attributes.
std::string describe(OperationName name) {
  std::string text;
  for (auto [word, id] : kTraits)
    if (name->hasTrait(id)) text += dorun::toString(word, ' ');
  text += '|';
  // The outer loop follows the operation's own table, so the letters show the order of its
  // entries: `BSEAI` for `constant` but `BSEIA` for `bv.constant`.
  for (auto entry : name->interfaces.getEntries()) {
    for (auto [letter, id, trait] :
         {interface<BytecodeOpInterface>('B'), interface<ConditionallySpeculatable>('S'),
          interface<MemoryEffectOpInterface>('E'), interface<InferTypeOpInterface>('I'),
          interface<OpAsmOpInterface>('A'), interface<RegionBranchTerminatorOpInterface>('T')})
      if (entry.first == id && name->hasTrait(trait) && !name->hasTrait(id)) text += letter;
  }
  for (StringAttr attribute : name.getAttributeNames())
    text += dorun::toString(' ', attribute.getValue());
  return text;
}

TEST_F(Records, AreRegisteredInOrder) {
  std::string names;
  for (StringRef name : context.getRegisteredNames())
    if (name.starts_with("smt.")) names += dorun::toString(name.substr(4), ' ');
  // The first `bv` is the attribute, the six names after it are types, and the operations follow
  // in the order of their class names: `bv.concat` stands after `check` because its class is
  // `ConcatOp`.
  EXPECT_EQ(names,
            "bv bool int bv array func sort and apply_func array.broadcast array.select "
            "array.store assert bv2int bv.ashr bv.add "
            "bv.and bv.cmp bv.constant bv.lshr bv.mul bv.neg bv.not bv.or bv.sdiv bv.smod bv.srem "
            "bv.shl bv.udiv bv.urem bv.xor "
            "constant check bv.concat declare_fun distinct eq exists bv.extract forall implies "
            "int2bv int.abs int.add int.cmp "
            "int.constant int.div int.mod int.mul int.sub ite not or pop push bv.repeat reset "
            "set_logic solver xor yield ");
}

TEST_F(Records, HaveTheirTraitsInterfacesAndAttributes) {
  // A row names operations that share one description: traits before the bar, then the interface
  // letters, then the inherent attributes. For `push` and `pop` that is no region, result or
  // operand, the bytecode interface and `count`. The letter `B` stands in just those rows that
  // list attributes.
  std::pair<StringRef, StringRef> table[] = {
      {"solver", "1region results * 1block yields isolated |"},
      {"check", "3regions results 0 noArguments 1block yields |"},
      {"yield", "0regions 0results * always terminator returns |SET"},
      {"declare_fun", "0regions 1result any 0 |BAE namePrefix"},
      {"apply_func", "0regions 1result any 1+ always |SEI"},
      {"assert", "0regions 0results 1 |"},
      {"reset", "0regions 0results 0 |"},
      {"push pop", "0regions 0results 0 |B count"},
      {"set_logic", "0regions 0results 0 inSolver |B logic"},
      {"constant", "0regions 1result bool 0 always constant |BSEAI value"},
      {"not", "0regions 1result bool 1 always |SEI"},
      {"implies", "0regions 1result bool 2 always |SEI"},
      {"and or xor", "0regions 1result bool * always |SEI"},
      {"eq distinct", "0regions 1result bool * always sameOperands |SEI"},
      {"ite", "0regions 1result any 3 always |SEI"},
      {"forall exists",
       "1+regions 1result bool 0 recursive nestedEffects 1block yields |BSI boundVarNames "
       "noPattern weight"},
      {"bv.neg bv.not", "0regions 1result bv 1 always sameAll |SEI"},
      {"bv.add bv.mul bv.udiv bv.sdiv bv.urem bv.srem bv.smod bv.shl bv.lshr bv.ashr bv.and bv.or "
       "bv.xor",
       "0regions 1result bv 2 always sameAll |SEI"},
      {"bv.constant", "0regions 1result bv 0 always constant |BSEIA value"},
      {"bv.cmp", "0regions 1result bool 2 always sameOperands |BSEI pred"},
      {"bv.concat", "0regions 1result bv 2 always |SEI"},
      {"bv.extract", "0regions 1result bv 1 always |BSE lowBit"},
      {"bv.repeat int2bv", "0regions 1result bv 1 always |SE"},
      {"int.constant", "0regions 1result int 0 always constant |BSEAI value"},
      {"int.add int.mul", "0regions 1result int * always commutes |SEI"},
      {"int.sub int.div int.mod", "0regions 1result int 2 always |SEI"},
      {"int.abs", "0regions 1result int 1 always |SEI"},
      {"int.cmp", "0regions 1result bool 2 always |BSEI pred"},
      {"bv2int", "0regions 1result int 1 always |BSEI is_signed"},
      {"array.broadcast", "0regions 1result array 1 always |SE"},
      {"array.select", "0regions 1result any 2 always |SEI"},
      {"array.store", "0regions 1result array 3 always |SEI"}};
  size_t count = 0;
  for (auto [names, expected] : table) {
    for (StringRef shortName : split(names, " ")) {
      OperationName name(dorun::toString("smt.", shortName), &context);
      EXPECT_EQ(describe(name), expected) << shortName;
      // All operations in the table have these two traits, so they are tested here and left out of
      // the rows.
      EXPECT_TRUE(name.hasTrait<ZeroSuccessors>() && name.hasTrait<OpInvariants>());
      ++count;
    }
  }
  // The count equals the number of operations in the registration list above, so a row lost from
  // the table shows.
  EXPECT_EQ(count, 54u);
  // The ID of this trait can also be reached through its spelled-out name, and both ways must
  // agree.
  EXPECT_EQ(TypeID::get<HasParent<SolverOp>::Impl>(),
            orvex::detail::FallbackTypeIDResolver::registerImplicitTypeID(
                "orvex::OpTrait::HasParent<orvex::smt::SolverOp>::Impl<Empty>"));
  // Both records hold a single `count`, yet their types must stay distinct.
  EXPECT_NE(TypeID::get<PushOp::Properties>(), TypeID::get<PopOp::Properties>());
}

TEST_F(Records, HandleEveryProperty) {
  // A row gives an operation, one of its keys and a value that the key accepts.
  std::tuple<StringRef, StringRef, StringRef> table[] = {
      {"smt.declare_fun", "namePrefix", "\"x\""},
      {"smt.push", "count", "1"},
      {"smt.pop", "count", "1"},
      {"smt.set_logic", "logic", "\"x\""},
      {"smt.constant", "value", "true"},
      {"smt.forall", "boundVarNames", "[1]"},
      {"smt.exists", "noPattern", "unit"},
      {"smt.exists", "weight", "1"},
      {"smt.bv.constant", "value", "#smt.bv<1> : !smt.bv<2>"},
      {"smt.bv.cmp", "pred", "7"},
      {"smt.bv.extract", "lowBit", "1"},
      {"smt.int.constant", "value", "1 : ui2"},
      {"smt.int.cmp", "pred", "3"},
      {"smt.bv2int", "is_signed", "unit"}};
  // An empty dictionary is an attribute that none of the keys above accepts.
  Attribute wrong = attr("{}");
  for (auto [opName, key, text] : table) {
    SCOPED_TRACE(opName);
    OperationState state(loc, opName);
    OperationName name = state.name;
    // Both start without any attribute set; `op` gets the value, and `other` stays blank until the
    // copy.
    Operation *op = b.create(state), *other = b.create(state);
    PropertyRef record = op->getPropertiesStorage(), otherRecord = other->getPropertiesStorage();
    auto convert = [&](Attribute value) {
      return succeeded(
          name->setPropertiesFromAttr(name, record, b.getDictionaryAttr({{key, value}}), emit));
    };
    // A record is one `Attribute` for each inherent name with nothing else in it, so that of
    // `smt.forall` has room for three.
    EXPECT_EQ(size_t(name->getOpPropertyByteSize()),
              name.getAttributeNames().size() * sizeof(Attribute));

    EXPECT_TRUE(convert(attr(text)));
    // A refused value must leave the record as it was: the value set just before is still listed
    // further down.
    EXPECT_FALSE(convert(wrong));
    EXPECT_EQ(context.takeErrors(),
              dorun::toString("Invalid attribute `", key, "` in property conversion: {}"));
    // This conversion ignores unknown keys and accepts missing ones, and a missing key keeps its
    // old value.
    EXPECT_TRUE(succeeded(name->setPropertiesFromAttr(name, record, attr("{unrelated}"), emit)));
    EXPECT_TRUE(failed(name->setPropertiesFromAttr(name, record, attr("unit"), emit)));
    EXPECT_EQ(context.takeErrors(), "expected DictionaryAttr to set properties");
    NamedAttrList listed;
    name->populateInherentAttrs(op, listed);
    EXPECT_EQ(listed.get(key), attr(text));
    EXPECT_EQ(name->getPropertiesAsAttr(op), listed.getDictionary(&context));

    EXPECT_FALSE(name->compareProperties(record, otherRecord));
    name->copyProperties(otherRecord, record);
    EXPECT_TRUE(name->compareProperties(record, otherRecord));
    // Equal records need equal hashes, or a lookup by hash would miss a match.
    EXPECT_EQ(name->hashProperties(record), name->hashProperties(otherRecord));

    // A value of the wrong kind is stored as null, which clears the record without an error.
    for (StringAttr each : name.getAttributeNames()) name->setInherentAttr(op, each, wrong);
    // A known name without a value gives a null attribute, while an unknown name gives
    // `std::nullopt`.
    EXPECT_EQ(name->getInherentAttr(op, key), Attribute());
    EXPECT_EQ(name->getInherentAttr(op, "unrelated"), std::nullopt);
    // With all entries null there is no dictionary at all, not an empty one.
    EXPECT_FALSE(name->getPropertiesAsAttr(op));
  }
}

TEST_F(Records, WithoutPropertiesHoldNothing) {
  Operation* op = ResetOp::create(b);
  OperationName name = op->getName();
  EXPECT_EQ(name->getOpPropertyByteSize(), 0);
  EXPECT_EQ(name->hashProperties(op->getPropertiesStorage()), 0u);
  // The registered hook fails even for an empty dictionary, since the operation has no record to
  // fill.
  EXPECT_TRUE(
      failed(name->setPropertiesFromAttr(name, op->getPropertiesStorage(), attr("{}"), nullptr)));
  EmptyProperties none;
  // The static function is more lenient than the hook: it accepts a dictionary, even with an
  // unknown key, and fails for `unit`.
  EXPECT_TRUE(succeeded(ResetOp::setPropertiesFromAttr(none, attr("{a}"), emit)));
  EXPECT_TRUE(failed(ResetOp::setPropertiesFromAttr(none, attr("unit"), nullptr)));
  EXPECT_EQ(context.takeErrors(), "");
}

TEST_F(Records, StrictConversionRefusesMissingAndUnknownKeys) {
  EmptyProperties none;
  IntConstantOp::Properties record;
  // `RepeatOp` has no inherent attributes, so an empty dictionary is complete.
  EXPECT_TRUE(succeeded(RepeatOp::setPropertiesFromParsedAttr(none, attr("{}"), emit)));
  // Dictionaries are sorted by name, so `x` is met before `y`, and the first unknown key ends the
  // conversion.
  EXPECT_TRUE(failed(EqOp::setPropertiesFromParsedAttr(none, attr("{y, x}"), emit)));
  EXPECT_TRUE(failed(IntConstantOp::setPropertiesFromParsedAttr(record, attr("{}"), emit)));
  // The known key is stored before the unknown one is reported, so the record changes although the
  // call fails.
  EXPECT_TRUE(
      failed(IntConstantOp::setPropertiesFromParsedAttr(record, attr("{extra, value = 1}"), emit)));
  EXPECT_EQ(record.value, attr("1"));
  EXPECT_EQ(context.takeErrors(),
            "unknown key 'x' when parsing properties dictionary\n"
            "expected key entry for value in DictionaryAttr to set Properties.\n"
            "unknown key 'extra' when parsing properties dictionary");
}

}  // namespace
