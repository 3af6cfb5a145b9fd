// The six types.

%0 = smt.declare_fun : !smt.bv<9223372036854775807>
%1 = smt.declare_fun : !smt.array<[!smt.func<() !smt.bool> -> !smt.array<[!smt.int -> !smt.bv<1>]>]>
%2 = smt.declare_fun : !smt.sort<"">
%3 = smt.declare_fun : !smt.sort<"a>b"[!smt.bool, !smt.sort<"<">]>

%0 = smt.declare_fun : !smt.func < (!smt.int,!smt.bool)!smt.int >  // prints: %0 = smt.declare_fun : !smt.func<(!smt.int, !smt.bool) !smt.int>

smt.declare_fun : !smt.Bool  // error at `Bool`: unknown  type `Bool` in dialect `smt`

smt.declare_fun : !smt.<4>  // error: invalid dialect type

smt.declare_fun : !smt. bool  // error: expected a keyword after '.'

smt.declare_fun : !smt.bool
smt.declare_fun : !smt.bool <x>  // error at `<x>`: unexpected text after the type

smt.declare_fun : !smt.bv<0>  // error at `<0>`: bit-vector must have at least a width of one

smt.declare_fun : !smt.bv<-3>  // error: bit-vector must have at least a width of one

smt.declare_fun : !smt.bv<w>  // error: expected integer value  // error: failed to parse BitVectorType parameter 'width' which is to be a `int64_t`

smt.declare_fun : !smt.bv<9223372036854775808>  // error: integer value too large  // error: failed to parse BitVectorType parameter 'width' which is to be a `int64_t`

smt.declare_fun : !smt.array<[i1 -> i1]>  // error at `<[`: domain must be any SMT value type

smt.declare_fun : !smt.array<[!smt.int -> i1]>  // error: range must be any SMT value type

smt.declare_fun : !smt.array<[ -> i1]>  // error: expected a type  // error: failed to parse ArrayType parameter 'domainType' which is to be a `orvex::Type`

smt.declare_fun : !smt.array<[!smt.int -> ]>  // error: expected a type  // error: failed to parse ArrayType parameter 'rangeType' which is to be a `orvex::Type`

smt.declare_fun : !smt.func<() -> !smt.int>  // error: expected a type  // error: failed to parse SMTFuncType parameter 'rangeType' which is to be a `orvex::Type`

smt.declare_fun : !smt.func<(!smt.int, !smt.func<() !smt.int>) i1>  // error: domain types must be any non-function SMT type

smt.declare_fun : !smt.func<() !smt.func<() !smt.int>>  // error: range type must be any non-function SMT type

smt.declare_fun : !smt.sort<3>  // error at `3`: invalid kind of attribute specified  // error: failed to parse SortType parameter 'identifier' which is to be a `orvex::StringAttr`

smt.declare_fun : !smt.sort<"s"[]>  // error: expected a type  // error: failed to parse SortType parameter 'sortParams' which is to be a `::dorun::ArrayRef<orvex::Type>`

smt.declare_fun : !smt.sort<"s"[!smt.func<() !smt.int>]>  // error: sort parameter types must be any non-function SMT type
