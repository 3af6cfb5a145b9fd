/*
 * Keeps the documentation in step with the code: the examples must parse, every registered smt
 * operation must appear, and quoted C++ must occur in the real sources.
 */
#include "support/Fixture.h"

namespace {

using Docs = Fixture;

/// The code blocks of `page` that are in `language`, joined.
std::string codeIn(StringRef page, StringRef language) {
  std::string text = readSourceFile(page), code;
  // The piece ahead of the first opening fence is prose and is skipped; in the others, the text
  // from the closing fence on is dropped.
  std::vector<StringRef> pieces = split(text, dorun::toString("```", language, '\n'));
  for (StringRef piece : std::span(pieces).subspan(1)) code += split(piece, "```")[0];
  EXPECT_NE(code, "") << page;
  return code;
}

TEST_F(Docs, ExamplesAreValidAndShowEveryOperation) {
  for (StringRef page : {"README.md", "docs/formats.md", "docs/reference.md"})
    ASSERT_TRUE(module = parseSource(codeIn(page, "smt"), &context))
        << page << ": " << context.takeErrors();

  // `module` now holds the last page parsed, so docs/reference.md alone has to show every
  // operation.
  std::string generic = print(*module, {.generic = true});
  for (OperationName name : context.getRegisteredOperations()) {
    if (name.getDialect()->getNamespace() != "smt") continue;
    // The quotes keep a name from matching as part of a longer one.
    EXPECT_THAT(generic, HasSubstr(dorun::toString('"', name, '"')));
  }
}

TEST_F(Docs, QuoteCodeThatIsCompiled) {
  EXPECT_THAT(readSourceFile("examples/build-problem.cpp"), HasSubstr(codeIn("README.md", "cpp")));
  EXPECT_THAT(readSourceFile("include/smt/BitVectorArithmeticOps.h"),
              HasSubstr(codeIn("docs/architecture.md", "cpp")));
}

}  // namespace
