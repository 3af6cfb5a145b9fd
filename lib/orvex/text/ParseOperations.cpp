#include "TextParser.h"
#include "orvex/ir/Interfaces.h"

namespace orvex::text {

// results = name custom-syntax, results = "name" generic-syntax
ParseResult TextParser::parseOperation(Block& block) {
  SmallVector<ResultName, 1> results;
  if (isAt(TokenKind::ValueName) && parseResultNames(results)) return failure();

  SourceLoc nameLoc = getCurrentLocation();
  bool isGeneric = isAt(TokenKind::String);
  std::optional<OperationName> name = parseOperationName();
  if (!name) return failure();

  OperationState state(source_.locate(nameLoc), *name);
  SmallVector<StringRef, 1> successors;
  CurrentOp outer = std::exchange(current_, {nameLoc, &state});
  if ((isGeneric ? parseGenericForm(state, successors) : parseCustomForm(state)) ||
      failed(state.verifyInherentAttrs([&] { return emitError(nameLoc); })))
    return failOnce(nameLoc, "invalid operation");
  current_ = outer;

  Operation* op = Operation::create(state);
  block.push_back(op);
  for (size_t i = 0; i < successors.size(); ++i)
    blockUses_.push_back({successors[i], &op->getSuccessors()[i]});
  return defineResults(results, op);
}

std::optional<OperationName> TextParser::parseOperationName() {
  SourceLoc loc = getCurrentLocation();
  StringRef name;
  std::string spelledOut;
  if (isAt(TokenKind::Keyword)) {
    name = lexer_.take().text;
    if (name.find('.') == StringRef::npos)
      name = spelledOut = dorun::toString(defaultDialect_, '.', name);
  } else if (isAt(TokenKind::String) && !parseString(spelledOut)) {
    name = spelledOut;
  } else {
    return (void)failOnce(loc, "expected an operation"), std::nullopt;
  }
  std::optional<OperationName> resolved = OperationName::resolve(name, getContext());
  if (!resolved) emitError(loc) << "unknown operation " << StringAttr::get(getContext(), name);
  return resolved;
}

ParseResult TextParser::parseCustomForm(OperationState& state) {
  ParseAssemblyFn parse = state.name->getParseAssemblyFn();
  if (!parse && state.name.getDialect())
    parse = state.name.getDialect()->getParseOperationHook(state.name.getStringRef());
  if (parse) return parse(*this, state);
  return emitError(getNameLoc()) << "'" << state.name
                                 << "' can only be written in the generic form";
}

// (operands) [successors] <{properties}> (regions) {attributes} : (types) -> types
ParseResult TextParser::parseGenericForm(OperationState& state,
                                         SmallVectorImpl<StringRef>& successors) {
  SourceLoc operandsLoc = getCurrentLocation();
  SmallVector<UnresolvedOperand> operands;
  auto parseOneOperand = [&] { return parseOperand(operands.emplace_back()); };
  if (parseCommaSeparatedList(Delimiter::Paren, parseOneOperand)) return failure();

  auto parseSuccessor = [&]() -> ParseResult {
    if (!isAt(TokenKind::BlockName))
      return emitError(getCurrentLocation(), "expected a block name");
    successors.push_back(lexer_.take().text);
    state.successors.push_back(nullptr);
    return success();
  };
  if (isAt(TokenKind::LSquare) && parseCommaSeparatedList(Delimiter::Square, parseSuccessor))
    return failure();

  if (SourceLoc loc = getCurrentLocation(); consumeIf(TokenKind::Less)) {
    NamedAttrList properties;
    if (parseAttrDict(properties) || parseGreater() ||
        failed(state.setPropertiesChecked(properties.getDictionary(getContext()),
                                          [&] { return emitError(loc); })))
      return failure();
  }

  auto parseOneRegion = [&] { return parseRegion(*state.addRegion()); };
  FunctionType signature;
  if ((isAt(TokenKind::LParen) && parseCommaSeparatedList(Delimiter::Paren, parseOneRegion)) ||
      parseOptionalAttrDict(state.attributes) || parseColonType(signature))
    return failure();
  state.addTypes(signature.getResults());
  return resolveOperands(operands, signature.getInputs(), operandsLoc, state.operands);
}

ParseResult TextParser::parseRegion(Region& region) {
  size_t outerValues = values_.size();
  StringRef outerDialect = std::exchange(defaultDialect_, getDefaultDialect(current_.state->name));
  ParseResult result = nested(regionDepth_, "regions", [&] {
    return failure(parseToken(TokenKind::LBrace) || parseBlocks(region));
  });
  defaultDialect_ = outerDialect;
  values_.truncate(outerValues);
  return result;
}

// operations ^label(arguments): operations ... }
ParseResult TextParser::parseBlocks(Region& region) {
  dorun::IndexMap<StringRef, Block*> blocks;
  size_t outerUses = blockUses_.size();
  while (!consumeIf(TokenKind::RBrace)) {
    if (isAt(TokenKind::End)) return expected(TokenKind::RBrace);
    if (!isAt(TokenKind::BlockName)) {
      if (parseOperation(region.empty() ? region.emplaceBlock() : region.back())) return failure();
      continue;
    }
    StringRef label = lexer_.take().text;
    Block& block = region.emplaceBlock();
    if (!blocks.insert(label, &block).second)
      return emitError(label.begin()) << "redefinition of block '" << label << "'";
    auto parseArgument = [&] { return parseBlockArgument(block); };
    if ((isAt(TokenKind::LParen) && parseCommaSeparatedList(Delimiter::Paren, parseArgument)) ||
        parseColon())
      return failure();
  }

  for (auto [label, slot] : ArrayRef<BlockUse>(blockUses_).subspan(outerUses)) {
    *slot = blocks.lookup(label);
    if (!*slot) return emitError(label.begin()) << "use of undefined block '" << label << "'";
  }
  blockUses_.truncate(outerUses);
  return success();
}

}  // namespace orvex::text
