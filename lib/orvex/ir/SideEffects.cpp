/*
 * Finds out whether an operation touches memory and whether it may be speculated, asking nested
 * operations where its own answer depends on them.
 */
#include "orvex/ir/SideEffects.h"

namespace orvex {

// Repeated calls give the same address, so the resource can be recognised by its pointer.
const SideEffects::Resource* SideEffects::DefaultResource::get() {
  static const Resource resource{"<Default>", /*isAddressable=*/true};
  return &resource;
}

const MemoryEffects::Effect* MemoryEffects::Allocate::get() {
  static const Effect effect;
  return &effect;
}

// Goes one level down; deeper levels are reached when `holds` recurses. Without nested operations
// the answer is true.
static bool allDirectlyInside(Operation* op, function_ref<bool(Operation*)> holds) {
  for (Region& region : op->getRegions())
    for (Block& block : region)
      for (Operation& nested : block)
        if (!holds(&nested)) return false;
  return true;
}

// Failure means that the effects are unknown, and `effects` may then be partly filled. With the
// recursive trait, the operation's own interface is optional and the nested operations decide.
LogicalResult getEffectsRecursively(Operation* op, MemoryEffectOpInterface::Effects& effects) {
  auto own = dyn_cast<MemoryEffectOpInterface>(op);
  if (own) own.getEffects(effects);
  if (!op->hasTrait<OpTrait::HasRecursiveMemoryEffects>()) return success(bool(own));
  return success(allDirectlyInside(
      op, [&](Operation* nested) { return succeeded(getEffectsRecursively(nested, effects)); }));
}

bool isMemoryEffectFree(Operation* op) {
  SmallVector<MemoryEffects::EffectInstance> effects;
  return succeeded(getEffectsRecursively(op, effects)) && effects.empty();
}

bool isSpeculatable(Operation* op) {
  auto interface = dyn_cast<ConditionallySpeculatable>(op);
  // Without the interface the cautious answer is taken.
  auto answer = interface ? interface.getSpeculatability() : Speculation::NotSpeculatable;
  if (answer == Speculation::RecursivelySpeculatable) return allDirectlyInside(op, isSpeculatable);
  return answer == Speculation::Speculatable;
}

}  // namespace orvex
