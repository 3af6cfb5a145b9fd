// The names of printed values.

%a = smt.declare_fun "x" : !smt.int  // prints: %x = smt.declare_fun "x" : !smt.int
%b = smt.declare_fun "x_1" : !smt.int  // prints: %x_1 = smt.declare_fun "x_1" : !smt.int
%c = smt.declare_fun "x" : !smt.int  // prints: %x_2 = smt.declare_fun "x" : !smt.int

%0 = smt.declare_fun "" : !smt.int
%_0 = smt.declare_fun "0" : !smt.int
%a_b__0 = smt.declare_fun "a b\FF#0" : !smt.int

%arg0 = smt.declare_fun "arg0" : !smt.bool
%0 = smt.forall {
^bb0(%arg0_1: !smt.int):
  smt.yield %arg0 : !smt.bool
}

smt.solver() : () -> () {
  %x = smt.declare_fun "x" : !smt.int
}
smt.solver() : () -> () {
  %x = smt.declare_fun "x" : !smt.int
}

// An empty operand list ends where the results of the next operation start.
%0 = smt.and
%1 = smt.int.add
%2:2 = smt.check sat {
  smt.yield %0, %1 : !smt.bool, !smt.int
} unknown {
  smt.yield %0, %1 : !smt.bool, !smt.int
} unsat {
  smt.yield %0, %1 : !smt.bool, !smt.int
} -> !smt.bool, !smt.int

%0 = smt.or
%s, %t = smt.not %0  // error: operation has 1 results, but names are given to 2
