#!/usr/bin/env python3
"""Races smt-roundtrip against the SMT-LIB front ends of z3 and cvc5 on one problem.

    race.py [HOST] [--terms N] [--seed S] [--keep DIR]

The same random bit-vector, integer and array problem is written as dialect text and as
SMT-LIB. Each contestant only reads and type-checks it; nobody solves. Times are whole-process
CPU seconds, best of three interleaved runs. Without HOST only the solvers are timed.
`scripts/benchmark race` builds the host and runs this with it.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

BV, INT = "!smt.bv<32>", "!smt.int"
ARRAY = f"!smt.array<[{BV} -> {BV}]>"
SORTS = {BV: "(_ BitVec 32)", INT: "Int", ARRAY: "(Array (_ BitVec 32) (_ BitVec 32))"}
BV_OPS = "add mul udiv urem shl lshr ashr and or xor".split()
SYMBOLS_PER_SORT = 500


class Problem:
    """Builds both texts together. A term is a pair (value name, SMT-LIB expression)."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.ops, self.commands, self.symbols = [], [], {}
        for sort in SORTS:
            self.symbols[sort] = [self.declare(sort) for _ in range(SYMBOLS_PER_SORT)]

    def emit(self, op, expression):
        name = f"%v{len(self.ops)}"
        self.ops.append(f"  {name} = smt.{op}")
        return name, expression

    def declare(self, sort):
        symbol = f"x{len(self.ops)}"
        self.commands.append(f"(declare-fun {symbol} () {SORTS[sort]})")
        return self.emit(f'declare_fun "{symbol}" : {sort}', symbol)

    def bit_vector(self, depth):
        roll = self.random.random()
        if depth == 0:
            if roll < 0.8:
                return self.random.choice(self.symbols[BV])
            value = self.random.getrandbits(31)
            return self.emit(f"bv.constant #smt.bv<{value}> : {BV}", f"#x{value:08x}")
        a, x = self.bit_vector(depth - 1)
        if roll < 0.1:
            array, m = self.random.choice(self.symbols[ARRAY])
            return self.emit(f"array.select {array}[{a}] : {ARRAY}", f"(select {m} {x})")
        b, y = self.bit_vector(depth - 1)
        op = self.random.choice(BV_OPS)
        return self.emit(f"bv.{op} {a}, {b} : {BV}", f"(bv{op} {x} {y})")

    def integer(self, depth):
        if depth == 0:
            return self.random.choice(self.symbols[INT])
        (a, x), (b, y) = self.integer(depth - 1), self.integer(depth - 1)
        op, function = self.random.choice([("add", "+"), ("sub", "-"), ("mul", "*")])
        return self.emit(f"int.{op} {a}, {b}", f"({function} {x} {y})")

    def formula(self, depth):
        if depth:
            (a, x), (b, y) = self.formula(depth - 1), self.formula(depth - 1)
            op = self.random.choice(["and", "or", "xor"])
            return self.emit(f"{op} {a}, {b}", f"({op} {x} {y})")
        if self.random.random() < 0.25:
            (a, x), (b, y) = self.integer(2), self.integer(2)
            return self.emit(f"int.cmp le {a}, {b}", f"(<= {x} {y})")
        (a, x), (b, y) = self.bit_vector(3), self.bit_vector(3)
        return self.emit(f"bv.cmp ult {a}, {b} : {BV}", f"(bvult {x} {y})")

    def write(self, terms, ir, smt2):
        while len(self.ops) < terms:
            name, expression = self.formula(2)
            self.ops.append(f"  smt.assert {name}")
            self.commands.append(f"(assert {expression})")
        ir.write_text("\n".join(["smt.solver() : () -> () {", *self.ops, "}\n"]))
        smt2.write_text("\n".join(["(set-logic ALL)", *self.commands, ""]))


def run(command):
    """Returns (CPU seconds, peak MiB) of a command that must succeed."""
    # Through time(1): a direct child would inherit this process's peak memory.
    with tempfile.NamedTemporaryFile("r") as report:
        timed = ["/usr/bin/time", "-f", "%M", "-o", report.name, *map(str, command)]
        child = subprocess.Popen(timed, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        if status:
            sys.exit(f"failed: {' '.join(map(str, command))}")
        return usage.ru_utime + usage.ru_stime, int(report.read()) / 1024


def race(host, terms, seed, folder):
    """Returns {contestant: (CPU seconds, peak MiB)}."""
    ir, smt2, bytecode = (Path(folder, f"problem.{end}") for end in ("ir", "smt2", "bc"))
    Problem(seed).write(terms, ir, smt2)
    entries = {"z3": ["z3", smt2], "cvc5": ["cvc5", "--parse-only", smt2]}
    entries = {name: command for name, command in entries.items() if shutil.which(name)}
    if host:
        run([host, ir, "--bytecode", "-o", bytecode])
        entries["read text"] = [host, ir, "--verify-only"]
        entries["read bytecode"] = [host, bytecode, "--verify-only"]
        entries["text to text"] = [host, ir]
    rounds = [{name: run(command) for name, command in entries.items()} for _ in range(3)]
    return {name: min(one[name] for one in rounds) for name in entries}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("host", nargs="?")
    parser.add_argument("--terms", type=int, default=1_000_000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="write the problem files into this existing folder")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        results = race(options.host, options.terms, options.seed, options.keep or scratch)
    if "z3" not in results:
        sys.exit("z3 is the yardstick: apt-get install z3 cvc5")
    fastest = min(results[name][0] for name in ("z3", "cvc5") if name in results)
    for name, (seconds, mib) in results.items():
        # cvc5 drops each assertion once parsed, so only z3's memory is comparable.
        print(f"{name:14} {seconds:7.3f} s {mib:7.0f} MiB  {fastest / seconds:5.2f}x the faster "
              f"solver's speed, {mib / results['z3'][1]:4.2f}x z3's memory")


if __name__ == "__main__":
    main()
