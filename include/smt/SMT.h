#pragma once

// All that a client of the smt dialect needs.

#include "orvex/bytecode/Bytecode.h"
#include "orvex/ir/Builders.h"
#include "orvex/ir/Context.h"
#include "orvex/ir/Verifier.h"
#include "orvex/text/Parser.h"
#include "orvex/text/Printer.h"
#include "smt/ArrayOps.h"
#include "smt/BitVectorArithmeticOps.h"
#include "smt/BitVectorOps.h"
#include "smt/CommandOps.h"
#include "smt/IntegerOps.h"
#include "smt/LogicOps.h"
#include "smt/QuantifierOps.h"
#include "smt/SMTDialect.h"
#include "smt/SolverOps.h"
#include "smt/SymbolOps.h"
