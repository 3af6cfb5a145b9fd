// What a pass or a debugging printer may ask of an operation before it is verified. Every hook and
// interface answer must cope with operations that a caller put together wrongly.

#include "orvex/ir/DialectBytecode.h"
#include "support/Fixture.h"

namespace {

/// Keeps what is written, and reads it back in the same order.
struct AttributeTape : DialectBytecodeWriter, DialectBytecodeReader {
  void writeAttribute(Attribute attr) override { written.push_back(attr); }
  // A null is recorded too and takes a slot, so later reads stay in step with the writes.
  void writeOptionalAttribute(Attribute attr) override { written.push_back(attr); }
  InFlightDiagnostic emitError(const Twine& message) override {
    return orvex::emitError(loc, message);
  }
  LogicalResult readAttribute(Attribute& attr) override {
    // A null slot counts as missing here, and `next` stays on it after the failure.
    if (next == written.size() || !written[next]) return emitError("missing attribute");
    // The comma operator assigns first, moving past the slot, and then yields success as the
    // result.
    return attr = written[next++], success();
  }
  LogicalResult readOptionalAttribute(Attribute& attr) override {
    if (next == written.size()) return emitError("missing attribute");
    // A null slot is used up but leaves `attr` as the caller had it; only the end of the tape is
    // an error.
    if (Attribute read = written[next++]) attr = read;
    return success();
  }

  explicit AttributeTape(Location loc) : loc(loc) {}
  Location loc;
  std::vector<Attribute> written;
  size_t next = 0;
};

// Most answers are discarded, so a hook passes by returning at all; only the parse function and
// the comparison of properties have their value checked.
struct Unverified : Fixture {
  /// Asks `op` everything that its registration record and interfaces answer.
  void askEverything(Operation* op) {
    OperationName name = op->getName();
    OperationName::Impl& hooks = *name.operator->();
    PropertyRef properties = op->getPropertiesStorage();

    // The constant operands passed to the fold are all null attributes, one for each operand, as
    // when no operand is known.
    SmallVector<OpFoldResult> folded;
    (void)hooks.foldHook(op, SmallVector<Attribute>(op->getNumOperands()), folded);
    RewritePatternSet patterns;
    hooks.getCanonicalizationPatterns(patterns, &context);
    (void)hooks.hasTrait(TypeID::get<OpTrait::OneResult>());
    EXPECT_TRUE(hooks.getParseAssemblyFn());
    // This one list collects the defaults and then the inherent attributes, and the attribute
    // verifier sees the sum of both.
    NamedAttrList attrs;
    hooks.populateDefaultAttrs(name, attrs);
    // As the verifier does, the regions are checked only after the rest has passed.
    if (succeeded(hooks.verifyInvariants(op))) (void)hooks.verifyRegionInvariants(op);
    hooks.populateInherentAttrs(op, attrs);
    (void)hooks.verifyInherentAttrs(name, attrs, emit);
    for (StringAttr attrName : name.getAttributeNames()) {
      (void)hooks.getInherentAttr(op, attrName.getValue());
      // The unit attribute is offered whatever kind the name calls for, and the null after it asks
      // for removal.
      hooks.setInherentAttr(op, attrName, b.getUnitAttr());
      hooks.setInherentAttr(op, attrName, {});
    }
    (void)hooks.getOpPropertyByteSize();
    hooks.populateDefaultProperties(name, properties);
    (void)hooks.setPropertiesFromAttr(name, properties, b.getDictionaryAttr({}), emit);
    (void)hooks.getPropertiesAsAttr(op);
    // Source and target are the same storage, so the copy has to bear aliasing, and the storage
    // must then equal itself.
    hooks.copyProperties(properties, properties);
    EXPECT_TRUE(hooks.compareProperties(properties, properties));
    (void)hooks.hashProperties(properties);

    if (auto* infer = name.getInterface<InferTypeOpInterface>()) {
      // `types` starts empty for inference to fill, while `stated` starts with the operation's own
      // result types for refinement. If inference fails, the compatibility check may get lists of
      // different lengths.
      SmallVector<Type> types, stated(op->getResultTypes());
      // Both calls share these arguments; `std::tie` then appends its list by reference, so that
      // the hook writes to the local variable.
      auto args = std::tuple(&context, loc, op->getOperands(), op->getAttrDictionary(), properties,
                             RegionRange(op->getRegions()));
      (void)std::apply(infer->inferReturnTypes, std::tuple_cat(args, std::tie(types)));
      (void)std::apply(infer->refineReturnTypes, std::tuple_cat(args, std::tie(stated)));
      (void)infer->isCompatibleReturnTypes(types, stated);
    }
    if (auto* terminator = name.getInterface<RegionBranchTerminatorOpInterface>()) {
      (void)terminator->getMutableSuccessorOperands(op, {});
      SmallVector<RegionSuccessor> successors;
      terminator->getSuccessorRegions(op, {}, successors);
    }
    if (auto* bytecode = name.getInterface<BytecodeOpInterface>()) {
      // The same tape serves as writer and then reader, so `readProperties` gets just what
      // `writeProperties` recorded, including nulls for attributes that are not set.
      AttributeTape tape(loc);
      bytecode->writeProperties(op, tape);
      OperationState state(loc, name);
      (void)bytecode->readProperties(tape, state);
    }
    if (auto* speculation = name.getInterface<ConditionallySpeculatable>())
      (void)speculation->getSpeculatability(op);
    if (auto* effects = name.getInterface<MemoryEffectOpInterface>()) {
      SmallVector<MemoryEffects::EffectInstance> list;
      effects->getEffects(op, list);
    }
    (void)isMemoryEffectFree(op);
    (void)isSpeculatable(op);
    if (auto* hints = name.getInterface<OpAsmOpInterface>()) {
      hints->getAsmResultNames(op, [](Value, StringRef) {});
      for (Region& region : op->getRegions())
        hints->getAsmBlockArgumentNames(op, region, [](Value, StringRef) {});
      hints->getAsmBlockNames(op, [](Block*, StringRef) {});
      (void)hints->getDefaultDialect();
    }
  }
};

TEST_F(Unverified, OperationsOfAnyShapeAnswerAndPrint) {
  size_t numOps = 0;
  for (OperationName name : context.getRegisteredOperations()) {
    if (!name.getStringRef().starts_with("smt.")) continue;
    ++numOps;
    // Up to three regions with no result or one make 8 shapes for each operation, none with
    // operands or attributes.
    for (unsigned numRegions = 0; numRegions <= 3; ++numRegions) {
      for (unsigned numResults = 0; numResults <= 1; ++numResults) {
        SCOPED_TRACE(
            dorun::toString(name, " with ", numRegions, " regions and ", numResults, " results"));
        OperationState state(loc, name);
        for (unsigned i = 0; i < numRegions; ++i) state.addRegion();
        if (numResults) state.addTypes(boolType);
        Operation* op = b.create(state);
        // The printers below see the operation as these hooks leave it, after attributes and
        // properties have been overwritten.
        askEverything(op);
        EXPECT_THAT(print(op, {.generic = true}), HasSubstr(name.getStringRef()));
        EXPECT_THAT(print(op), HasSubstr(name.getStringRef()));
        EXPECT_THAT(print(op, {.assumeVerified = true}), HasSubstr(name.getStringRef()));
        op->erase();
        // Complaints are expected from such operations, so they are dropped before the next shape.
        context.takeErrors();
      }
    }
  }
  // Without this count, a prefix that matched nothing would let the loop pass unnoticed. It has to
  // change whenever an smt operation is added or removed.
  EXPECT_EQ(numOps, 54u);
}

TEST_F(Unverified, ConstantsWithoutAValueAreNamedByTheirRules) {
  // "false" unless the value holds true; the other two then have no name to suggest.
  for (auto [name, text] : {std::pair{"smt.constant", "%false = smt.constant\n"},
                            {"smt.bv.constant", "%0 = smt.bv.constant <<malformed attribute>>\n"},
                            {"smt.int.constant", "%0 = smt.int.constant\n"}}) {
    OperationState state(loc, name);
    state.addTypes(boolType);
    // Earlier operations stay in the module, but numbering covers only the one printed, so the
    // third is `%0` again.
    EXPECT_EQ(print(b.create(state), {.assumeVerified = true}), text);
  }
}

}  // namespace
