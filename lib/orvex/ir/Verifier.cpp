/*
 * Verifies an operation and what is nested in it, with verifyOp and verifyRegion calling each
 * other. An operation's structure is checked first, then its own invariants, then its operands and
 * successors, then its regions, and finally the invariants that concern those regions. Along the
 * way enclosing_ records which operation the walk is inside of in each open scope, so that a use
 * deep down can be compared with a definition further out. The first failure ends the walk.
 */
#include "orvex/ir/Verifier.h"

#include "dorun/IndexMap.h"
#include "orvex/ir/BuiltinDialect.h"
#include "orvex/ir/Context.h"
#include "orvex/ir/Limits.h"

namespace orvex {
namespace {

/// What a block's values are visible in: its region, or the block itself if it has none.
const void* scopeOf(Block* block) {
  return block->getParent() ? static_cast<const void*>(block->getParent()) : block;
}

LogicalResult malformed(Location loc, StringRef what) {
  return emitError(loc) << what << " is nested deeper than " << kMaxNestingDepth
                        << " levels or is incomplete";
}

// Made for a single walk: enclosing_ is not restored after a failure, and errors_ covers the
// messages of that walk.
class Verifier {
 public:
  // Climbs from the root and records the ancestor in each scope passed, so that an operation
  // inside a larger program can be verified alone and still see outer values. detached_ ends as
  // the ancestor that is in no block, or as null if the climb ends at a block without a parent
  // operation.
  explicit Verifier(Operation* root) {
    for (detached_ = root; detached_ && detached_->getBlock(); detached_ = detached_->getParentOp())
      enclosing_.insert(scopeOf(detached_->getBlock()), detached_);
  }

  /// `levelsLeft` is how many more regions may nest.
  LogicalResult verifyOp(Operation* op, unsigned levelsLeft) {
    // The order matters: hooks may rely on operands that are not null and on well-formed result
    // types, which verifyStructure has established.
    if (failed(verifyStructure(op)) || failed(op->getName()->verifyInvariants(op)) ||
        failed(verifyUses(op)))
      return fail(op);
    for (Region& region : op->getRegions()) {
      // Tested per region, so an operation without regions still passes when no level is left.
      if (levelsLeft == 0)
        return op->emitError() << "regions are nested deeper than " << kMaxNestingDepth
                               << " levels";
      if (failed(verifyRegion(region, levelsLeft - 1))) return failure();
    }
    // Runs after the regions were verified, so this hook can take the operations inside as
    // checked.
    return failed(op->getName()->verifyRegionInvariants(op)) ? fail(op) : success();
  }

 private:
  // A hook may fail without a message; a general one is then emitted, so that the failure has an
  // explanation.
  LogicalResult fail(Operation* op) {
    return errors_.sawError() ? failure() : op->emitOpError("failed to verify");
  }

  LogicalResult verifyRegion(Region& region, unsigned levelsLeft) {
    // The position of this region's entry, by which it is found again after nested regions have
    // added and removed theirs.
    size_t level = enclosing_.size();
    enclosing_.insert(&region);
    for (Block& block : region) {
      for (Value argument : block.getArguments())
        if (!argument.getType().isWellFormed()) return malformed(argument.getLoc(), "a type");
      for (Operation& op : block) {
        // Set before the descent, because isVisible asks which operation of this scope contains
        // the user.
        enclosing_[level].value = &op;
        if (failed(verifyOp(&op, levelsLeft))) return failure();
      }
    }
    enclosing_.truncate(level);
    return success();
  }

  // These two are not inlined, to keep the frames of the recursion small.

  /// What every hook may take for granted.
  [[gnu::noinline]] static LogicalResult verifyStructure(Operation* op) {
    if (!op->getName().isRegistered() && !op->getContext()->allowsUnregisteredOperations())
      return op->emitOpError("is not registered");
    // Null operands are caught here, before a hook asks for their types.
    for (unsigned i = 0; i < op->getNumOperands(); ++i)
      if (!op->getOperand(i).getType()) return op->emitOpError() << "operand #" << i << " is null";
    for (unsigned i = 0; i < op->getNumResults(); ++i)
      if (!op->getResult(i).getType().isWellFormed()) return malformed(op->getLoc(), "a type");
    if (!op->getName().isRegistered()) {
      // The properties of an unregistered operation are an arbitrary attribute, so they get the
      // same check as the attributes below.
      Attribute properties = op->getName()->getPropertiesAsAttr(op);
      if (properties && !properties.isWellFormed()) return malformed(op->getLoc(), "a property");
    }
    for (NamedAttribute entry : op->getAttrs()) {
      if (!entry.getValue().isWellFormed()) return malformed(op->getLoc(), "an attribute");
      // The prefix of the attribute's name selects the dialect that may judge it, which need not
      // be the dialect of the operation.
      Dialect* dialect = entry.getName().getReferencedDialect();
      if (dialect && failed(dialect->verifyOperationAttribute(op, entry))) return failure();
    }
    return success();
  }

  [[gnu::noinline]] LogicalResult verifyUses(Operation* op) {
    Block* block = op->getBlock();
    // In no block there is no position to compare with, so the operands are accepted.
    if (!block) return success();
    for (unsigned i = 0; i < op->getNumOperands(); ++i) {
      Value value = op->getOperand(i);
      if (isVisible(value, op) || isBeyondReach(value)) continue;
      return (op->emitOpError() << "operand #" << i
                                << " is used before its definition or outside its scope")
          .attachNote(value.getLoc(), "defined here");
    }
    for (Block* successor : op->getSuccessors()) {
      if (op->getNextNode()) return op->emitOpError("has successors, so it must end its block");
      // For a block without a region the scope is the block itself, so it can have no successor
      // but itself.
      if (!successor || scopeOf(successor) != scopeOf(block))
        return op->emitOpError("has a successor outside its region");
    }
    return success();
  }

  // For a value from another block, `user` is replaced by the operation that contains it in the
  // value's scope. If A defines a value and C, later in the same block, uses it two regions down,
  // the lookup gives C and A is compared with C. A scope that is not open makes the value
  // invisible.
  bool isVisible(Value value, Operation* user) {
    Operation* definition = value.getDefiningOp();
    Block* home = definition ? definition->getBlock() : value.getParentBlock();
    if (home != user->getBlock()) {
      user = home ? enclosing_.lookup(scopeOf(home)) : nullptr;
      if (!user) return false;
      // Between blocks of one region their order decides: the defining block must come before the
      // user's block. This also holds for block arguments.
      if (home != user->getBlock()) return home->isBefore(user->getBlock());
    }
    // Within one block an argument is visible throughout, while a result must be defined before
    // the user.
    return !definition || definition->isBefore(user);
  }

  /// Whether `value` lies outside IR that is yet to be inserted, so that nothing can be said.
  bool isBeyondReach(Value value) const {
    // A block argument has no defining operation, so the climb starts at the operation around its
    // block.
    Operation* op =
        value.getDefiningOp() ? value.getDefiningOp() : value.getParentBlock()->getParentOp();
    while (op && op != detached_) op = op->getParentOp();
    // Arriving at detached_ means that the value belongs to the same tree, so its use is a real
    // error. If detached_ is null, nothing is excused.
    return detached_ && !op;
  }

  Operation* detached_;  // The outermost operation, if that is in no block.
  /// For each scope around the current operation, the operation in it that leads there.
  dorun::IndexMap<const void*, Operation*> enclosing_;
  DiagnosticScope errors_;
};

}  // namespace

LogicalResult verify(Operation* op) {
  // A module gets one level more for its own region, so its contents may nest as deeply as when
  // they are verified alone.
  return Verifier(op).verifyOp(op, kMaxNestingDepth + isa<ModuleOp>(op));
}

}  // namespace orvex
