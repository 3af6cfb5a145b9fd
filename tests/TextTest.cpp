// Runs the files in tests/text. Blank lines separate the cases of a file; the first paragraph is
// put in front of each. A case must print as it is written, and survive all three forms, unless a
// comment on a line says otherwise:
//
//   // prints: TEXT              the line prints as TEXT; with no TEXT, not at all
//   // error: MESSAGE            the line is rejected with this whole message
//   // error at `START`: MESSAGE likewise, where the text goes on with START
//   // note: MESSAGE             a note on the error points to this line
//
// "// allow unregistered" in the first paragraph allows unregistered operations.

#include <filesystem>

#include "support/Fixture.h"

namespace {

StringRef trimRight(StringRef text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

/// What the comments of a case ask for.
struct Expectation {
  explicit Expectation(StringRef source) {
    for (StringRef line : split(source, "\n")) {
      lines.push_back(line);
      if (line.empty() || line.starts_with("//")) continue;
      std::vector<StringRef> pieces = split(line, "  // ");
      std::string printed = dorun::toString(pieces[0], '\n');
      for (StringRef comment : std::span(pieces).subspan(1)) {
        if (!comment.starts_with("prints:")) {
          diagnostics.push_back(dorun::toString(lines.size(), ' ', comment));
        } else {
          printed = comment == "prints:" ? "" : dorun::toString(comment.substr(8), '\n');
        }
      }
      text += printed;
    }
  }

  /// `diagnostic` as a comment would state it.
  std::string describe(StringRef kind, const Diagnostic& diagnostic) const {
    unsigned number = diagnostic.location.getLine();
    StringRef line = lines.at(number - 1), rest = line.substr(diagnostic.location.getColumn() - 1);
    std::string place;
    for (StringRef quoted : split(line, "// error at `"))
      if (StringRef start = quoted.substr(0, quoted.find("`: "));
          quoted != start && rest.starts_with(start) &&
          quoted.substr(start.size() + 3).starts_with(trimRight(diagnostic.message)))
        place = dorun::toString(" at `", start, '`');
    return dorun::toString(number, ' ', kind, place, ": ", trimRight(diagnostic.message));
  }

  std::vector<StringRef> lines;
  std::vector<std::string> diagnostics;
  std::string text;
};

std::string withoutTrailingBlanks(StringRef text) {
  std::string trimmed;
  for (StringRef line : split(text, "\n"))
    if (!line.empty()) trimmed += dorun::toString(trimRight(line), '\n');
  return trimmed;
}

void runCase(const std::string& source) {
  SCOPED_TRACE(source);
  TestContext context;
  context.allowUnregisteredOperations(source.find("// allow unregistered") != std::string::npos);
  OwningOpRef module = parseSource(source, &context);

  Expectation expected(source);
  std::vector<std::string> reported;
  for (const Diagnostic& error : context.errors) {
    reported.push_back(expected.describe("error", error));
    for (const Diagnostic& note : error.notes) reported.push_back(expected.describe("note", note));
  }
  EXPECT_THAT(reported, testing::UnorderedElementsAreArray(expected.diagnostics));
  ASSERT_EQ(bool(module), reported.empty());
  if (!module) return;
  EXPECT_EQ(withoutTrailingBlanks(print(*module)), expected.text);
  EXPECT_EQ(findRoundTripFault(*module), "");
}

std::vector<std::string> listCaseFiles() {
  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(getSourcePath("tests/text")))
    names.push_back(entry.path().stem());
  return names;
}

using Text = testing::TestWithParam<std::string>;

TEST_P(Text, Cases) {
  std::string file = readSourceFile("tests/text/" + GetParam() + ".smt");
  std::vector<StringRef> paragraphs = split(file, "\n\n");
  ASSERT_GT(paragraphs.size(), 1u);
  for (StringRef paragraph : std::span(paragraphs).subspan(1))
    runCase(dorun::toString(paragraphs[0], '\n', paragraph));
}

INSTANTIATE_TEST_SUITE_P(, Text, testing::ValuesIn(listCaseFiles()),
                         [](auto& file) { return file.param; });

}  // namespace
