#pragma once

#include "smt/Types.h"

namespace orvex::smt {

namespace detail {
struct BitVectorAttrStorage;
}  // namespace detail

/// A bit-vector constant of 1 to `kMaxIntegerWidth` bits: `#smt.bv<5> : !smt.bv<32>`.
///
/// `getChecked` reports bad arguments through `emitError` and then returns null. `get` masks a
/// value to its width, and ends the process for an ill-formed literal or a width above the limit.
class BitVectorAttr
    : public AttrBase<BitVectorAttr, detail::BitVectorAttrStorage, TypedAttr::Trait> {
 public:
  using Base::Base;
  static constexpr StringRef name = "smt.bv";

  static BitVectorAttr get(OrvexContext* context, APInt value);
  static BitVectorAttr get(OrvexContext* context, uint64_t value, unsigned width);
  /// `literal` is as in SMT-LIB, `#b101` or `#x0a`; its digits give the width.
  static BitVectorAttr get(OrvexContext* context, StringRef literal);
  static BitVectorAttr getChecked(EmitErrorFn emitError, OrvexContext* context, APInt value);
  static BitVectorAttr getChecked(EmitErrorFn emitError, OrvexContext* context, uint64_t value,
                                  unsigned width);
  static BitVectorAttr getChecked(EmitErrorFn emitError, OrvexContext* context, StringRef literal);
  static LogicalResult verify(EmitErrorFn emitError, const APInt& value);
  static constexpr auto& verifyInvariants = verify;

  const APInt& getValue() const;
  BitVectorType getType() const;
  /// The SMT-LIB literal, hexadecimal if the width allows it; `prefix` is its `#`.
  std::string getValueAsString(bool prefix = true) const;

  static Attribute parse(AsmParser& parser, Type type);
  void print(AsmPrinter& printer) const;
};

}  // namespace orvex::smt
