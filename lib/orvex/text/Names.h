#pragma once

#include "dorun/Arena.h"
#include "dorun/IndexMap.h"
#include "orvex/ir/Operation.h"

namespace orvex::text {

/// Chooses the printed names of values and blocks, in the order of printing. A hint is kept where
/// it can be, otherwise cleaned and given a suffix; what has no hint is numbered.
class Names {
 public:
  /// Lets the names of a region be used again after it.
  class Scope {
   public:
    Scope(Names& names, Region& region);
    ~Scope();

   private:
    Names& names_;
    size_t numTaken_;
    size_t numLabels_;
    unsigned nextArgument_;
  };

  /// Hints are asked only of IR that verifies.
  explicit Names(bool useHints) : useHints_(useHints) {}

  /// To be called where they are defined.
  void nameResults(Operation* op) { nameResults(op, useHints_); }

  /// `%name`, or `%name#1` for a result that shares its name. A value that is defined later, or
  /// outside of what is printed, is numbered now.
  StringRef get(Value value);
  /// `^label`
  StringRef get(Block* block) const;

 private:
  void nameResults(Operation* op, bool useHints);
  void nameBlocks(Region& region);
  void giveHint(Value value, StringRef hint);
  template <class... Pieces>
  StringRef save(const Pieces&... pieces);

  bool useHints_;
  unsigned nextNumber_ = 0;
  unsigned nextArgument_ = 0;
  dorun::Arena memory_;
  dorun::IndexMap<detail::ValueImpl*, StringRef, dorun::AddressHash> values_;
  dorun::IndexMap<Block*, StringRef> labels_;  // Those in scope.
  dorun::IndexMap<StringRef> taken_;           // Likewise; numbers are never taken twice anyway.
  dorun::IndexMap<StringRef, unsigned> lastSuffix_;
};

}  // namespace orvex::text
