#pragma once

// An adaptor offers the accessors of an operation over other operands, such as the constants that
// a fold is given.

#include "smt/detail/Properties.h"

namespace orvex::smt::detail {

/// A copy of all of an operation but its operands and results. It inherits the properties record,
/// and with it the record's getters.
template <class Op>
class GenericAdaptorBase : public Op::Properties {
 public:
  using Properties = typename Op::Properties;

  explicit GenericAdaptorBase(DictionaryAttr attributes = {}, const Properties& properties = {},
                              RegionRange regions = {})
      : Properties(properties), attributes_(attributes), regions_(regions) {}
  GenericAdaptorBase(Op op)
      : GenericAdaptorBase(op->getAttrDictionary(), op.getProperties(), op->getRegions()) {
    name_ = op->getName();
  }

  DictionaryAttr getAttributes() const { return attributes_; }
  /// Known if the adaptor was made from an operation.
  std::optional<OperationName> getOpName() const { return name_; }
  const Properties& getProperties() const { return *this; }
  RegionRange getRegions() const { return regions_; }

  static std::pair<unsigned, unsigned> getODSOperandIndexAndLength(unsigned group,
                                                                   unsigned numOperands) {
    return Op::kSignature.getOperandGroup(group, numOperands);
  }

 private:
  DictionaryAttr attributes_;
  std::optional<OperationName> name_;
  RegionRange regions_;
};

/// The base with a `Range` of operands.
template <class Op, class Range>
class GenericAdaptor : public GenericAdaptorBase<Op>,
                       public Op::template OperandNames<GenericAdaptor<Op, Range>> {
  using Base = GenericAdaptorBase<Op>;

 public:
  GenericAdaptor(Range operands, Op op) : Base(op), operands_(operands) {}
  explicit GenericAdaptor(Range operands, DictionaryAttr attributes = {},
                          const typename Op::Properties& properties = {}, RegionRange regions = {})
      : Base(attributes, properties, regions), operands_(operands) {}

  Range getOperands() const { return operands_; }

 private:
  Range operands_;
};

/// The generic adaptor over values.
template <class Op>
class Adaptor : public GenericAdaptor<Op, ValueRange> {
 public:
  using GenericAdaptor<Op, ValueRange>::GenericAdaptor;
  Adaptor(Op op) : GenericAdaptor<Op, ValueRange>(op->getOperands(), op) {}

  /// Checks the properties, reporting at `loc`.
  LogicalResult verify(Location loc) const {
    return PropertyAccess(this->getProperties()).verify(Op::getOperationName(), loc);
  }
};

}  // namespace orvex::smt::detail

/// Names the three adaptor classes of `Op`.
#define ORVEX_SMT_ADAPTORS(Op)                                  \
  namespace detail {                                            \
  using Op##GenericAdaptorBase = GenericAdaptorBase<Op>;        \
  }                                                             \
  template <class Range>                                        \
  using Op##GenericAdaptor = detail::GenericAdaptor<Op, Range>; \
  using Op##Adaptor = detail::Adaptor<Op>
