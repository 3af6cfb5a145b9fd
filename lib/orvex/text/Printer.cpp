/*
 * Prints operations as indented lines, in generic or custom form. The free printOperation chooses
 * the form, drops a module wrapper that the text can do without, and drives one TextPrinter. From
 * there the recursion runs through printGenericOp or an operation's own assembly printer into
 * printRegion, which calls the member printOperation for each operation it shows. The value names,
 * the depth and the default dialect are state shared by all levels.
 */
#include "orvex/text/Printer.h"

#include "TextPrinter.h"
#include "orvex/ir/Interfaces.h"
#include "orvex/ir/Verifier.h"

namespace orvex {
namespace text {

void TextPrinter::indent() {
  for (unsigned i = 0; i < depth_; ++i) os_ << "  ";
}

void TextPrinter::printOperation(Operation* op) {
  indent();
  if (op->getNumResults()) printResults(op);
  if (generic_) {
    printGenericOp(op);
  } else {
    op->getName()->printAssembly(op, *this, defaultDialect_);
  }
  os_ << '\n';
}

void TextPrinter::printResults(Operation* op) {
  // Names must be assigned before the lookup below. In a group of three results the first may be
  // called `%5#0`, which is cut to `%5` and printed as `%5:3`.
  names_.nameResults(op);
  StringRef first = names_.get(op->getResult(0));
  if (first.ends_with("#0")) {
    os_ << first.substr(0, first.size() - 2) << ':' << op->getNumResults();
  } else {
    *this << op->getResults();
  }
  os_ << " = ";
}

void TextPrinter::printGenericHead(Operation* op) {
  OperationName name = op->getName();
  *this << name->name << '(' << op->getOperands() << ')';
  if (!op->getSuccessors().empty()) {
    os_ << " [";
    printCommaSeparated(op->getSuccessors(), [&](Block* block) { os_ << names_.get(block); });
    os_ << ']';
  }

  // With the defaults filled in, as they will be when this is read back.
  Attribute properties = name->getPropertiesAsAttr(
      OperationState(op->getLoc(), name).initProperties(op->getPropertiesStorage()));
  if (properties) *this << " <" << properties << '>';
}

void TextPrinter::printGenericOp(Operation* op) {
  printGenericHead(op);
  if (op->getNumRegions()) {
    os_ << " (";
    printCommaSeparated(op->getRegions(),
                        [&](Region& region) { printRegion(region, {.showEmptyBlock = true}); });
    os_ << ')';
  }
  printOptionalAttrDict(op->getAttrs());
  os_ << " : ";
  printFunctionalType(op->getOperandTypes(), op->getResultTypes());
}

void TextPrinter::printBlockHeader(Block& block) {
  indent();
  os_ << names_.get(&block);
  if (block.getNumArguments()) {
    os_ << '(';
    printCommaSeparated(block.getArguments(),
                        [&](Value value) { *this << value << ": " << value.getType(); });
    os_ << ')';
  }
  os_ << ":\n";
}

void TextPrinter::printRegion(Region& region, RegionStyle style) {
  // This exit must stay ahead of the changes to the name scope and the default dialect, which are
  // undone at the end of the function.
  if (depth_ > kMaxNestingDepth) return void(os_ << "<<nested too deeply>>");
  Names::Scope scope(names_, region);
  StringRef outerDialect =
      std::exchange(defaultDialect_, getDefaultDialect(region.getParentOp()->getName()));
  os_ << "{\n";
  for (Block& block : region) {
    // A last operation with successors forces a label even on a lone block, since a branch may
    // name that block. An empty block leaves the choice to the style, because it has no last
    // operation to ask.
    bool needsLabel = block.empty() ? style.showEmptyBlock : !block.back().getSuccessors().empty();
    if (needsLabel || block.getNumArguments() || region.size() > 1) printBlockHeader(block);
    Operation* hidden = style.showTerminators ? nullptr : block.getTerminator();
    // Raised just around the operations, so that block labels and the closing brace line up with
    // the line that opened the region.
    ++depth_;
    for (Operation& op : block)
      if (&op != hidden) printOperation(&op);
    --depth_;
  }
  indent();
  os_ << '}';
  defaultDialect_ = outerDialect;
}

}  // namespace text

/// Whether reading the operations in `op` alone would give `op` again.
static bool isImpliedModule(Operation* op) {
  if (!isa<ModuleOp>(op) || op->getBlock() || !op->getAttrs().empty()) return false;
  DiagnosticScope quiet(DiagnosticScope::kDropAll);
  // Checked before the body is touched, as getBody and the code after it rely on a well-formed
  // module.
  if (failed(op->getName()->verifyInvariants(op))) return false;
  Block& body = *ModuleOp(op).getBody();
  if (body.empty()) return true;
  // Without the wrapper no block label is printed, so a last operation with successors needs the
  // module. So does a body that holds nothing but another module, which would otherwise be taken
  // for the outer one.
  return body.back().getSuccessors().empty() && (body.size() > 1 || !isa<ModuleOp>(&body.back()));
}

static bool verifiesQuietly(Operation* op) {
  DiagnosticScope quiet(DiagnosticScope::kDropAll);
  return succeeded(verify(op));
}

void printOperation(Operation* op, raw_ostream& os, PrintOptions options) {
  // Custom printers may rely on what the verifier checks, so an operation that fails verification
  // falls back to the generic form. With `assumeVerified` the caller vouches for it and saves that
  // pass.
  text::TextPrinter printer(os,
                            options.generic || !(options.assumeVerified || verifiesQuietly(op)));
  if (!isImpliedModule(op)) return printer.printOperation(op);
  // One printer serves the whole body, so a value keeps its name from its definition to its later
  // uses.
  for (Operation& nested : *ModuleOp(op).getBody()) printer.printOperation(&nested);
}

}  // namespace orvex
