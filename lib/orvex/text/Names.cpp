/*
 * Gives values and blocks their printed names, stored in an arena so that the returned views last
 * as long as `Names`. Entering a `Scope` names all blocks and arguments of a region at once, so
 * that branches to later blocks find their labels. Leaving it frees labels and hinted names for
 * use elsewhere, but values keep their entries in `values_`.
 */
#include "Names.h"

#include "Lexer.h"
#include "orvex/ir/Interfaces.h"

namespace orvex::text {

/// A name that reads back and cannot be taken for a number.
static std::string clean(StringRef hint) {
  // The hint must not be empty. `2x!` becomes `_2x_`, which cannot equal a numbered name such as
  // `%2`.
  std::string name = isDigit(hint[0]) ? "_" : "";
  for (char c : hint.substr(0, kMaxNameHintLength)) name += isNameChar(c) ? c : '_';
  return name;
}

Names::Scope::Scope(Names& names, Region& region)
    : names_(names),
      numTaken_(names.taken_.size()),
      numLabels_(names.labels_.size()),
      nextArgument_(names.nextArgument_) {
  // The sizes are noted before this adds names, so that the destructor takes these back as well.
  names.nameBlocks(region);
}

Names::Scope::~Scope() {
  names_.taken_.truncate(numTaken_);
  names_.labels_.truncate(numLabels_);
  names_.nextArgument_ = nextArgument_;
}

template <class... Pieces>
StringRef Names::save(const Pieces&... pieces) {
  SmallVector<char, 64> text;
  dorun::raw_svector_ostream os(text);
  (os << ... << pieces);
  return memory_.copyInto(os.str());
}

void Names::giveHint(Value value, StringRef hint) {
  if (hint.empty() || values_.find(value.getImpl())) return;
  // With `%x` taken, `%x_1` is tried, then `%x_2`; the loop goes on if a hint has already claimed
  // one of these.
  StringRef wanted = save('%', clean(hint)), name = wanted;
  // A suffix is tried once for all scopes, so that colliding hints cannot cost quadratic time.
  while (!taken_.insert(name).second)
    name = save(wanted, '_', ++lastSuffix_.insert(wanted).first->value);
  values_.insert(value.getImpl(), name);
}

void Names::nameResults(Operation* op, bool useHints) {
  size_t numNamed = values_.size();
  if (auto hints = useHints ? dyn_cast<OpAsmOpInterface>(op) : OpAsmOpInterface())
    hints.getAsmResultNames([&](Value value, StringRef hint) { giveHint(value, hint); });

  // Two results without hints become `%3#0` and `%3#1` and use up one number. Once a hint names
  // one of them, the other gets a number of its own.
  bool shareName = op->getNumResults() > 1 && values_.size() == numNamed;
  for (Value result : op->getResults()) {
    auto [entry, isNew] = values_.insert(result.getImpl());
    if (!isNew) continue;
    if (!shareName || result.getIndex() == 0) ++nextNumber_;
    entry->value =
        shareName ? save('%', nextNumber_ - 1, '#', result.getIndex()) : save('%', nextNumber_ - 1);
  }
}

void Names::nameBlocks(Region& region) {
  Operation* op = region.getParentOp();
  if (auto* hints = useHints_ && op ? op->getName().getInterface<OpAsmOpInterface>() : nullptr) {
    hints->getAsmBlockArgumentNames(op, region,
                                    [&](Value value, StringRef hint) { giveHint(value, hint); });
    hints->getAsmBlockNames(op, [&](Block* block, StringRef hint) {
      // The number of labels grows with each new one, which keeps the suffixes apart; the
      // underscore keeps them apart from `^bb0`.
      if (!hint.empty()) labels_.insert(block, save('^', clean(hint), '_', labels_.size()));
    });
  }
  unsigned index = 0;
  for (Block& block : region) {
    labels_.insert(&block, save("^bb", index++));
    for (Value argument : block.getArguments())
      giveHint(argument, dorun::toString("arg", nextArgument_++));
  }
}

StringRef Names::get(Value value) {
  if (!value) return "<<null value>>";
  if (auto* entry = values_.find(value.getImpl())) return entry->value;
  if (Operation* op = value.getDefiningOp()) {
    // Without hints nothing enters `taken_`, so these names do not depend on the scope that
    // happens to be open.
    nameResults(op, /*useHints=*/false);
  } else {
    values_.insert(value.getImpl(), save('%', nextNumber_++));
  }
  return get(value);
}

StringRef Names::get(Block* block) const {
  auto* entry = labels_.find(block);
  return entry ? entry->value : "<<unknown block>>";
}

}  // namespace orvex::text
