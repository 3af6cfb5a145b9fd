// Builds a problem through the C++ interface, verifies it and prints it. The problem asks for an x
// in which `x & (x - 1)` is not x without its lowest set bit, `x & -x`. A solver will find none.

#include "smt/SMT.h"

using namespace orvex;
using namespace orvex::smt;

int main() {
  OrvexContext context;
  context.getOrLoadDialect<SMTDialect>();
  ImplicitLocOpBuilder b(Location::getUnknown(&context), &context);
  OwningOpRef module = ModuleOp::create(b.getLoc());
  b.setInsertionPointToEnd(module->getBody());

  auto solver = SolverOp::create(b, TypeRange(), ValueRange());
  b.createBlock(&solver.getBodyRegion());
  Value x = DeclareFunOp::create(b, b.getType<BitVectorType>(32), b.getStringAttr("x"));
  Value minusOne = BVConstantOp::create(b, 0xffffffff, 32);
  Value cleared = BVAndOp::create(b, x, BVAddOp::create(b, x, minusOne));
  Value lowest = BVAndOp::create(b, x, BVNegOp::create(b, x));
  AssertOp::create(b, DistinctOp::create(b, cleared, BVXOrOp::create(b, x, lowest)));
  auto check = CheckOp::create(b, TypeRange());
  YieldOp::create(b);
  for (Region& answer : check->getRegions()) {
    b.createBlock(&answer);
    YieldOp::create(b);
  }

  if (failed(verify(*module))) return 1;
  dorun::raw_file_ostream out(stdout);
  printOperation(*module, out);
  return failed(out.flush());
}
