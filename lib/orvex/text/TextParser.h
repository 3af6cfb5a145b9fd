#pragma once

// The reader of the textual form, by recursive descent. Its tokens and entry points are in
// Parser.cpp, and the rest in ParseTypes.cpp, ParseAttributes.cpp, ParseValues.cpp and
// ParseOperations.cpp.

#include "Lexer.h"
#include "SourceText.h"
#include "dorun/IndexMap.h"
#include "orvex/text/Parser.h"

namespace orvex::text {

/// Reads one text once; after a failure it is of no further use.
class TextParser final : public OpAsmParser {
 public:
  /// With `completions`, the end of `text` is an editor's cursor.
  TextParser(StringRef text, Location file, std::vector<std::string>* completions = nullptr);

  OwningOpRef<ModuleOp> parseFile();
  /// Makes sure that a failure has been reported, and that after a success no text is left.
  LogicalResult finish(ParseResult result);

  using AsmParser::parseAttribute;
  using AsmParser::parseType;

  SourceLoc getCurrentLocation() const override { return lexer_.peek().text.begin(); }
  InFlightDiagnostic emitError(SourceLoc loc, const Twine& message = {}) override;
  bool isAt(TokenKind kind) const override { return lexer_.peek().kind == kind; }
  bool consumeIf(TokenKind kind) override { return isAt(kind) && (lexer_.take(), true); }
  std::optional<size_t> consumeKeyword(ArrayRef<StringRef> allowed) override;
  ParseResult parseOptionalKeywordOrCompletion(StringRef* keyword) override;
  void codeCompleteExpectedTokens(ArrayRef<StringRef> keywords) override;
  OptionalParseResult parseOptionalInteger(APInt& value) override;

  ParseResult parseType(Type& type) override;

  ParseResult parseAttribute(Attribute& attr, Type expectedType = {}) override;
  ParseResult parseOptionalAttrDict(NamedAttrList& attrs) override;

  SourceLoc getNameLoc() const override { return current_->nameLoc; }
  ParseResult parseOperand(UnresolvedOperand& operand) override;
  ParseResult parseOperandList(SmallVectorImpl<UnresolvedOperand>& operands) override;
  ParseResult resolveOperand(const UnresolvedOperand& operand, Type type,
                             SmallVectorImpl<Value>& values) override;
  ParseResult parseRegion(Region& region) override;

 private:
  /// Gives `%v7` and `%v8` neighbouring codes. Names are mostly numbered and used soon after their
  /// definition, so the part of the table that is in use stays in the cache.
  struct NameHash {
    hash_code operator()(StringRef name) const;
  };
  /// What a name stands for: a block argument, or a run of results.
  struct Definition {
    Value first;
    unsigned count = 0;
  };
  /// `%name` or `%name:count` before an `=`.
  struct ResultName {
    StringRef name;
    unsigned count = 1;
  };
  /// A successor, which may name a block that comes later.
  struct BlockUse {
    StringRef name;
    Block** slot = nullptr;
  };
  using BlockLabels = dorun::IndexMap<StringRef, Block*>;
  /// An operation that is being read.
  struct PendingOp {
    SmallVector<ResultName, 1> results;
    SourceLoc nameLoc;
    std::optional<OperationState> state;
    ParseAssemblyFn parseCustomForm;  // Empty for the generic form.
    SmallVector<StringRef, 1> successors;
  };
  /// Adds an excerpt to each error.
  struct Quoter {
    bool operator()(Diagnostic& error) const { return source.quote(error), true; }
    SourceText& source;
  };

  /// Fails, with `message` at `loc` unless an error has been reported already.
  ParseResult failOnce(SourceLoc loc, const char* message);
  /// How deep the constructs of one count are, and what the outermost of them is.
  struct Nesting {
    unsigned depth = 0;
    const char* outermost = "";
  };
  /// Counts one more level of `what`; the caller counts it off again.
  ParseResult descend(Nesting& nesting, const char* what);
  ParseResult parseString(std::string& bytes);
  /// Reads `!name.` or `#name.`.
  Dialect* parseDialectPrefix();

  Type parseFunctionType();
  Type parseDialectType();

  Attribute parseArrayAttr();
  Attribute parseDictionaryAttr();
  Attribute parseIntegerAttr(Type expectedType);
  Attribute parseDialectAttr(Type expectedType);
  ParseResult parseAttrDict(NamedAttrList& attrs);

  ParseResult define(StringRef name, Definition definition);
  ParseResult parseResultNames(SmallVectorImpl<ResultName>& names);
  ParseResult defineResults(ArrayRef<ResultName> names, Operation* op);
  std::optional<OperationName> parseOperationName();
  ParseResult parseOperation(Block& block);
  ParseResult parseGenericForm(PendingOp& pending);
  ParseResult parseBlockArgument(Block& block);

  // Steps beside the recursion. They are not inlined, so that a level of nesting takes little
  // stack even under a sanitizer.
  [[gnu::noinline]] ParseResult parseHead(PendingOp& pending);
  [[gnu::noinline]] ParseResult parseSuccessorsAndProperties(PendingOp& pending);
  [[gnu::noinline]] ParseResult addOperation(Block& block, PendingOp& pending);
  [[gnu::noinline]] ParseResult parseBlockHeader(Region& region, BlockLabels& labels);
  [[gnu::noinline]] ParseResult resolveSuccessors(const BlockLabels& labels, size_t firstUse);
  [[gnu::noinline]] Type parseKeywordType();
  [[gnu::noinline]] Attribute parseLeafAttribute(Type expectedType);
  [[gnu::noinline]] ParseResult parseAttrName(StringAttr& name, dorun::IndexMap<StringAttr>& seen);

  SourceText source_;
  Quoter quoter_{source_};
  DiagnosticScope errors_{quoter_};
  Lexer lexer_;
  std::vector<std::string>* completions_;

  Nesting types_;  // Of attributes too, as the two hold each other.
  Nesting regions_;
  dorun::IndexMap<StringRef, Type> typesBySpelling_;
  dorun::IndexMap<StringRef, Definition, NameHash> values_;  // Those in scope, innermost last.
  SmallVector<BlockUse> blockUses_;                          // Likewise.
  PendingOp* current_ = nullptr;
};

}  // namespace orvex::text
