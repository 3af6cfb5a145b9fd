// A small host: reads a problem as text or bytecode, verifies it and writes it out again.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "smt/SMT.h"

using namespace orvex;

namespace {

constexpr const char* kUsage =
    R"(usage: smt-roundtrip FILE [--verify-only | --generic | --bytecode] [-o OUT]

Reads FILE (text or bytecode; - is standard input), verifies it and prints it as text.
  --verify-only  print nothing
  --generic      print the generic form
  --bytecode     write bytecode
  -o OUT         write to OUT, which is not touched unless the input is good
Exits with 0 on success, 1 for bad input or a failed read or write, 2 for bad usage.
)";

// The members point into `argv`. An empty `mode` means output as text.
struct Options {
  const char* input = nullptr;
  const char* output = nullptr;
  StringRef mode;
};

std::optional<Options> parseOptions(ArrayRef<char*> args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    StringRef arg = args[i];
    // A second mode fails this test and matches no later branch, so `--generic --bytecode` is bad
    // usage.
    if ((arg == "--verify-only" || arg == "--generic" || arg == "--bytecode") &&
        options.mode.empty()) {
      options.mode = arg;
    } else if (arg == "-o" && i + 1 < args.size() && !options.output) {
      // Takes the next argument whatever it looks like, so a name after `-o` may start with a
      // dash.
      options.output = args[++i];
    } else if ((arg == "-" || !arg.starts_with('-')) && !options.input) {
      options.input = args[i];
    } else {
      return std::nullopt;
    }
  }
  return options.input ? std::optional(options) : std::nullopt;
}

// Call it right after the failed operation, before anything else can change `errno`.
LogicalResult emitFileError(const char* action, const char* name) {
  std::fprintf(stderr, "%s: error: cannot %s: %s\n", name, action, std::strerror(errno));
  return failure();
}

/// Standard input if `path` is null.
LogicalResult readFile(const char* path, SmallVectorImpl<char>& bytes) {
  std::FILE* file = path ? std::fopen(path, "rb") : stdin;
  if (!file) return emitFileError("open", path);
  std::error_code noSize;
  // The size is only a hint that saves regrowth. For standard input the empty path yields an
  // error, and nothing is reserved.
  if (size_t size = std::filesystem::file_size(path ? path : "", noSize); !noSize)
    bytes.reserve(size);
  char chunk[1 << 16];
  while (size_t size = std::fread(chunk, 1, sizeof chunk, file))
    bytes.append(StringRef(chunk, size));
  // `fread` returns 0 both at the end and on an error, so `ferror` must tell them apart, and it
  // must do so while the file is open.
  LogicalResult result =
      std::ferror(file) ? emitFileError("read", path ? path : "<stdin>") : success();
  std::fclose(file);
  return result;
}

/// The bytes of a regular file, mapped rather than copied: a copy costs a twentieth of reading a
/// large problem. Null if the file cannot be mapped, as standard input (a null `path`) cannot.
struct MappedFile {
  explicit MappedFile(const char* path) {
    int file = path ? open(path, O_RDONLY) : -1;
    struct stat status;
    if (file < 0) return;
    // `mmap` refuses a length of zero, so an empty file is left to `readFile`, as are pipes and
    // devices.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
      void* start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
      if (start != MAP_FAILED) bytes = {static_cast<const char*>(start), size_t(status.st_size)};
    }
    // The mapping stays valid without the descriptor.
    close(file);
  }
  ~MappedFile() {
    if (bytes.data()) munmap(const_cast<char*>(bytes.data()), bytes.size());
  }

  StringRef bytes;
};

OwningOpRef<ModuleOp> readModule(const char* path, OrvexContext* context) {
  bool isStdin = StringRef(path) == "-";
  MappedFile mapped(isStdin ? nullptr : path);
  StringRef bytes = mapped.bytes;
  SmallVector<char> buffer;
  // Tests the pointer, not the size: it is null whenever nothing was mapped. A file that could not
  // be opened gets here too, and `readFile` then reports the error.
  if (!bytes.data()) {
    if (failed(readFile(isStdin ? nullptr : path, buffer))) return {};
    bytes = {buffer.data(), buffer.size()};
  }
  // The content decides the format, not the file name.
  return (isBytecode(bytes) ? readBytecode : parseSource)(bytes, context,
                                                          isStdin ? "<stdin>" : path);
}

LogicalResult writeModule(ModuleOp module, const Options& options) {
  bool isStdout = !options.output || StringRef(options.output) == "-";
  // Opening truncates an old file, so this must wait until `main` holds a module that was read
  // without error.
  std::FILE* file = isStdout ? stdout : std::fopen(options.output, "wb");
  if (!file) return emitFileError("open", options.output);
  // Outlives the block below, which destroys the stream before its file is closed.
  bool written;
  {
    dorun::raw_file_ostream os(file);
    if (options.mode != "--bytecode") {
      printOperation(module, os, {.generic = options.mode == "--generic", .assumeVerified = true});
    } else if (failed(writeBytecode(module, os))) {
      return failure();
    }
    written = succeeded(os.flush());
  }
  // `fclose` comes first so that the file is closed even after a failed flush. It can itself fail
  // while writing out the last buffered bytes, which counts as a failed write.
  if (std::fclose(file) == 0 && written) return success();
  return emitFileError("write", isStdout ? "<stdout>" : options.output);
}

}  // namespace

int main(int argc, char** argv) {
  ArrayRef<char*> args(argv + 1, argc - 1);
  // Looked for before parsing, so that help is printed even beside arguments that are bad usage.
  for (StringRef arg : args)
    if (arg == "--help" || arg == "-h") return std::fputs(kUsage, stdout) < 0;
  std::optional<Options> options = parseOptions(args);
  if (!options) return std::fputs(kUsage, stderr), 2;

  // Must outlive `module`, and so is declared first.
  OrvexContext context;
  context.getOrLoadDialect<smt::SMTDialect>();
  OwningOpRef<ModuleOp> module = readModule(options->input, &context);
  if (!module) return 1;
  // True becomes exit code 1. With `--verify-only` the left side is false, so nothing is written
  // and the code is 0.
  return options->mode != "--verify-only" && failed(writeModule(*module, *options));
}
