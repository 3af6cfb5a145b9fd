// Truth values, connectives, equality and if-then-else.
%p = smt.declare_fun "p" : !smt.bool
%i = smt.declare_fun "i" : !smt.int
%f = smt.declare_fun "f" : !smt.func<() !smt.int>

%true = smt.constant true {tag}
%false = smt.constant false
%0 = smt.not %p {tag}
%1 = smt.implies %p, %0 {tag}
%2 = smt.and %1, %p, %1
%3 = smt.or  {tag}
%4 = smt.xor %p
%5 = smt.eq %i, %i, %i {tag} : !smt.int
%6 = smt.ite %p, %f, %f {tag} : !smt.func<() !smt.int>

smt.constant "true"  // error at `"true"`: invalid kind of attribute specified

smt.constant true {value = 1}  // error at `{`: 'smt.constant' op attribute 'value' failed to satisfy constraint: bool attribute

"smt.constant"() <{value = true}> : () -> !smt.int  // error: 'smt.constant' op result #0 must be , but got !smt.int

smt.implies %p %p  // error: expected ','

"smt.and"(%p, %i) : (!smt.bool, !smt.int) -> !smt.int  // error: 'smt.and' op operand #1 must be variadic of , but got !smt.int

"smt.implies"(%p, %i) : (!smt.bool, !smt.int) -> !smt.bool  // error: 'smt.implies' op operand #1 must be , but got !smt.int

smt.eq : !smt.bool  // error: 'smt.eq' op 'inputs' must have at least size 2, but got 0

smt.distinct %p : !smt.bool  // error: 'smt.distinct' op 'inputs' must have at least size 2, but got 1

smt.distinct %f : !smt.func<() !smt.int>  // error: 'smt.distinct' op operand #0 must be variadic of any non-function SMT value type, but got !smt.func<() !smt.int>

"smt.eq"(%p, %i) : (!smt.bool, !smt.int) -> !smt.bool  // error: 'smt.eq' op requires all operands to have the same type

"smt.ite"(%i, %i, %i) : (!smt.int, !smt.int, !smt.int) -> !smt.int  // error: 'smt.ite' op operand #0 must be , but got !smt.int

"smt.ite"(%p, %i, %p) : (!smt.bool, !smt.int, !smt.bool) -> !smt.bool  // error: 'smt.ite' op failed to verify that all of {thenValue, elseValue, result} have same type
