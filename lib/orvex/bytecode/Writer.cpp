/*
 * Turns a verified module into bytecode. The operations are written first, recursively, and each
 * file, name, type or attribute they mention gets a table index at its first use. Only then are
 * the tables complete, so writeFile sets the body aside, writes header and tables, and outputs
 * both parts in that order. Operands and successors need no table: they are numbers relative to
 * the values and blocks in scope, which writeRegion adds and removes. A Writer serves for one
 * file, as its state is never reset.
 */
#include "Format.h"
#include "dorun/IndexMap.h"
#include "orvex/bytecode/Bytecode.h"
#include "orvex/ir/DialectBytecode.h"
#include "orvex/ir/Interfaces.h"
#include "orvex/ir/Verifier.h"

namespace orvex {
namespace bytecode {
namespace {

/// Writes the operations first, to learn what the tables must hold, and puts the tables in front.
class Writer final : public DialectBytecodeWriter {
 public:
  explicit Writer(OrvexContext* context) : context_(context) {
    // Takes index 0 for the file of a default position. The reader's table starts with the same
    // entry, so writeFile leaves it out and counts one less.
    files_.insert(Location::Position().file);
  }

  void writeFile(Operation* root, raw_ostream& os) {
    writeOperation(root);
    // The header is built in bytes_ as well, so the move must leave it empty.
    SmallVector<char> body = std::move(bytes_);

    bytes_.append(kMagic);
    writeNumber(kVersion);
    writeNumber(files_.size() - 1);
    for (size_t i = 1; i < files_.size(); ++i)
      writeText(Location(context_, {.file = files_[i].key}).getFilename());
    writeTable(names_);
    writeTable(types_);
    writeTable(attributes_);
    os << StringRef(bytes_.data(), bytes_.size()) << StringRef(body.data(), body.size());
  }

  void writeAttribute(Attribute attr) override { writeNumber(indexIn(attributes_, attr)); }
  void writeOptionalAttribute(Attribute attr) override {
    // Zero means no attribute, so real indices shift by one: index 4 is written as 5.
    writeNumber(attr ? indexIn(attributes_, attr) + 1 : 0);
  }

 private:
  // Inserting a key that is already there yields the existing entry, so equal keys share one
  // index.
  static size_t indexIn(auto& table, auto key) { return table.indexOf(table.insert(key).first); }

  // Writes seven bits per byte, lowest first, with the top bit set on all bytes but the last. 300
  // becomes AC 02: its low seven bits with the top bit set, then 300 >> 7 = 2. Zero still takes
  // one byte.
  void writeNumber(uint64_t number) {
    for (; number >= 0x80; number >>= 7) bytes_.push_back(char(number | 0x80));
    bytes_.push_back(char(number));
  }

  void writeText(StringRef text) {
    writeNumber(text.size());
    bytes_.append(text);
  }

  void writeTable(const auto& table) {
    writeNumber(table.size());
    for (const auto& entry : table) writeText(dorun::toString(entry.key));
  }

  void writeLocation(Location loc) {
    writeNumber(indexIn(files_, loc.getPosition().file));
    writeNumber(foldSign(loc.getLine() - std::exchange(line_, loc.getLine())));
    writeNumber(loc.getColumn());
  }

  void writeEntries(ArrayRef<NamedAttribute> entries) {
    writeNumber(entries.size());
    for (NamedAttribute entry : entries) {
      writeAttribute(entry.getName());
      writeAttribute(entry.getValue());
    }
  }

  /// All that comes before the regions. Not inlined, to keep the frames of the recursion small.
  [[gnu::noinline]] void writeHead(Operation* op) {
    // An operation with this interface writes its properties itself, so the dictionary form is
    // asked for only without it, and at most one of the two property bits is set.
    auto own = dyn_cast<BytecodeOpInterface>(op);
    auto dictionary =
        dyn_cast<DictionaryAttr>(own ? Attribute() : op->getName()->getPropertiesAsAttr(op));
    // Tells the reader which optional parts follow, so that an absent part takes no space. The
    // parts come in the order of the writes below.
    uint64_t sections = (own ? kOwnProperties : 0) | (dictionary ? kPropertyDictionary : 0) |
                        (op->getAttrs().empty() ? 0 : kAttributes) |
                        (op->getSuccessors().empty() ? 0 : kSuccessors) |
                        (op->getNumRegions() ? kRegions : 0);
    writeNumber(indexIn(names_, op->getName()));
    writeNumber(sections);
    writeLocation(op->getLoc());
    writeNumber(op->getNumResults());
    for (Value result : op->getResults()) writeNumber(indexIn(types_, result.getType()));
    writeNumber(op->getNumOperands());
    // An operand is stored as its distance back from the newest value in scope: with 5 values, the
    // one at index 3 gives 5 - 1 - 3 = 1. It must be in values_ already, so a definition has to be
    // written before its uses.
    for (Value operand : op->getOperands())
      writeNumber(values_.size() - 1 - values_.indexOf(values_.find(operand.getImpl())));

    if (own) own.writeProperties(*this);
    if (dictionary) writeEntries(dictionary.getValue());
    if (sections & kAttributes) writeEntries(op->getAttrs());
    if (sections & kSuccessors) {
      writeNumber(op->getSuccessors().size());
      for (Block* successor : op->getSuccessors()) writeNumber(blocks_.lookup(successor));
    }
    if (sections & kRegions) writeNumber(op->getNumRegions());
  }

  void writeOperation(Operation* op) {
    writeHead(op);
    for (Region& region : op->getRegions()) writeRegion(region);
    // Results come into scope only after the regions, so they don't shift the distances counted
    // inside them.
    for (Value result : op->getResults()) values_.insert(result.getImpl());
  }

  void writeRegion(Region& region) {
    size_t outerValues = values_.size(), outerBlocks = blocks_.size();
    // All blocks are numbered before the first is written, because a successor may be a later
    // block. Numbers restart in each region: with 3 outer blocks the first gets 3 - 3 = 0.
    for (Block& block : region) blocks_.insert(&block, blocks_.size() - outerBlocks);
    writeNumber(region.size());
    for (Block& block : region) {
      writeNumber(block.getNumArguments());
      for (Value argument : block.getArguments()) {
        writeNumber(indexIn(types_, argument.getType()));
        writeLocation(argument.getLoc());
        values_.insert(argument.getImpl());
      }
      writeNumber(block.size());
      for (Operation& op : block) writeOperation(&op);
    }
    // Leaves the scope of the region. Otherwise its values would still count in the distances of
    // later operands.
    values_.truncate(outerValues);
    blocks_.truncate(outerBlocks);
  }

  OrvexContext* context_;
  SmallVector<char> bytes_;
  uint32_t line_ = 0;
  dorun::IndexMap<uint32_t> files_;
  dorun::IndexMap<OperationName> names_;
  dorun::IndexMap<Type> types_;
  dorun::IndexMap<Attribute> attributes_;
  dorun::IndexMap<detail::ValueImpl*, dorun::NoValue, dorun::AddressHash> values_;  // In scope.
  dorun::IndexMap<Block*, size_t> blocks_;                                          // Likewise.
};

}  // namespace
}  // namespace bytecode

LogicalResult writeBytecode(ModuleOp module, raw_ostream& os) {
  // The writer looks up operands and successors without checking for a miss, so an invalid module
  // is turned away before a byte is written.
  if (failed(verify(module))) return failure();
  bytecode::Writer(module.getContext()).writeFile(module, os);
  return success();
}

}  // namespace orvex
