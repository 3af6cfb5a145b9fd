// Time and heap bytes for each operation, in every direction, from ten thousand to a million.

#include <benchmark/benchmark.h>

#include <random>
#ifdef ORVEX_BENCHMARK_Z3
#include <z3.h>
#endif

#include "HeapMeter.h"
#include "smt/SMT.h"

using namespace orvex;
using namespace orvex::smt;

namespace {

/// `count` terms, each over the last one and another recent one; the first is `first`.
template <class Term>
void buildTerms(size_t count, Term first, auto makeTerm) {
  // Slots that the loop has not reached yet still hold `first`, so a random pick is a valid term
  // from the start.
  std::vector<Term> recent(64, first);
  // The fixed seed makes every run pick the same operands, so that timings of different runs
  // compare equal work.
  std::mt19937 random(1);
  // `first` counts as term 0. At i = 65 the last term lies in slot 0, and the new one replaces
  // term 1 in slot 1; a pick may still read the old term there, since the call comes before the
  // assignment.
  for (size_t i = 1; i < count; ++i)
    recent[i % 64] = makeTerm(i, recent[(i - 1) % 64], recent[random() % 64]);
}

/// A module of bit-vector terms.
struct Problem {
  Problem() { context.getOrLoadDialect<SMTDialect>(); }

  /// `makeTerm(b, i, last, recent)` makes the term number `i`.
  void build(size_t count, auto makeTerm) {
    ImplicitLocOpBuilder b(Location::getUnknown(&context), &context);
    module = ModuleOp::create(b.getLoc());
    b.setInsertionPointToEnd(module->getBody());
    buildTerms(count, Value(DeclareFunOp::create(b, b.getType<BitVectorType>(32))),
               [&](size_t i, Value last, Value recent) { return makeTerm(b, i, last, recent); });
  }

  void buildMixed(size_t count) {
    build(count, [](ImplicitLocOpBuilder& b, size_t i, Value last, Value recent) -> Value {
      // Of eight numbers in a row, 0 gives a constant, 1 a negation, 3, 5 and 7 a product, and 2,
      // 4 and 6 a sum.
      if (i % 8 == 0) return BVConstantOp::create(b, i, 32);
      if (i % 8 == 1) return BVNotOp::create(b, recent);
      // The two operations have different types, so one is converted to `Value` to give the
      // conditional a common type.
      return i % 2 ? Value(BVMulOp::create(b, last, recent)) : BVAddOp::create(b, last, recent);
    });
  }

  // Declared before `module` so that it is destroyed after it: the operations refer to their
  // context.
  OrvexContext context;
  OwningOpRef<ModuleOp> module;
};

void writeText(ModuleOp module, raw_ostream& os) {
  printOperation(module, os, {.assumeVerified = true});
}
void writeBytes(ModuleOp module, raw_ostream& os) { (void)writeBytecode(module, os); }

/// Runs `step`, then `cleanUp` off the clock, and reports the cost of `step` for each operation.
void measure(benchmark::State& state, auto step, auto cleanUp) {
  size_t bytes = 0;
  for (auto _ : state) {
    // Read anew in each round, so that what `cleanUp` allocates is not counted. Frees are not
    // subtracted: the result is all bytes handed out, not the peak.
    size_t before = getAllocatedBytes();
    step();
    bytes += getAllocatedBytes() - before;
    state.PauseTiming();
    cleanUp();
    state.ResumeTiming();
  }
  using benchmark::Counter;
  // The inverted rate is time / (operations * iterations): 10 rounds of 10'000 operations in 0.1 s
  // give 1 µs.
  state.counters["time/op"] =
      Counter(state.range(), Counter::kIsIterationInvariantRate | Counter::kInvert);
  state.counters["bytes/op"] = Counter(double(bytes) / state.range(), Counter::kAvgIterations);
}

void build(benchmark::State& state) {
  Problem problem;
  auto add = [](ImplicitLocOpBuilder& b, size_t, Value last, Value recent) -> Value {
    return BVAddOp::create(b, last, recent);
  };
  // Only the module is dropped between rounds; the context stays, with whatever it has loaded.
  measure(
      state, [&] { problem.build(state.range(), add); }, [&] { problem.module = {}; });
}

void verifyModule(benchmark::State& state) {
  Problem problem;
  problem.buildMixed(state.range());
  measure(
      state,
      [&] {
        if (failed(verify(*problem.module))) std::abort();
      },
      [] {});
}

void write(benchmark::State& state, decltype(writeText) writeModule) {
  Problem problem;
  problem.buildMixed(state.range());
  // Declared before `os`, so the file is closed only after the stream over it is gone.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> sink(std::fopen("/dev/null", "w"), std::fclose);
  dorun::raw_file_ostream os(sink.get());
  measure(
      state, [&] { writeModule(*problem.module, os); }, [] {});
}

void read(benchmark::State& state, decltype(writeText) writeModule,
          decltype(parseSource) readModule) {
  std::string input;
  dorun::raw_string_ostream os(input);
  // Optional, so that `emplace` can destroy the module with its context and set up a fresh pair in
  // place.
  std::optional<Problem> problem(std::in_place);
  problem->buildMixed(state.range());
  writeModule(*problem->module, os);
  // The problem that produced `input` goes away here, so even the first round reads into a new
  // context.
  problem.emplace();
  measure(
      state,
      [&] {
        if (!(problem->module = readModule(input, &problem->context, "input"))) std::abort();
      },
      [&] { problem.emplace(); });
}

void allSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(build)->Apply(allSizes);
#ifdef ORVEX_BENCHMARK_Z3
/// The terms of `build` made through z3's C API, each round in a new context.
void buildInZ3(benchmark::State& state) {
  Z3_context z3 = nullptr;
  auto renew = [&] {
    if (z3) Z3_del_context(z3);
    Z3_config config = Z3_mk_config();
    z3 = Z3_mk_context(config);
    Z3_del_config(config);
  };
  renew();
  // Takes `z3` by reference because `renew` replaces the handle between rounds.
  auto add = [&](size_t, Z3_ast last, Z3_ast recent) { return Z3_mk_bvadd(z3, last, recent); };
  measure(
      state,
      [&] { buildTerms(state.range(), Z3_mk_fresh_const(z3, "x", Z3_mk_bv_sort(z3, 32)), add); },
      renew);
  state.counters.erase("bytes/op");  // z3 has an allocator of its own.
  // `renew` also runs after the last round, so one context is always left to delete.
  Z3_del_context(z3);
}
BENCHMARK(buildInZ3)->Name("build/z3")->Apply(allSizes);
#endif
BENCHMARK(verifyModule)->Name("verify")->Apply(allSizes);
BENCHMARK_CAPTURE(write, text, writeText)->Apply(allSizes);
BENCHMARK_CAPTURE(write, bytecode, writeBytes)->Apply(allSizes);
BENCHMARK_CAPTURE(read, text, writeText, parseSource)->Apply(allSizes);
BENCHMARK_CAPTURE(read, bytecode, writeBytes, readBytecode)->Apply(allSizes);

}  // namespace
