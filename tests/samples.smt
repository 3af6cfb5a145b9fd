// All 54 operations. Each paragraph stands alone, as a seed for the mutation driver.
%r:2 = smt.solver() {tag = [1, "a\0A", {b = -3 : si8, c}]} : () -> (i1, i32) {
  smt.set_logic "QF_BV"
  smt.push 1
  %true = smt.constant true
  smt.assert %true
  smt.pop 1
  smt.reset
  %0:2 = smt.check sat {
    %1:2 = "t.op"() <{p = 1}> : () -> (i1, i32)
    smt.yield %1#0, %1#1 : i1, i32
  } unknown {
    %a, %b = "t.op"() : () -> (i1, i32)
    smt.yield %a, %b : i1, i32
  } unsat {
    %1:2 = "t.op"() : () -> (i1, i32)
    smt.yield %1#0, %1#1 : i1, i32
  } -> i1, i32
  smt.yield %0#0, %0#1 : i1, i32
}

%p = smt.declare_fun "p" : !smt.bool
%q = smt.constant false
%0 = smt.not %p
%1 = smt.and %p, %q, %0
%2 = smt.or
%3 = smt.xor %1, %2 {tag}
%4 = smt.implies %3, %p
%5 = smt.eq %4, %p : !smt.bool
%6 = smt.distinct %5, %p, %q : !smt.bool
%7 = smt.ite %6, %p, %q : !smt.bool

%f = smt.declare_fun "f" : !smt.func<(!smt.sort<"s"[!smt.int]>) !smt.bool>
%0 = smt.forall ["x"] weight 2 attributes {tag} {
^bb0(%x: !smt.sort<"s"[!smt.int]>):
  %1 = smt.exists no_pattern {
  ^bb0(%y: !smt.bool):
    smt.yield %y : !smt.bool
  }
  smt.yield %1 : !smt.bool
} patterns {
^bb0(%x: !smt.sort<"s"[!smt.int]>):
  %1 = smt.apply_func %f(%x) : !smt.func<(!smt.sort<"s"[!smt.int]>) !smt.bool>
  smt.yield %1 : !smt.bool
}

%a = smt.bv.constant #smt.bv<5> : !smt.bv<8>
%0 = smt.bv.neg %a : !smt.bv<8>
%1 = smt.bv.not %0 : !smt.bv<8>
%2 = smt.bv.add %a, %1 : !smt.bv<8>
%3 = smt.bv.mul %a, %2 : !smt.bv<8>
%4 = smt.bv.udiv %a, %3 : !smt.bv<8>
%5 = smt.bv.sdiv %a, %4 : !smt.bv<8>
%6 = smt.bv.urem %a, %5 : !smt.bv<8>
%7 = smt.bv.srem %a, %6 : !smt.bv<8>
%8 = smt.bv.smod %a, %7 : !smt.bv<8>

%a = smt.bv.constant #smt.bv<-123456789012345678901> : !smt.bv<70>
%0 = smt.bv.shl %a, %a : !smt.bv<70>
%1 = smt.bv.lshr %a, %0 : !smt.bv<70>
%2 = smt.bv.ashr %a, %1 : !smt.bv<70>
%3 = smt.bv.and %a, %2 : !smt.bv<70>
%4 = smt.bv.or %a, %3 : !smt.bv<70>
%5 = smt.bv.xor %a, %4 : !smt.bv<70>
%6 = smt.bv.cmp ult %a, %5 : !smt.bv<70>
%7 = smt.bv.concat %a, %5 : !smt.bv<70>, !smt.bv<70>
%8 = smt.bv.extract %a from 4 : (!smt.bv<70>) -> !smt.bv<8>
%9 = smt.bv.repeat 3 times %a : !smt.bv<70>

%i = smt.int.constant -42
%0 = smt.int.add %i, %i, %i
%1 = smt.int.mul %0
%2 = smt.int.sub %1, %i
%3 = smt.int.div %2, %i
%4 = smt.int.mod %3, %i
%5 = smt.int.abs %4
%6 = smt.int.cmp "ge" %5, %i
%7 = smt.int2bv %i : !smt.bv<4>
%8 = smt.bv2int %7 signed : !smt.bv<4>

%i = smt.int.constant 0x10
%0 = smt.array.broadcast %i : !smt.array<[!smt.int -> !smt.int]>
%1 = smt.array.select %0[%i] : !smt.array<[!smt.int -> !smt.int]>
%2 = smt.array.store %0[%i], %1 : !smt.array<[!smt.int -> !smt.int]>

module attributes {tag = unit} {
  %0 = "t.op"() ({
  ^bb0(%a: token):
    "t.branch"(%a) [^bb1, ^bb0] : (token) -> ()
  ^bb1(%b: (none) -> ui1):
    module {}
  }) : () -> i32
  smt.solver(%0) : (i32) -> () {
  ^bb0(%a: i32):
  }
}
