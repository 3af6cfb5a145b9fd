#pragma once

// What an operation does besides yielding its results, and whether it is safe to run needlessly.

#include "orvex/ir/Interfaces.h"

namespace orvex {

namespace SideEffects {

/// Something that an effect acts on; compared by address.
struct Resource {
  StringRef name;
  /// Whether an effect on it can be tied to a value.
  bool isAddressable;
};

/// All of memory.
struct DefaultResource {
  static const Resource* get();
};

/// One effect of one operation.
template <class Effect>
class EffectInstance {
 public:
  EffectInstance(const Effect* effect, Value value, int stage = 0, bool onFullRegion = false,
                 const Resource* resource = DefaultResource::get(), Attribute parameters = {})
      : effect_(effect),
        value_(value),
        resource_(resource),
        parameters_(parameters),
        stage_(stage),
        onFullRegion_(onFullRegion) {
    if (value && !resource->isAddressable)
      dorun::report_fatal_error(Twine("EffectInstance: resource '") + resource->name +
                                "' is non-addressable and cannot have an associated Value");
  }

  const Effect* getEffect() const { return effect_; }
  Value getValue() const { return value_; }
  const Resource* getResource() const { return resource_; }
  Attribute getParameters() const { return parameters_; }
  int getStage() const { return stage_; }
  bool getEffectOnFullRegion() const { return onFullRegion_; }

 private:
  const Effect* effect_;
  Value value_;
  const Resource* resource_;
  Attribute parameters_;
  int stage_;
  bool onFullRegion_;
};

}  // namespace SideEffects

namespace MemoryEffects {

/// A kind of effect on memory; compared by address.
struct Effect {};

/// The operation makes something new each time, so two equal ones are not one.
struct Allocate {
  static const Effect* get();
};

using EffectInstance = SideEffects::EffectInstance<Effect>;

}  // namespace MemoryEffects

/// Lists the effects of an operation. One without this interface may have any effect.
class MemoryEffectOpInterface : public OpInterface<MemoryEffectOpInterface> {
 public:
  using OpInterface::OpInterface;
  using Effects = SmallVectorImpl<MemoryEffects::EffectInstance>;

  struct Concept {
    void (*getEffects)(Operation*, Effects&);
  };
  template <class Op>
  static constexpr Concept kModel{
      [](Operation* op, Effects& effects) { Op(op).getEffects(effects); }};
  template <class Op>
  struct Trait {
    using Interface = MemoryEffectOpInterface;
    void getEffects(Effects&) const {}
  };

  void getEffects(Effects& effects) const { table().getEffects(*this, effects); }
};

namespace Speculation {

enum Speculatability { NotSpeculatable, Speculatable, RecursivelySpeculatable };

}  // namespace Speculation

/// Says whether an operation may be run where its result is not needed.
class ConditionallySpeculatable : public OpInterface<ConditionallySpeculatable> {
 public:
  using OpInterface::OpInterface;

  struct Concept {
    Speculation::Speculatability (*getSpeculatability)(Operation*);
  };
  template <class Op>
  static constexpr Concept kModel{[](Operation* op) { return Op(op).getSpeculatability(); }};
  template <class Op>
  struct Trait {
    using Interface = ConditionallySpeculatable;
  };

  Speculation::Speculatability getSpeculatability() const {
    return table().getSpeculatability(*this);
  }
};

namespace OpTrait {

template <class Op>
struct AlwaysSpeculatableImplTrait {
  auto getSpeculatability() const { return Speculation::Speculatable; }
};

/// The operation is speculatable if all operations in its regions are.
template <class Op>
struct RecursivelySpeculatableImplTrait {
  auto getSpeculatability() const { return Speculation::RecursivelySpeculatable; }
};

/// The operation has the effects of the operations in its regions.
template <class Op>
struct HasRecursiveMemoryEffects {};

}  // namespace OpTrait

/// Appends the effects of `op`, also those it takes from its regions. Fails if some are unknown.
LogicalResult getEffectsRecursively(Operation* op, MemoryEffectOpInterface::Effects& effects);
bool isMemoryEffectFree(Operation* op);
bool isSpeculatable(Operation* op);

}  // namespace orvex
