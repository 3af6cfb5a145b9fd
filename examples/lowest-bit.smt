// Does `x & (x - 1)` clear the lowest set bit of x, and nothing else?
// Ask for a counterexample: a solver that answers "unsat" has proved it.
smt.solver() : () -> () {
  smt.set_logic "QF_BV"
  %x = smt.declare_fun "x" : !smt.bv<32>
  %minus_one = smt.bv.constant #smt.bv<-1> : !smt.bv<32>
  %below = smt.bv.add %x, %minus_one : !smt.bv<32>
  %cleared = smt.bv.and %x, %below : !smt.bv<32>

  // `x & -x` is the lowest set bit alone.
  %negated = smt.bv.neg %x : !smt.bv<32>
  %lowest = smt.bv.and %x, %negated : !smt.bv<32>
  %expected = smt.bv.xor %x, %lowest : !smt.bv<32>

  %differ = smt.distinct %cleared, %expected : !smt.bv<32>
  smt.assert %differ
  smt.check sat {} unknown {} unsat {}
}
