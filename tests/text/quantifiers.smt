// Quantifiers and their patterns.
// allow unregistered
%p = smt.declare_fun "p" : !smt.bool

%0 = smt.forall ["x"] weight -1 attributes {tag} {
^bb0(%arg0: !smt.int):
  "t.foreign"() : () -> ()
  %1 = smt.exists [] no_pattern {
    smt.yield %p : !smt.bool
  }
  smt.yield %1 : !smt.bool
} patterns {
^bb0(%arg0: !smt.int):
  "smt.unregistered"() : () -> ()
  smt.yield %arg0, %p : !smt.int, !smt.bool
}, {
^bb0(%arg0: !smt.int):
  smt.yield %arg0 : !smt.int
}

%0 = smt.exists weight 0 {  // prints: %0 = smt.exists {
  smt.yield %p : !smt.bool
} patterns  // prints: }

smt.forall weight "1" {}  // error at `"1"`: invalid kind of attribute specified

smt.forall attributes {weight = 1} {}  // error at `attributes`: 'smt.forall' op attribute 'weight' failed to satisfy constraint: 32-bit signless integer attribute

smt.forall [1] {}  // error: 'smt.forall' op attribute 'boundVarNames' failed to satisfy constraint: string array attribute

"smt.forall"() <{boundVarNames = [1], weight = 1}> ({}) : () -> i1  // error: 'smt.forall' op attribute 'weight' failed to satisfy constraint: 32-bit signless integer attribute

"smt.exists"() ({ smt.yield }, { smt.yield }, {}) : () -> !smt.bool  // error: 'smt.exists' op region #2 ('patterns') failed to verify constraint: region with 1 blocks

smt.forall no_pattern {} patterns {}  // error: 'smt.forall' op patterns and the no_pattern attribute must not be specified at the same time

smt.forall ["x"] {}  // error: 'smt.forall' op number of bound variable names must match number of block arguments

smt.forall { ^a(%f: !smt.func<() !smt.int>): }  // error: 'smt.forall' op bound variables must by any non-function SMT value

smt.forall {}  // error: 'smt.forall' op must have exactly one yielded value

smt.forall { ^a(%i: !smt.int): smt.yield %i : !smt.int }  // error: 'smt.forall' op yielded value must be of '!smt.bool' type

smt.forall { smt.yield %p : !smt.bool } patterns { smt.yield %p : !smt.bool }, { ^a(%i: !smt.int): }  // error: 'smt.forall' op block argument number and types of the 'body' and 'patterns' region #1 must match

smt.forall { smt.yield %p : !smt.bool } patterns {}  // error: 'smt.forall' op 'patterns' region #0 must have at least one yielded value

smt.forall { smt.yield %p : !smt.bool } patterns {  // error: 'smt.forall' op the 'patterns' region #0 must not contain any variable binding operations
  %0 = smt.exists { smt.yield %p : !smt.bool }  // note: first violating operation here
  smt.yield %0 : !smt.bool
}

smt.forall { smt.yield %p : !smt.bool } patterns {  // error: 'smt.forall' op the 'patterns' region #0 may only contain SMT dialect operations
  %0 = smt.exists {
    module {}  // note: first non-SMT operation here
    smt.yield %p : !smt.bool
  }
  smt.yield %0 : !smt.bool
}
