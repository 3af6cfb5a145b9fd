/*
 * Reads a module from bytecode in one pass over the bytes: header, tables, then a single root
 * operation with all that is nested in it. Operations name table entries by index and operands by
 * their distance back on `values_`, the stack of values in scope. Successors wait in `blockUses_`
 * until their region is complete. A `ParseResult` is true on failure, so the `||` chains read in
 * file order and stop at the first error. `readBytecode` then verifies the module, and reads the
 * file again for better locations if that fails.
 */
#include "Format.h"
#include "Tables.h"
#include "orvex/bytecode/Bytecode.h"
#include "orvex/ir/DialectBytecode.h"
#include "orvex/ir/Interfaces.h"
#include "orvex/ir/Verifier.h"

namespace orvex {
namespace bytecode {
namespace {

/// Which locations the operations get: those that the file stores, or their offsets in it.
enum class Locations { Stored, Offsets };

/// Builds a module, not yet verified, from one file.
class Reader final : public DialectBytecodeReader {
 public:
  Reader(StringRef bytes, Location file, Locations locations)
      : context_(file.getContext()), in_(bytes, file), locations_(locations) {}

  OwningOpRef<ModuleOp> readFile() {
    Block holder;
    if (readHeader(in_) || tables_.read(in_, context_) || readRoot(holder)) return {};
    ModuleOp module(&holder.front());
    // `holder` is local, so the module must leave it before the return.
    module->remove();
    return module;
  }

  InFlightDiagnostic emitError(const Twine& message = {}) override {
    return in_.emitError(message);
  }

  LogicalResult readAttribute(Attribute& attr) override {
    return readEntry(tables_.attributes, "attribute", attr);
  }

  // Indices are shifted by one to make room for "none": 0 leaves `attr` as it was, and 1 is the
  // first entry of the table.
  LogicalResult readOptionalAttribute(Attribute& attr) override {
    size_t index;
    if (in_.readIndex(tables_.attributes.size() + 1, "attribute", index)) return failure();
    if (index) attr = tables_.attributes[index - 1];
    return success();
  }

 private:
  /// A successor, which may be a block that comes later.
  struct BlockUse {
    // `offset` is where the index stands in the file, for errors. `slot` is null until the
    // operation exists.
    size_t index = 0;
    size_t offset = 0;
    Block** slot = nullptr;
  };
  /// All of an operation that comes before its regions.
  struct Head {
    std::optional<OperationState> state;
    SmallVector<BlockUse, 1> successors;
    bool hasRegions = false;
  };

  ParseResult readRoot(Block& holder) {
    Location start = in_.locate(in_.getOffset());
    if (readOperation(holder)) return failure();
    // Successors are resolved at the end of the enclosing region. The root has none, so any use
    // left over here is a successor of the root itself.
    if (!isa<ModuleOp>(&holder.front()) || !blockUses_.empty())
      return orvex::emitError(start, "the top-level operation must be a plain module");
    if (in_.atEnd()) return success();
    return orvex::emitError(in_.locate(in_.getOffset()), "trailing bytes after the module");
  }

  template <class T>
  ParseResult readEntry(const SmallVectorImpl<T>& table, StringRef what, T& entry) {
    size_t index;
    if (in_.readIndex(table.size(), what, index)) return failure();
    entry = table[index];
    return success();
  }

  /// `owner` is the offset of what the location belongs to.
  ParseResult readLocation(size_t owner, Location& loc) {
    Location::Position position;
    uint32_t delta;
    if (readEntry(tables_.files, "file", position.file) || in_.readNumber(delta) ||
        in_.readNumber(position.column))
      return failure();
    position.line = line_ += unfoldSign(delta);
    loc = locations_ == Locations::Stored ? Location(context_, position) : in_.locate(owner);
    return success();
  }

  ParseResult readOperand(OperationState& state) {
    size_t distance;
    if (in_.readNumber(distance)) return failure();
    // Distance 0 is the newest value; with five values in scope, distance 1 is `values_[3]`. The
    // check also keeps the subtraction below from wrapping.
    if (distance >= values_.size())
      return emitError() << "value index " << distance << " is out of range or out of scope";
    state.operands.push_back(values_[values_.size() - 1 - distance]);
    return success();
  }

  ParseResult readEntries(NamedAttrList& entries) {
    return in_.readList([&]() -> LogicalResult {
      StringAttr name;
      Attribute value;
      // Qualified because the override in this class hides the base's other overloads.
      if (failed(DialectBytecodeReader::readAttribute(name))) return failure();
      // Names must strictly ascend, so comparing with the last one is enough to find repeats as
      // well.
      if (!entries.empty() && entries.back().getName().getValue() >= name.getValue())
        return emitError("attribute names are repeated or out of order");
      if (failed(readAttribute(value))) return failure();
      entries.emplace_back(name, value);
      return success();
    });
  }

  ParseResult readAttributes(OperationState& state, uint64_t sections) {
    auto emitHere = [&] { return emitError(); };
    if (sections & kOwnProperties) {
      auto* own = state.name.getInterface<BytecodeOpInterface>();
      if (!own) return emitError() << "'" << state.name << "' op cannot read its properties";
      // The interface may fail without a message of its own, and then gets a general one here.
      if (failed(own->readProperties(*this, state)))
        return errors_.sawError() ? failure() : emitError("invalid properties");
    }
    if (NamedAttrList entries; sections & kPropertyDictionary) {
      if (readEntries(entries) ||
          failed(state.setPropertiesChecked(entries.getDictionary(context_), emitHere)))
        return failure();
    }
    if (!(sections & kAttributes)) return success();
    return failure(readEntries(state.attributes) || failed(state.verifyInherentAttrs(emitHere)));
  }

  // Only `readOperation` and `readRegion` recurse. Their steps are not inlined, so that a level of
  // nesting takes little stack even under a sanitizer.

  ParseResult readOperation(Block& block) {
    Head head;
    if (readHead(head) ||
        (head.hasRegions && in_.readList([&] { return readRegion(*head.state->addRegion()); })))
      return failure();
    // The operation is created after its regions are read. Its results join `values_` only now, so
    // its own regions cannot refer to them.
    addOperation(block, head);
    return success();
  }

  ParseResult readRegion(Region& region) {
    // The error paths leave `depth_`, `values_` and `blockUses_` as they are, because an error
    // anywhere ends the whole read.
    if (depth_++ > kMaxNestingDepth) return emitTooDeep();  // The module's own region is free.
    size_t outerValues = values_.size(), outerUses = blockUses_.size();
    auto readBlock = [&] {
      Block& block = region.emplaceBlock();
      return failure(readArguments(block) || in_.readList([&] { return readOperation(block); }));
    };
    if (in_.readList(readBlock)) return failure();
    // Values of this region go out of scope here. Until then, later blocks and nested regions can
    // refer to them.
    values_.truncate(outerValues);
    --depth_;
    // Nested regions have already removed their uses, so those from `outerUses` on belong to
    // operations directly in this region.
    return resolveSuccessors(region, outerUses);
  }

  [[gnu::noinline]] ParseResult readHead(Head& head) {
    size_t start = in_.getOffset();
    std::optional<OperationName> name;
    uint64_t sections;
    if (readEntry(tables_.names, "operation", name) || in_.readNumber(sections)) return failure();
    // The known flags fill the low five bits, so any number above 31 has an unknown one.
    if (sections > kAllSections) return emitError("unknown sections in an operation");
    head.hasRegions = sections & kRegions;

    // The location comes later in the file than the name, so an unknown one stands in until it is
    // read.
    OperationState& state = head.state.emplace(Location::getUnknown(context_), *name);
    auto readSuccessor = [&] {
      // The null holds the place, so that the operation is created with the right number of
      // successors.
      state.successors.push_back(nullptr);
      return in_.readNumber(
          head.successors.emplace_back(BlockUse{.offset = in_.getOffset()}).index);
    };
    return failure(readLocation(start, state.location) || in_.readList([&] {
      return readEntry(tables_.types, "type", state.types.emplace_back());
    }) || in_.readList([&] { return readOperand(state); }) ||
                   readAttributes(state, sections) ||
                   (sections & kSuccessors && in_.readList(readSuccessor)));
  }

  [[gnu::noinline]] void addOperation(Block& block, Head& head) {
    Operation* op = Operation::create(*head.state);
    block.push_back(op);
    values_.append(op->getResults());
    // The slots must point into the operation, not into `head.state`, which is gone by the time
    // they are filled.
    for (size_t i = 0; i < head.successors.size(); ++i)
      blockUses_.emplace_back(head.successors[i]).slot = &op->getSuccessors()[i];
  }

  [[gnu::noinline]] ParseResult readArguments(Block& block) {
    return in_.readList([&]() -> ParseResult {
      size_t start = in_.getOffset();
      Type type;
      Location loc = Location::getUnknown(context_);
      if (readEntry(tables_.types, "type", type) || readLocation(start, loc)) return failure();
      // Arguments enter the scope before the block's operations are read, which may use them at
      // once.
      values_.push_back(block.addArgument(type, loc));
      return success();
    });
  }

  // Runs when all blocks of the region exist, so a successor may be a later block as well as an
  // earlier one. Indices count the blocks of this region only.
  [[gnu::noinline]] ParseResult resolveSuccessors(Region& region, size_t firstUse) {
    SmallVector<Block*> blocks;
    for (Block& block : region) blocks.push_back(&block);
    for (auto [index, offset, slot] : ArrayRef<BlockUse>(blockUses_).subspan(firstUse)) {
      if (index >= blocks.size())
        return orvex::emitError(in_.locate(offset))
               << "block index " << index << " is out of range";
      *slot = blocks[index];
    }
    blockUses_.truncate(firstUse);
    return success();
  }

  [[gnu::noinline]] ParseResult emitTooDeep() {
    return emitError() << "regions are nested deeper than " << kMaxNestingDepth << " levels";
  }

  OrvexContext* context_;
  ByteStream in_;
  Locations locations_;
  // Lets `readAttributes` tell whether an error has been reported.
  DiagnosticScope errors_;

  Tables tables_;
  // The line of the location read last, which the next difference builds on.
  uint32_t line_ = 0;
  unsigned depth_ = 0;
  SmallVector<Value> values_;  // Those in scope, innermost last.
  SmallVector<BlockUse> blockUses_;
};

}  // namespace
}  // namespace bytecode

// A file cut off within the magic still counts as bytecode, but an empty one does not.
bool isBytecode(StringRef bytes) {
  return !bytes.empty() && bytecode::kMagic.starts_with(bytes.substr(0, bytecode::kMagic.size()));
}

OwningOpRef<ModuleOp> readBytecode(StringRef bytes, OrvexContext* context, StringRef filename) {
  using bytecode::Locations, bytecode::Reader;
  Location file = Location::get(context, filename, 0, 0);
  {
    OwningOpRef module = Reader(bytes, file, Locations::Stored).readFile();
    // Starts after the read, so errors from reading are shown and only those from verifying are
    // dropped. It ends with this block, which lets the second verification report them.
    DiagnosticScope quiet(DiagnosticScope::kDropAll);
    if (!module || succeeded(verify(*module))) return module;
  }
  // The stored locations of a damaged file mean nothing. Rather than keep every operation's offset
  // for this rare case, read the file again with the offsets for locations.
  if (OwningOpRef module = Reader(bytes, file, Locations::Offsets).readFile())
    (void)verify(*module);
  // Reached only when the module did not verify; the second reading serves just for its messages.
  return {};
}

}  // namespace orvex
