// The theory of bit-vectors.
%a = smt.declare_fun "a" : !smt.bv<4>
%b = smt.declare_fun "b" : !smt.bv<8>
%p = smt.declare_fun "p" : !smt.bool
%wide = smt.declare_fun "wide" : !smt.bv<4611686018427387904>

%c-8_bv4 = smt.bv.constant #smt.bv<-8> : !smt.bv<4> {tag}
%c-1_bv16777216 = smt.bv.constant #smt.bv<-1> : !smt.bv<16777216>
%c18446744073709551616_bv66 = smt.bv.constant #smt.bv<18446744073709551616> : !smt.bv<66>
%0 = smt.bv.add %a, %a {tag} : !smt.bv<4>
%1 = smt.bv.cmp sle %a, %0 {tag} : !smt.bv<4>
%2 = smt.bv.concat %a, %b {tag} : !smt.bv<4>, !smt.bv<8>
%3 = smt.bv.extract %2 from 4 {tag} : (!smt.bv<12>) -> !smt.bv<8>
%4 = smt.bv.repeat 4294967296 times %3 {tag} : !smt.bv<8>
%5 = smt.bv.neg %4 : !smt.bv<34359738368>
%6 = smt.bv.extract %wide from -1 : (!smt.bv<4611686018427387904>) -> !smt.bv<1>

%0 = smt.bv.constant #smt.bv<15> : !smt.bv<4>  // prints: %c-1_bv4 = smt.bv.constant #smt.bv<-1> : !smt.bv<4>

smt.bv.constant #smt.bv<16> : !smt.bv<4>  // error at `<16>`: integer value out of range for given bit-vector type !smt.bv<4>

smt.bv.constant #smt.bv<-9> : !smt.bv<4>  // error: integer value out of range for given bit-vector type !smt.bv<4>

smt.bv.constant #smt.bv<5>  // error at `<5>`: explicit bit-vector type required

smt.bv.constant #smt.bv<5> : !smt.int  // error: explicit bit-vector type required

smt.bv.constant #smt.bv<1> : !smt.bv<4294967297>  // error: a bit-vector constant is limited to 16777216 bits, but got 4294967297

smt.bv.constant #smt.int<3>  // error at `int`: unknown attribute `int` in dialect `smt`

smt.bv.constant #smt.<3>  // error: invalid dialect attribute

smt.bv.constant 5 : i32  // error: invalid kind of attribute specified

smt.bv.constant #smt.bv<5> : !smt.bv<4> {value = 3}  // error at `{`: 'smt.bv.constant' op attribute 'value' failed to satisfy constraint:

"smt.bv.constant"() <{value = #smt.bv<5> : !smt.bv<4>}> : () -> !smt.bv<8>  // error: 'smt.bv.constant' op inferred type(s) !smt.bv<4> are incompatible with return type(s) of operation !smt.bv<8>

smt.bv.add %p, %p : !smt.bool  // error: 'smt.bv.add' op operand #0 must be , but got !smt.bool

"smt.bv.add"(%a, %b) : (!smt.bv<4>, !smt.bv<8>) -> !smt.bv<4>  // error: 'smt.bv.add' op requires the same type for all operands and results

%0 = smt.bv.cmp "uge" %a, %a : !smt.bv<4>  // prints: %0 = smt.bv.cmp uge %a, %a : !smt.bv<4>

smt.bv.cmp "ULT" %a, %a : !smt.bv<4>  // error at `"ULT"`: invalid pred attribute specification: "ULT"

smt.bv.cmp %a, %a : !smt.bv<4>  // error: expected string or keyword containing one of the following enum values for attribute 'pred' [slt, sle, sgt, sge, ult, ule, ugt, uge]

smt.bv.cmp "" %a, %a : !smt.bv<4>  // error: 'smt.bv.cmp' op requires attribute 'pred'

smt.bv.cmp ult %a, %a {pred = 9} : !smt.bv<4>  // error at `{`: 'smt.bv.cmp' op attribute 'pred' failed to satisfy constraint: smt bit-vector comparison predicate

"smt.bv.cmp"(%a, %b) <{pred = 0}> : (!smt.bv<4>, !smt.bv<8>) -> !smt.bool  // error: 'smt.bv.cmp' op requires all operands to have the same type

smt.bv.concat %a, %b : !smt.bv<4>  // error at `smt.bv.concat`: number of operands and types do not match: got 2 operands and 1 types

smt.bv.concat %p, %b : !smt.bool, !smt.bv<8>  // error: 'smt.bv.concat' op requires two bit-vector operands, but got (!smt.bool, !smt.bv<8>)

smt.bv.concat %wide, %wide : !smt.bv<4611686018427387904>, !smt.bv<4611686018427387904>  // error: 'smt.bv.concat' op result bit-width (the sum of the operand widths) must fit into 63 bits

"smt.bv.concat"(%a, %b) : (!smt.bv<4>, !smt.bv<8>) -> !smt.bv<16>  // error: 'smt.bv.concat' op inferred type(s) !smt.bv<12> are incompatible with return type(s) of operation !smt.bv<16>

smt.bv.extract %b from 5 : (!smt.bv<8>) -> !smt.bv<4>  // error: 'smt.bv.extract' op range to be extracted is too big, expected range starting at index 5 of length 4 requires input width of at least 9, but the input width is only 8

smt.bv.extract %b from -1 : (!smt.bv<8>) -> !smt.bv<1>  // error: 'smt.bv.extract' op range to be extracted is too big, expected range starting at index 4294967295 of length 1 requires input width of at least 4294967296, but the input width is only 8

smt.bv.extract %b from 0 {lowBit = 3} : (!smt.bv<8>) -> !smt.bv<1>  // error at `{`: 'smt.bv.extract' op attribute 'lowBit' failed to satisfy constraint: 32-bit signless integer attribute

smt.bv.extract %b from 0 : () -> !smt.bv<1>  // error at `%b`: number of operands and types do not match: got 1 operands and 0 types

smt.bv.repeat 0 times %undefined : !smt.bv<8>  // error at `0`: integer must be positive

smt.bv.repeat -2 times %b : !smt.bv<8>  // error: integer must be positive

smt.bv.repeat 3 times %p : !smt.bool  // error at `%p`: input must have bit-vector type

smt.bv.repeat 9223372036854775808 times %b : !smt.bv<8>  // error at `9`: integer must fit into 63 bits

smt.bv.repeat 2 times %wide : !smt.bv<4611686018427387904>  // error at `2 `: result bit-width (provided integer times bit-width of the input type) must fit into 63 bits

"smt.bv.repeat"(%b) : (!smt.bv<8>) -> !smt.bv<12>  // error: 'smt.bv.repeat' op result bit-vector width must be a multiple of the input bit-vector width
