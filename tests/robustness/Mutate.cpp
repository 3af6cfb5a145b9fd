// Feeds damaged samples to a reader and checks that each ends in one of two ways: IR that survives
// all three forms, or an error with a position.
//
//   mutate custom|generic|bytecode COUNT SEED

#include <algorithm>
#include <random>
#include <set>

#include "support/Support.h"

namespace {

// Passed to the reader, and compared in findFault with the file that each error names.
constexpr StringRef kFilename = "mutant";

/// Numbers at the edges of what is stored, and text that the samples lack.
constexpr StringRef kSpecialTokens[] = {"0",
                                        "-1",
                                        "127",
                                        "128",
                                        "2147483648",
                                        "4294967295",
                                        "4294967297",
                                        "16777216",
                                        "16777217",
                                        "9223372036854775807",
                                        "9223372036854775808",
                                        "18446744073709551616",
                                        "i0",
                                        "ui1",
                                        "\"\"",
                                        "\"\\\"",
                                        "\"0\"",
                                        "\"arg0\"",
                                        "\"value\"",
                                        "value",
                                        "count",
                                        "pred",
                                        "weight",
                                        "is_signed",
                                        "namePrefix",
                                        "//",
                                        "\n",
                                        "#",
                                        "^"};

// The starting material: each sample rendered in the chosen form and cut into tokens, plus one
// pool of tokens from all samples. Repeated tokens stay in the pool, so frequent ones are drawn
// more often.
struct Seeds {
  explicit Seeds(StringRef form) {
    TestContext context;
    context.allowUnregisteredOperations();
    std::string samples = readSourceFile("tests/samples.smt");
    std::set<StringRef> covered;
    for (StringRef sample : split(samples, "\n\n")) {
      OwningOpRef module = parseSource(sample, &context);
      if (!module) dorun::report_fatal_error("bad sample: " + context.takeErrors());
      (*module)->walk([&](Operation* op) { covered.insert(op->getName().getStringRef()); });
      add(form == "custom"    ? std::string(sample)
          : form == "generic" ? print(*module, {.generic = true})
                              : toBytecode(*module));
    }
    // A registered operation that no sample uses stops the run, so a new operation needs a sample
    // as well.
    for (OperationName name : context.getRegisteredOperations())
      if (!covered.contains(name.getStringRef()))
        dorun::report_fatal_error(dorun::toString("no sample has ", name));
    tokens.insert(tokens.end(), std::begin(kSpecialTokens), std::end(kSpecialTokens));
  }

  /// Cuts `input` into words, strings and single characters.
  void add(StringRef input) {
    // The tokens of an input keep its spaces, so joining them gives back the input: smt.push 1
    // becomes smt.push, a space and 1.
    auto& cut = inputs.emplace_back();
    // Takes uint8_t because isalnum is undefined for negative values, which bytes from 0x80 could
    // be as char.
    auto isWordChar = [](uint8_t c) {
      return std::isalnum(c) || StringRef("%^-_.").find(c) != StringRef::npos;
    };
    while (!input.empty()) {
      // An unclosed quote makes find return npos, and adding one wraps to 0. A character outside
      // words gives 0 too. The max below turns both into 1, so the loop always moves on.
      size_t size = input[0] == '"' ? input.find('"', 1) + 1
                                    : std::ranges::find_if_not(input, isWordChar) - input.begin();
      input.remove_prefix(cut.emplace_back(input.substr(0, std::max<size_t>(size, 1))).size());
      if (cut.back() != " ") tokens.push_back(cut.back());
    }
  }

  std::vector<std::vector<std::string>> inputs;  // As tokens.
  std::vector<std::string> tokens;
};

// Makes damaged inputs from the seeds. All choices come from one generator, so the same form and
// seed give the same sequence of inputs.
class Mutator {
 public:
  Mutator(StringRef form, uint64_t seed)
      : seeds_(form), random_(seed), isBinary_(form == "bytecode") {}

  std::string next() {
    std::vector<std::string> tokens = pick(seeds_.inputs);
    // Works on a copy of a seed, with at least one change and a further one each time with a
    // chance of one in three.
    do mutate(tokens, pick(tokens));
    while (below(3) == 0);
    std::string input;
    for (const std::string& token : tokens) input += token;
    // One input in fifty is cut at a random length. The + 1 allows the full length and avoids a
    // remainder by zero on an empty input.
    if (below(50) == 0) input.resize(below(input.size() + 1));
    return input;
  }

 private:
  // The bound must not be 0, so pick needs a list or string with at least one element.
  size_t below(size_t bound) { return random_() % bound; }
  // Returns a reference for the vectors and strings here, which lets mutate change a token or a
  // single byte in place.
  auto pick(auto& elements) -> decltype(elements[0]) {
    return elements[below(std::size(elements))];
  }

  /// A token that starts as `token` does, and so can often stand in its place.
  std::string pickSimilar(StringRef token) {
    // Digits count as one kind, and other text goes by its first character, so %p can be replaced
    // by %x and 127 by 0.
    auto kindOf = [](StringRef text) {
      return text.empty() ? 0 : std::isdigit(uint8_t(text[0])) ? '0' : text[0];
    };
    // A kind may have few members or none, as with an emptied token, so after 100 misses the next
    // token is taken whatever it is.
    for (int tries = 0;; ++tries)
      if (std::string& other = pick(seeds_.tokens); kindOf(other) == kindOf(token) || tries == 100)
        return other;
  }

  /// Up to a few dozen tokens in a row from any seed.
  std::string pickRun() {
    auto& source = pick(seeds_.inputs);
    std::string run;
    for (size_t at = below(source.size()), left = below(40); left-- && at < source.size(); ++at)
      run += source[at];
    return run;
  }

  // `token` must be an element of `tokens`, since most cases change it in place. The first three
  // cases alter one byte and keep the length. Text draws evenly from all ten, while bytecode uses
  // the first three in three draws out of four and all ten in the rest.
  void mutate(std::vector<std::string>& tokens, std::string& token) {
    // Bytecode has no tokens to speak of, and dies at once of a change in length.
    switch (isBinary_ && below(4) ? below(3) : below(10)) {
      case 0:
        if (!token.empty()) pick(token) ^= 1 << below(8);
        break;
      case 1:
        // Half of the new bytes are below 8, and the others can be anything.
        if (!token.empty()) pick(token) = below(2) ? below(256) : below(8);
        break;
      case 2:
        if (!token.empty()) pick(token) += below(2) ? 1 : -1;
        break;
      case 3:
        token.clear();
        break;
      case 4:
        token += pick(seeds_.tokens);
        break;
      case 5:
        token += pickRun();
        break;
      case 6:
        token.swap(pick(tokens));
        break;
      case 7:
        token = pick(kSpecialTokens);
        break;
      case 8:
        // The copy is needed because `token` lies in the list being changed. A reference to it
        // would take on the new value in the middle of the pass, and later matches would be
        // missed.
        std::ranges::replace(tokens, std::string(token), pickSimilar(token));
        break;
      default:
        token = pickSimilar(token);
    }
  }

  Seeds seeds_;
  std::mt19937_64 random_;
  bool isBinary_;
};

/// Empty if the outcome is one of the two allowed.
std::string findFault(const OwningOpRef<ModuleOp>& module, const TestContext& context,
                      bool isBinary) {
  if (module)
    return context.errors.empty() ? findRoundTripFault(*module) : "accepted after an error";
  if (context.errors.empty()) return "failed silently";
  for (const Diagnostic& error : context.errors)
    if (error.location.getFilename() != kFilename || (error.location.getLine() == 0) != isBinary)
      return dorun::toString("an error has no position: ", error);
  return "";
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 at the first faulty input and 0 when all inputs
// pass.
int main(int argc, char** argv) {
  if (argc != 4) return std::fputs("usage: mutate custom|generic|bytecode COUNT SEED\n", stderr), 2;
  bool isBinary = argv[1] == StringRef("bytecode");
  size_t count = std::stoull(argv[2]), accepted = 0;
  Mutator mutator(argv[1], std::stoull(argv[3]));
  std::unique_ptr<TestContext> context;
  dorun::raw_file_ostream out(stdout);

  for (size_t i = 0; i < count; ++i) {
    // A context is shared by 1000 inputs, so later ones meet what earlier ones left in it, but
    // this does not pile up over the whole run.
    if (i % 1000 == 0) context = std::make_unique<TestContext>();
    // Every eighth input, starting with the first, is read with unregistered operations refused.
    context->allowUnregisteredOperations(i % 8 != 0);
    std::string text = mutator.next();
    std::vector<char> exact(text.begin(),
                            text.end());  // So that a sanitizer sees a read past the end.
    // Both readers have the same signature, so either can be chosen here. The module is declared
    // inside the loop and is gone before its context is replaced.
    OwningOpRef module = (isBinary ? readBytecode : parseSource)({exact.data(), exact.size()},
                                                                 context.get(), kFilename);
    // Printing the input as a string attribute quotes it, which keeps bytecode and line breaks
    // readable in the report.
    if (std::string fault = findFault(module, *context, isBinary); !fault.empty()) {
      out << "input " << i << ": " << StringAttr::get(context.get(), text) << '\n'
          << fault << '\n'
          << context->takeErrors() << '\n';
      return 1;
    }
    accepted += bool(module);
    // Errors left here would be blamed on the next input.
    context->errors.clear();
  }
  out << argv[1] << ": " << count << " inputs, " << accepted << " accepted\n";
}
