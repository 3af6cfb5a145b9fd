// Integers, conversions and arrays.
%i = smt.declare_fun "i" : !smt.int
%p = smt.declare_fun "p" : !smt.bool
%a = smt.declare_fun "a" : !smt.array<[!smt.int -> !smt.bool]>

%c0 = smt.int.constant 0 {tag = 1 : i32}
%c-128 = smt.int.constant -128
%c128 = smt.int.constant 128
%c-1234567890123456789012345678901000000000 = smt.int.constant -1234567890123456789012345678901000000000
%0 = smt.int.mul %i, %c0, %i {tag}
%1 = smt.int.cmp ge %i, %0 {tag}
%2 = smt.int2bv %i {tag} : !smt.bv<8>
%3 = smt.bv2int %2 signed {tag} : !smt.bv<8>
%4 = smt.array.broadcast %p {tag} : !smt.array<[!smt.int -> !smt.bool]>
%5 = smt.array.select %4[%i] {tag} : !smt.array<[!smt.int -> !smt.bool]>
%6 = smt.array.store %a[%i], %5 {tag} : !smt.array<[!smt.int -> !smt.bool]>

%0 = "smt.int.constant"() <{value = 255 : ui8}> : () -> !smt.int  // prints: %c-1 = smt.int.constant -1

smt.int.constant x  // error: expected integer value

"smt.int.add"(%i, %i, %p) : (!smt.int, !smt.int, !smt.bool) -> !smt.bool  // error: 'smt.int.add' op operand #2 must be variadic of , but got !smt.bool

"smt.int.mod"(%i, %i) : (!smt.int, !smt.int) -> !smt.bool  // error: 'smt.int.mod' op result #0 must be , but got !smt.bool

smt.int.cmp eq %i, %i  // error at `eq`: expected string or keyword containing one of the following enum values for attribute 'pred' [lt, le, gt, ge]

smt.int.cmp lt %i, %i {pred = 4}  // error: 'smt.int.cmp' op attribute 'pred' failed to satisfy constraint: smt comparison predicate for integers

smt.bv2int %i : !smt.int  // error: 'smt.bv2int' op operand #0 must be , but got !smt.int

smt.int2bv %i : !smt.int  // error: 'smt.int2bv' op result #0 must be , but got !smt.int

smt.array.broadcast %p : !smt.bool  // error at `smt.array`: 'result' must be , but got !smt.bool

smt.array.store %a[%i], %p : !smt.int  // error: 'array' must be , but got !smt.int

"smt.array.broadcast"(%i) : (!smt.int) -> !smt.array<[!smt.int -> !smt.bool]>  // error: 'smt.array.broadcast' op failed to verify that summary

"smt.array.select"(%i, %i) : (!smt.int, !smt.int) -> !smt.bool  // error: 'smt.array.select' op operand #0 must be , but got !smt.int

"smt.array.select"(%a, %p) : (!smt.array<[!smt.int -> !smt.bool]>, !smt.bool) -> !smt.bool  // error: 'smt.array.select' op failed to verify that summary

"smt.array.store"(%a, %i, %i) : (!smt.array<[!smt.int -> !smt.bool]>, !smt.int, !smt.int) -> !smt.array<[!smt.int -> !smt.int]>  // error: 'smt.array.store' op failed to verify that summary

"smt.array.store"(%a, %i, %p) : (!smt.array<[!smt.int -> !smt.bool]>, !smt.int, !smt.bool) -> !smt.array<[!smt.int -> !smt.int]>  // error: 'smt.array.store' op failed to verify that all of {array, result} have same type
