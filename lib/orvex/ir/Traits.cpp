/*
 * Checks what operations promise through their traits: counts, types, terminators, parents and
 * isolation. A failed check emits an error on the operation at fault, and the counting checks
 * share two helpers so that their messages read alike. Two functions change the IR instead of
 * checking it: ensureRegionTerminator completes a region, and foldCommutative reorders operands.
 */
#include "orvex/ir/Traits.h"

#include "dorun/IndexMap.h"

namespace orvex {

// An empty region first gets a block; otherwise its last block is completed. `build` runs only if
// the terminator is missing and must return an operation that is in no block, as push_back inserts
// it.
void impl::ensureRegionTerminator(Region& region, Builder& builder, Location loc,
                                  function_ref<Operation*(OpBuilder&, Location)> build) {
  Block& block = region.empty() ? region.emplaceBlock() : region.back();
  OpBuilder opBuilder(builder.getContext());
  if (!block.getTerminator()) block.push_back(build(opBuilder, loc));
}

namespace OpTrait::impl {
namespace {

// `bound` is empty or "at least ". With count 2, noun "operand" and one found, the text is
// "requires at least 2 operands, but found 1". A count of 0 takes the plural.
[[gnu::cold]] LogicalResult emitCountError(Operation* op, StringRef bound, unsigned count,
                                           StringRef noun, size_t found) {
  return op->emitOpError() << "requires " << bound << count << ' ' << noun
                           << (count == 1 ? "" : "s") << ", but found " << found;
}

LogicalResult verifyCount(Operation* op, unsigned count, StringRef noun, size_t found) {
  return found == count ? success() : emitCountError(op, "", count, noun, found);
}

LogicalResult verifyAtLeast(Operation* op, unsigned count, StringRef noun, size_t found) {
  return found >= count ? success() : emitCountError(op, "at least ", count, noun, found);
}

// True for an empty range, so callers need no special case for operations without operands.
bool allHaveType(ValueRange values, Type type) {
  for (Value value : values)
    if (value.getType() != type) return false;
  return true;
}

/// Finds a use in `region` of a value from outside the regions that are `open` around it.
LogicalResult verifyIsolated(Operation* holder, Region& region, dorun::IndexMap<Region*>& open) {
  // `open` holds the regions on the path from the holder down to here. Code in this region may use
  // values from those regions and no others.
  open.insert(&region);
  for (Block& block : region) {
    for (Operation& op : block) {
      for (Value operand : op.getOperands()) {
        // A null operand is passed over, because the verifier's structure check reports it.
        Block* home = operand ? operand.getParentBlock() : &block;
        // The test for the same block spares the common case a lookup. A value whose operation is
        // in no block has no home and is refused.
        if (home == &block || (home && open.find(home->getParent()))) continue;
        return op.emitOpError("uses a value defined outside an isolated region")
            .attachNote(holder->getLoc(), "this operation is isolated from above");
      }
      // The inside of another isolated operation is left to that operation's own check; its
      // operands were examined above.
      if (op.getNumRegions() == 0 || op.hasTrait<IsIsolatedFromAbove>()) continue;
      for (Region& nested : op.getRegions())
        if (failed(verifyIsolated(holder, nested, open))) return failure();
    }
  }
  // Nested calls have removed their own regions, so the last entry is this one. Removing it keeps
  // a sibling region from using values defined here. After a failure the set is not restored,
  // since the check ends there.
  open.truncate(open.size() - 1);
  return success();
}

}  // namespace

LogicalResult verifyNRegions(Operation* op, unsigned count) {
  return verifyCount(op, count, "region", op->getNumRegions());
}

LogicalResult verifyAtLeastNRegions(Operation* op, unsigned count) {
  return verifyAtLeast(op, count, "region", op->getNumRegions());
}

LogicalResult verifyZeroResults(Operation* op) {
  return verifyCount(op, 0, "result", op->getNumResults());
}

LogicalResult verifyOneResult(Operation* op) {
  return verifyCount(op, 1, "result", op->getNumResults());
}

LogicalResult verifyZeroSuccessors(Operation* op) {
  return verifyCount(op, 0, "successor", op->getSuccessors().size());
}

LogicalResult verifyNOperands(Operation* op, unsigned count) {
  return verifyCount(op, count, "operand", op->getNumOperands());
}

LogicalResult verifyAtLeastNOperands(Operation* op, unsigned count) {
  return verifyAtLeast(op, count, "operand", op->getNumOperands());
}

LogicalResult verifySameTypeOperands(Operation* op) {
  ValueRange operands = op->getOperands();
  // The first operand sets the type for the rest, so no operands, or just one, pass.
  if (operands.empty() || allHaveType(operands, operands[0].getType())) return success();
  return op->emitOpError("requires all operands to have the same type");
}

LogicalResult verifySameOperandsAndResultType(Operation* op) {
  // Result 0 supplies the type to compare with, so there must be one before it is read. Operands
  // may be absent.
  if (failed(verifyAtLeast(op, 1, "result", op->getNumResults()))) return failure();
  Type type = op->getResult(0).getType();
  if (allHaveType(op->getOperands(), type) && allHaveType(op->getResults(), type)) return success();
  return op->emitOpError("requires the same type for all operands and results");
}

LogicalResult verifyIsTerminator(Operation* op) {
  // An operation in no block fails as well, since it ends nothing.
  if (op->getBlock() && !op->getNextNode()) return success();
  return op->emitOpError("must be the last operation in its block");
}

LogicalResult verifyHasParent(Operation* op, TypeID parent, StringRef parentName) {
  // Looks at the immediate parent and compares type IDs; parentName serves the message alone.
  if (op->getParentOp() && op->getParentOp()->getName().getTypeID() == parent) return success();
  return op->emitOpError() << "expects parent op '" << parentName << "'";
}

LogicalResult verifyNoRegionArguments(Operation* op) {
  // Looks at the entry block of a region, so later blocks may still have arguments.
  for (unsigned i = 0; i < op->getNumRegions(); ++i)
    if (!op->getRegion(i).empty() && op->getRegion(i).front().getNumArguments())
      return op->emitOpError() << "region #" << i << " should have no arguments";
  return success();
}

// A region without blocks passes, while a region with one block needs at least one operation in
// it.
LogicalResult verifySingleBlock(Operation* op) {
  for (unsigned i = 0; i < op->getNumRegions(); ++i) {
    Region& region = op->getRegion(i);
    if (region.size() > 1)
      return op->emitOpError() << "expects region #" << i << " to have 0 or 1 blocks";
    if (!region.empty() && region.front().empty())
      return op->emitOpError("expects a non-empty block");
  }
  return success();
}

LogicalResult verifyImplicitTerminator(Operation* op, TypeID terminator, StringRef terminatorName) {
  for (Region& region : op->getRegions()) {
    // Missing blocks and empty blocks are not judged here; verifySingleBlock refuses the empty
    // block.
    if (region.empty() || region.front().empty()) continue;
    // Only the first block is examined, which is the whole region if the operation also keeps to
    // single blocks.
    OperationName last = region.front().back().getName();
    if (last.getTypeID() == terminator) continue;
    InFlightDiagnostic error = op->emitOpError();
    error << "expects regions to end with '" << terminatorName << "', found '" << last << "'";
    return error.attachNote(std::nullopt,
                            Twine("in custom textual format, the absence of terminator implies '") +
                                terminatorName + "'");
  }
  return success();
}

LogicalResult verifyIsIsolatedFromAbove(Operation* op) {
  // The set is empty again after each region that passes, so a value from region #0 may not be
  // used in region #1.
  dorun::IndexMap<Region*> open;
  for (Region& region : op->getRegions())
    if (failed(verifyIsolated(op, region, open))) return failure();
  return success();
}

// Moves constant operands behind the others and keeps the order within both groups: with c1 and c2
// constant, (c1, x, c2, y) becomes (x, y, c1, c2). The operation is changed in place and the
// results stay empty.
LogicalResult foldCommutative(Operation* op, ArrayRef<Attribute> operands,
                              SmallVectorImpl<OpFoldResult>&) {
  SmallVector<Value> sorted, constants;
  // `operands` may be shorter than the operand list; what it does not cover counts as not
  // constant.
  for (unsigned i = 0; i < op->getNumOperands(); ++i)
    (i < operands.size() && operands[i] ? constants : sorted).push_back(op->getOperand(i));
  sorted.append(constants);
  // Failure for an order that is already right lets repeated folding come to an end.
  if (op->getOperands() == sorted) return failure();
  op->replaceOperands(0, sorted.size(), sorted);
  return success();
}

}  // namespace OpTrait::impl
}  // namespace orvex
