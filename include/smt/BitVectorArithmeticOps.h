#pragma once

// The bit-vector functions whose operands and result have one type. `smt.bv.udiv` is SMT-LIB's
// `bvudiv`, and so on.

#include "smt/detail/Families.h"

namespace orvex::smt {

namespace detail {

/// `%r = smt.bv.neg %a : !smt.bv<32>`
template <class ConcreteOp, FixedString Name>
using UnaryBitVectorOp =
    UniformOp<ConcreteOp, Name, 1, BitVectorType, kBitVector, OpTrait::SameOperandsAndResultType>;

/// `%r = smt.bv.add %a, %b : !smt.bv<32>`
template <class ConcreteOp, FixedString Name>
using BinaryBitVectorOp =
    UniformOp<ConcreteOp, Name, 2, BitVectorType, kBitVector, OpTrait::SameOperandsAndResultType>;

}  // namespace detail

/// Two's-complement negation.
class BVNegOp : public detail::UnaryBitVectorOp<BVNegOp, "smt.bv.neg"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVNegOp);

/// Bitwise complement.
class BVNotOp : public detail::UnaryBitVectorOp<BVNotOp, "smt.bv.not"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVNotOp);

/// Addition modulo 2^width.
class BVAddOp : public detail::BinaryBitVectorOp<BVAddOp, "smt.bv.add"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVAddOp);

/// Multiplication modulo 2^width.
class BVMulOp : public detail::BinaryBitVectorOp<BVMulOp, "smt.bv.mul"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVMulOp);

/// Unsigned division.
class BVUDivOp : public detail::BinaryBitVectorOp<BVUDivOp, "smt.bv.udiv"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVUDivOp);

/// Signed division.
class BVSDivOp : public detail::BinaryBitVectorOp<BVSDivOp, "smt.bv.sdiv"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVSDivOp);

/// Unsigned remainder.
class BVURemOp : public detail::BinaryBitVectorOp<BVURemOp, "smt.bv.urem"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVURemOp);

/// Signed remainder with the sign of the dividend.
class BVSRemOp : public detail::BinaryBitVectorOp<BVSRemOp, "smt.bv.srem"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVSRemOp);

/// Signed remainder with the sign of the divisor.
class BVSModOp : public detail::BinaryBitVectorOp<BVSModOp, "smt.bv.smod"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVSModOp);

/// Shift left by the second operand.
class BVShlOp : public detail::BinaryBitVectorOp<BVShlOp, "smt.bv.shl"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVShlOp);

/// Logical shift right by the second operand.
class BVLShrOp : public detail::BinaryBitVectorOp<BVLShrOp, "smt.bv.lshr"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVLShrOp);

/// Arithmetic shift right by the second operand.
class BVAShrOp : public detail::BinaryBitVectorOp<BVAShrOp, "smt.bv.ashr"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVAShrOp);

/// Bitwise and.
class BVAndOp : public detail::BinaryBitVectorOp<BVAndOp, "smt.bv.and"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVAndOp);

/// Bitwise or.
class BVOrOp : public detail::BinaryBitVectorOp<BVOrOp, "smt.bv.or"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVOrOp);

/// Bitwise exclusive or.
class BVXOrOp : public detail::BinaryBitVectorOp<BVXOrOp, "smt.bv.xor"> {
  using UniformOp::UniformOp;
};
ORVEX_SMT_ADAPTORS(BVXOrOp);

}  // namespace orvex::smt
