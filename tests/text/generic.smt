// The generic form of registered operations, and inherent attributes.
%x = smt.declare_fun "x" : !smt.bv<8>

"smt.push"() <{count = 2 : i32}> {tag} : () -> ()  // prints: smt.push 2 {tag}

"smt.push"() <{count = 2 : i32}> {count = 3 : i32} : () -> ()  // prints: smt.push 3

%0 = smt.bv2int %x {is_signed} : !smt.bv<8>  // prints: %0 = smt.bv2int %x signed : !smt.bv<8>

"smt.push"() <{count = "2"}> : () -> ()  // error: 'smt.push' op Invalid attribute `count` in property conversion: "2"

"smt.push"() <{count = 2 : i32, other}> : () -> ()  // error: 'smt.push' op has no property "other"

"smt.reset"() <{}> : () -> ()  // error: 'smt.reset' op this operation has empty properties

%0 = "smt.bv2int"(%x) {is_signed = 1} : (!smt.bv<8>) -> !smt.int  // error: 'smt.bv2int' op attribute 'is_signed' failed to satisfy constraint: unit attribute

%0 = smt.int.constant 1 {value = "2"}  // error: 'smt.int.constant' op attribute 'value' failed to satisfy constraint: arbitrary integer attribute

"smt.assert"(%x, %x) : (!smt.bv<8>, !smt.bv<8>) -> ()  // error: 'smt.assert' op requires 1 operand, but found 2

"smt.reset"() ({}) : () -> i1  // error: 'smt.reset' op requires 0 regions, but found 1

%0 = "smt.apply_func"() : () -> !smt.int  // error: 'smt.apply_func' op requires at least 1 operand, but found 0

"t.op"() : () -> ()  // error: unknown operation "t.op"

smt.unknown  // error: unknown operation "smt.unknown"
