// The framework's own syntax.
// allow unregistered

"t.op"() {a, b = 1, c = -1 : i8, d = 255 : ui8, e = [true, unit, "x", []], f = {"0 g" = {}}} : () -> ()

"t.op"() {z = 0x1F : i64, a = 255 : i8, m = 1 : i1} : () -> ()  // prints: "t.op"() {a = -1 : i8, m = true, z = 31} : () -> ()

"t.op"() {s = "\n\t\00\ff\"\\"} : () -> ()  // prints: "t.op"() {s = "\0A\09\00\FF\"\\"} : () -> ()

"t.op"() {a = -128 : si8, b = 0 : i0, c = 340282366920938463463374607431768211455 : ui128} : () -> ()

%0:4 = "t.op"() <{p = 1}> : () -> (none, token, (i1) -> (() -> ()), si7)
%1 = "t.op"(%0#3, %0#0) : (si7, none) -> (() -> i1)

%a, %b:2 = "t.op"() : () -> (i1, i2, i3)  // prints: %0:3 = "t.op"() : () -> (i1, i2, i3)
"t.op"(%b#1, %a) : (i3, i1) -> ()  // prints: "t.op"(%0#2, %0#0) : (i3, i1) -> ()

"t.op"() ({
}, {
^bb0:
}, {
^bb0(%arg0: i32):
  "t.branch"() [^bb1, ^bb0] : () -> ()
^bb1(%arg1: i1):
  "t.op"(%arg0, %arg1) : (i32, i1) -> ()
}) : () -> ()

module {  // prints:
  smt.reset  // prints: smt.reset
}  // prints:

module attributes {tag} {
}

module {
  module {
  }
}

module {
  "t.branch"() [^bb0] : () -> ()  // error: use of undefined block '^bb0'
}

"t.branch"() [^bb0] : () -> ()  // error: an operation at the top level cannot have successors

"t.op"() ({ ^a: "t.branch"() [^a] : () -> () "t.op"() : () -> () }) : () -> ()  // error: 't.branch' op has successors, so it must end its block

"t.op"() ({ ^a: ^a: }) : () -> ()  // error: redefinition of block '^a'

"builtin.module"() ({}) : () -> ()  // error: 'builtin.module' op requires a region with one block

"t.op"() {a = 256 : i8} : () -> ()  // error at `256`: integer value out of range for type i8

"t.op"() {a = -129 : i8} : () -> ()  // error: integer value out of range for type i8

"t.op"() {a = 128 : si8} : () -> ()  // error: integer value out of range for type si8

"t.op"() {a = -1 : ui8} : () -> ()  // error: integer value out of range for type ui8

"t.op"() {a = 1.5} : () -> ()  // error: invalid integer literal

"t.op"() {a = 1 : none} : () -> ()  // error: invalid kind of type specified: expected builtin.integer, but found none

"t.op"() {a, "a"} : () -> ()  // error: duplicate attribute name "a"

"t.op"() {a = "\q"} : () -> ()  // error: unterminated string or invalid escape

"t.op"() {a = "open} : () -> ()  // error: unterminated string or invalid escape

"t.op"() : () -> i4000000000  // error: integer width is limited to 16777216 bits

"t.op"() : () -> !other.type  // error: unknown dialect 'other'

"t.op"() : () -> !builtin.type  // error: invalid dialect type

%r:4000000000 = "t.op"() : () -> i1  // error: operation has 1 results, but names are given to 4000000000

%r = "t.op"() : () -> i1
"t.op"(%r#4000000000) : (i1) -> ()  // error: '%r' has no result #4000000000

%r = "t.op"() : () -> i1  // note: defined here
"t.op"(%r) : (i2) -> ()  // error: value '%r' has type i1, but is used as i2

%r = "t.op"() : () -> i1  // note: defined here before
"t.op"() ({ ^a(%r: i1): }) : () -> ()  // error: redefinition of value '%r'

%a = smt.not %a  // error: use of undefined value '%a'

"t.op"() ({ ^a(%x: i1): }, { "t.op"(%x) : (i1) -> () }) : () -> ()  // error: use of undefined value '%x'

t.op  // error: 't.op' can only be written in the generic form
