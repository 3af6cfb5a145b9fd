/*
 * Sets up the dialect when it is constructed, registering its attributes, types and operations,
 * and builds constant operations from attribute values.
 */
#include "orvex/ir/OpModel.h"
#include "smt/SMT.h"

namespace orvex::smt {

SMTDialect::SMTDialect(OrvexContext* context)
    : Dialect(getDialectNamespace(), context, TypeID::get<SMTDialect>()) {
  initialize();
}

void SMTDialect::initialize() {
  registerAttributes();
  registerTypes();
  // An operation class missing from this list is not registered by the dialect, so a new one must
  // be added here.
  addOperations<AndOp, ApplyFuncOp, ArrayBroadcastOp, ArraySelectOp, ArrayStoreOp, AssertOp,
                BV2IntOp, BVAShrOp, BVAddOp, BVAndOp, BVCmpOp, BVConstantOp, BVLShrOp, BVMulOp,
                BVNegOp, BVNotOp, BVOrOp, BVSDivOp, BVSModOp, BVSRemOp, BVShlOp, BVUDivOp, BVURemOp,
                BVXOrOp, BoolConstantOp, CheckOp, ConcatOp, DeclareFunOp, DistinctOp, EqOp,
                ExistsOp, ExtractOp, ForallOp, ImpliesOp, Int2BVOp, IntAbsOp, IntAddOp, IntCmpOp,
                IntConstantOp, IntDivOp, IntModOp, IntMulOp, IntSubOp, IteOp, NotOp, OrOp, PopOp,
                PushOp, RepeatOp, ResetOp, SetLogicOp, SolverOp, XOrOp, YieldOp>();
}

// Both the type and the attribute must fit: a BoolAttr with a bit-vector type yields null. An
// integer constant does too, as just bit-vectors and booleans are handled.
Operation* SMTDialect::materializeConstant(OpBuilder& builder, Attribute value, Type type,
                                           Location loc) {
  if (isa<BitVectorType>(type) && isa<BitVectorAttr>(value))
    return BVConstantOp::create(builder, loc, cast<BitVectorAttr>(value));
  if (isa<BoolType>(type) && isa<BoolAttr>(value))
    return BoolConstantOp::create(builder, loc, cast<BoolAttr>(value));
  return nullptr;
}

}  // namespace orvex::smt
