#pragma once

// The support library's vocabulary, usable without its namespace, and the classes that the headers
// of the IR name before they are defined.

#include <optional>

#include "dorun/APInt.h"
#include "dorun/ArrayRef.h"
#include "dorun/Callable.h"
#include "dorun/Casting.h"
#include "dorun/Hashing.h"
#include "dorun/LogicalResult.h"
#include "dorun/SmallVector.h"
#include "dorun/Streams.h"
#include "dorun/StringRef.h"

namespace orvex {

using dorun::APInt, dorun::APSInt;
using dorun::ArrayRef, dorun::MutableArrayRef, dorun::SmallVector, dorun::SmallVectorImpl;
using dorun::cast, dorun::dyn_cast, dorun::isa;
using dorun::failed, dorun::failure, dorun::succeeded, dorun::success;
using dorun::function_ref, dorun::unique_function;
using dorun::hash_code;
using dorun::LogicalResult, dorun::ParseResult;
using dorun::raw_ostream, dorun::StringRef, dorun::Twine;

class AsmParser;
class AsmPrinter;
class Attribute;
class Block;
class Dialect;
class DialectBytecodeReader;
class DialectBytecodeWriter;
class InFlightDiagnostic;
class OpAsmParser;
class OpAsmPrinter;
class OpBuilder;
class Operation;
class OperationName;
class OrvexContext;
class Region;
class Type;
struct OperationState;

/// What a dialect's hooks for types and attributes are given.
using DialectAsmParser = AsmParser;
using DialectAsmPrinter = AsmPrinter;

/// Starts an error at a place that the caller chooses.
using EmitErrorFn = function_ref<InFlightDiagnostic()>;

}  // namespace orvex
