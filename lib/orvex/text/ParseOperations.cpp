/*
 * Parses operations, blocks and regions straight into the IR. `parseHead` reads result names and
 * operation name and picks the custom or the generic syntax; once the rest is read, `addOperation`
 * creates the operation, appends it to its block and defines its results. Those results are
 * therefore still unknown inside the operation's own regions. Branches may name later blocks:
 * `blockUses_` collects labels with the successor slots to fill, and `parseRegion` settles them at
 * the closing brace. Both `values_` and `blockUses_` work as stacks that are cut back when a
 * region ends.
 */
#include "TextParser.h"
#include "orvex/ir/Interfaces.h"

namespace orvex::text {

// results = name custom-syntax, results = "name" generic-syntax
ParseResult TextParser::parseOperation(Block& block) {
  PendingOp pending;
  if (parseHead(pending)) return failure();
  // Set only after the head, because an operation's own name takes its default dialect from the
  // operation around it. It is put back on failure too, as `pending` ends with this call.
  PendingOp* outer = std::exchange(current_, &pending);
  ParseResult result = pending.parseCustomForm ? pending.parseCustomForm(*this, *pending.state)
                                               : parseGenericForm(pending);
  current_ = outer;
  return result ? failOnce(pending.nameLoc, "invalid operation") : addOperation(block, pending);
}

/// Reads the results and the name, and chooses the syntax of the rest.
ParseResult TextParser::parseHead(PendingOp& pending) {
  if (isAt(TokenKind::ValueName) && parseResultNames(pending.results)) return failure();
  pending.nameLoc = getCurrentLocation();
  bool isGeneric = isAt(TokenKind::String);
  std::optional<OperationName> name = parseOperationName();
  if (!name) return failure();
  pending.state.emplace(source_.locate(pending.nameLoc), *name);
  if (isGeneric) return success();

  pending.parseCustomForm = (*name)->getParseAssemblyFn();
  if (!pending.parseCustomForm && name->getDialect())
    pending.parseCustomForm = name->getDialect()->getParseOperationHook(name->getStringRef());
  if (pending.parseCustomForm) return success();
  return emitError(pending.nameLoc) << "'" << *name << "' can only be written in the generic form";
}

std::optional<OperationName> TextParser::parseOperationName() {
  SourceLoc loc = getCurrentLocation();
  StringRef name;
  std::string spelledOut;
  if (isAt(TokenKind::Keyword)) {
    name = lexer_.take().text;
    if (name.find('.') == StringRef::npos) {
      // Inside an operation whose default dialect is `d`, the bare name `op` is read as `d.op`. A
      // name in quotes is taken as it stands.
      StringRef prefix = current_ ? getDefaultDialect(current_->state->name)
                                  : BuiltinDialect::getDialectNamespace();
      // `name` now views `spelledOut`, which has to live until `resolve` is done.
      name = spelledOut = dorun::toString(prefix, '.', name);
    }
  } else if (isAt(TokenKind::String) && !parseString(spelledOut)) {
    name = spelledOut;
  } else {
    return (void)failOnce(loc, "expected an operation"), std::nullopt;
  }
  std::optional<OperationName> resolved = OperationName::resolve(name, getContext());
  if (!resolved) emitError(loc) << "unknown operation " << StringAttr::get(getContext(), name);
  return resolved;
}

ParseResult TextParser::addOperation(Block& block, PendingOp& pending) {
  if (failed(pending.state->verifyInherentAttrs([&] { return emitError(pending.nameLoc); })))
    return failure();
  Operation* op = Operation::create(*pending.state);
  block.push_back(op);
  // The slots are still null. Their addresses are kept, so the operation must stay in place until
  // its region closes.
  for (size_t i = 0; i < pending.successors.size(); ++i)
    blockUses_.push_back({pending.successors[i], &op->getSuccessors()[i]});
  return defineResults(pending.results, op);
}

// (operands) [successors] <{properties}> (regions) {attributes} : (types) -> types
ParseResult TextParser::parseGenericForm(PendingOp& pending) {
  OperationState& state = *pending.state;
  SourceLoc operandsLoc = getCurrentLocation();
  SmallVector<UnresolvedOperand> operands;
  FunctionType signature;
  auto parseOneRegion = [&] { return parseRegion(*state.addRegion()); };
  if (parseLParen() || parseOperandList(operands) || parseRParen() ||
      parseSuccessorsAndProperties(pending) ||
      (isAt(TokenKind::LParen) && parseCommaSeparatedList(Delimiter::Paren, parseOneRegion)) ||
      parseOptionalAttrDict(state.attributes) || parseColonType(signature))
    return failure();
  state.types.append(signature.getResults());
  // Until here the operands are mere names, since their types come last in the text.
  return resolveOperands(operands, signature.getInputs(), operandsLoc, state.operands);
}

ParseResult TextParser::parseSuccessorsAndProperties(PendingOp& pending) {
  auto parseSuccessor = [&]() -> ParseResult {
    if (!isAt(TokenKind::BlockName))
      return emitError(getCurrentLocation(), "expected a block name");
    pending.successors.push_back(lexer_.take().text);
    // One null goes in for each name, so that `addOperation` finds slot i for name i.
    pending.state->successors.push_back(nullptr);
    return success();
  };
  if (isAt(TokenKind::LSquare) && parseCommaSeparatedList(Delimiter::Square, parseSuccessor))
    return failure();

  SourceLoc loc = getCurrentLocation();
  NamedAttrList properties;
  if (!consumeIf(TokenKind::Less)) return success();
  if (parseAttrDict(properties) || parseGreater()) return failure();
  return pending.state->setPropertiesChecked(properties.getDictionary(getContext()),
                                             [&] { return emitError(loc); });
}

// { operations ^label(arguments): operations ... }
ParseResult TextParser::parseRegion(Region& region) {
  if (descend(regions_, "regions") || parseToken(TokenKind::LBrace)) return failure();
  size_t outerValues = values_.size(), outerUses = blockUses_.size();
  BlockLabels labels;
  while (!consumeIf(TokenKind::RBrace)) {
    // Without this, a missing brace would be reported as a missing operation.
    if (isAt(TokenKind::End)) return expected(TokenKind::RBrace);
    // Operations ahead of the first label go into a block without one, which no branch can name.
    if (isAt(TokenKind::BlockName)
            ? parseBlockHeader(region, labels)
            : parseOperation(region.empty() ? region.emplaceBlock() : region.back()))
      return failure();
  }
  --regions_.depth;
  // Names defined inside become free for the next region; those from outside were visible within
  // and stay.
  values_.truncate(outerValues);
  return resolveSuccessors(labels, outerUses);
}

ParseResult TextParser::parseBlockHeader(Region& region, BlockLabels& labels) {
  StringRef label = lexer_.take().text;
  Block& block = region.emplaceBlock();
  if (!labels.insert(label, &block).second)
    return emitError(label.begin()) << "redefinition of block '" << label << "'";
  auto parseArgument = [&] { return parseBlockArgument(block); };
  return failure(
      (isAt(TokenKind::LParen) && parseCommaSeparatedList(Delimiter::Paren, parseArgument)) ||
      parseColon());
}

ParseResult TextParser::resolveSuccessors(const BlockLabels& labels, size_t firstUse) {
  // Nested regions have settled their own uses by now, so all from `firstUse` on belong to this
  // region. Only its own labels are searched, so a branch to a block of an outer region fails.
  for (auto [label, slot] : ArrayRef<BlockUse>(blockUses_).subspan(firstUse)) {
    *slot = labels.lookup(label);
    if (!*slot) return emitError(label.begin()) << "use of undefined block '" << label << "'";
  }
  blockUses_.truncate(firstUse);
  return success();
}

}  // namespace orvex::text
