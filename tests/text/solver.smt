// Solver scopes, checks, symbols and commands.
// allow unregistered
%0:2 = "t.source"() : () -> (i32, token)
%p = smt.declare_fun "p" : !smt.bool
%i = smt.declare_fun "i" : !smt.int
%f = smt.declare_fun "f" : !smt.func<(!smt.int, !smt.bool) !smt.bool>

%1:2 = smt.solver(%0#0) {tag} : (i32) -> (i32, i32) {
^bb0(%arg0: i32):
  smt.set_logic "" {tag}
  smt.push 0
  smt.pop 2147483647 {tag}
  smt.reset {tag}
  smt.yield %arg0, %arg0 : i32, i32 {tag}
}

smt.check {tag} sat {
  smt.assert %p {tag = 1}
} unknown {
  smt.yield {tag}
} unsat {
  smt.yield  // prints:
}

%1 = smt.apply_func %f(%i, %p) {tag} : !smt.func<(!smt.int, !smt.bool) !smt.bool>

smt.solver(%p) : (!smt.bool) -> !smt.int {}  // error: 'smt.solver' op operand #0 must be variadic of any non-smt type, but got !smt.bool

smt.solver() : () -> !smt.int {}  // error: 'smt.solver' op result #0 must be variadic of any non-smt type, but got !smt.int

smt.solver() : i32 {}  // error at `i32`: invalid kind of type specified: expected builtin.function, but found i32

smt.solver(%p, %p) : (i32) -> () {}  // error at `%p, `: number of operands and types do not match: got 2 operands and 1 types

smt.solver(%0#0) : (i32) -> i32 {}  // error: 'smt.solver' op types of yielded values must match return values

smt.solver(%0#0) : (i32) -> () {}  // error: 'smt.solver' op block argument types must match the types of the 'inputs'

smt.solver() : () -> () {  // note: this operation is isolated from above
  smt.check sat { smt.assert %p } unknown {} unsat {}  // error: 'smt.assert' op uses a value defined outside an isolated region
}

"smt.solver"() ({}) : () -> ()  // error: 'smt.solver' op region #0 ('bodyRegion') failed to verify constraint: region with 1 blocks

"smt.solver"() ({ ^a: }) : () -> ()  // error: 'smt.solver' op expects a non-empty block

smt.solver() : () -> () { ^a: ^b: }  // error: 'smt.solver' op expects region #0 to have 0 or 1 blocks

"smt.solver"() ({ smt.reset }) : () -> ()  // error: 'smt.solver' op expects regions to end with 'smt.yield', found 'smt.reset'  // note: in custom textual format, the absence of terminator implies 'smt.yield'

smt.yield  // error: 'smt.yield' op must be the last operation in its block
smt.reset

smt.yield %p, %i : !smt.bool  // error: number of operands and types do not match: got 2 operands and 1 types

smt.yield %0#1 : token  // error: 'smt.yield' op operand #0 must be variadic of any non-token type, but got token

smt.check sat {} unsat {} unknown {}  // error at `unsat`: expected 'unknown'

smt.check sat { smt.yield %p : !smt.bool } unknown { smt.yield %i : !smt.int } unsat {} -> !smt.bool  // error: 'smt.check' op types of yielded values in 'unknown' region must match return values

smt.check sat {} unknown {} unsat {} -> token  // error: 'smt.check' op result #0 must be variadic of any non-token type, but got token

smt.check sat {} unknown {} unsat { ^a(%x: i1): ^b: }  // error: 'smt.check' op region #2 should have no arguments

"smt.check"() ({ smt.yield }, {}, {}) : () -> ()  // error: 'smt.check' op region #1 ('unknownRegion') failed to verify constraint: region with 1 blocks

smt.declare_fun : i32  // error: 'smt.declare_fun' op result #0 must be any SMT value type, but got i32

smt.declare_fun {namePrefix = 1} : !smt.int  // error at `{`: 'smt.declare_fun' op attribute 'namePrefix' failed to satisfy constraint: string attribute

smt.apply_func %i() : !smt.int  // error at `smt.apply`: 'func' must be , but got !smt.int

smt.apply_func %f(%i) : !smt.func<(!smt.int, !smt.bool) !smt.bool>  // error at `%i`: number of operands and types do not match: got 1 operands and 2 types

"smt.apply_func"(%i) : (!smt.int) -> !smt.int  // error: 'smt.apply_func' op operand #0 must be , but got !smt.int

"smt.apply_func"(%f, %i, %0#0) : (!smt.func<(!smt.int, !smt.bool) !smt.bool>, !smt.int, i32) -> i1  // error: 'smt.apply_func' op operand #2 must be variadic of any non-function SMT value type, but got i32

"smt.apply_func"(%f) : (!smt.func<(!smt.int, !smt.bool) !smt.bool>) -> i1  // error: 'smt.apply_func' op result #0 must be any non-function SMT value type, but got i1

"smt.apply_func"(%f, %i) : (!smt.func<(!smt.int, !smt.bool) !smt.bool>, !smt.int) -> !smt.bool  // error: 'smt.apply_func' op failed to verify that summary

"smt.apply_func"(%f, %i, %p) : (!smt.func<(!smt.int, !smt.bool) !smt.bool>, !smt.int, !smt.bool) -> !smt.int  // error: 'smt.apply_func' op failed to verify that summary

"smt.assert"(%i) : (!smt.int) -> ()  // error: 'smt.assert' op operand #0 must be , but got !smt.int

smt.pop -1  // error: 'smt.pop' op attribute 'count' failed to satisfy constraint: 32-bit signless integer attribute whose value is non-negative

smt.push 1 {count = 1}  // error at `{`: 'smt.push' op attribute 'count' failed to satisfy constraint: 32-bit signless integer attribute whose value is non-negative

smt.push 4294967297  // error: integer value out of range for type i32

smt.push "1"  // error at `"1"`: invalid kind of attribute specified

"smt.push"() : () -> ()  // error: 'smt.push' op requires attribute 'count'

smt.set_logic 5  // error at `5`: invalid kind of attribute specified

smt.solver() : () -> () {
  smt.check sat { "smt.set_logic"() : () -> () } unknown {} unsat {}  // error: 'smt.set_logic' op expects parent op 'smt.solver'
}

smt.solver() : () -> () { "smt.set_logic"() : () -> () }  // error: 'smt.set_logic' op requires attribute 'logic'
