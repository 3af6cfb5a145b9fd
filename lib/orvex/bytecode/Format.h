#pragma once

// What the reader and the writer agree on; docs/formats.md gives the whole layout.

#include <cstdint>

#include "orvex/ir/Support.h"

namespace orvex::bytecode {

constexpr StringRef kMagic = "\x89OVX";
constexpr uint64_t kVersion = 1;

// The flags for the optional sections of an operation, in the order of the sections.
constexpr uint64_t kOwnProperties = 1;       // As the operation's `BytecodeOpInterface` wrote them.
constexpr uint64_t kPropertyDictionary = 2;  // Of an operation without that interface.
constexpr uint64_t kAttributes = 4;
constexpr uint64_t kSuccessors = 8;
constexpr uint64_t kRegions = 16;
constexpr uint64_t kAllSections = 31;

/// Folds a difference of lines into a number that is small if the difference is, and back.
constexpr uint32_t foldSign(uint32_t delta) { return delta << 1 ^ -(delta >> 31); }
constexpr uint32_t unfoldSign(uint32_t number) { return number >> 1 ^ -(number & 1); }

}  // namespace orvex::bytecode
