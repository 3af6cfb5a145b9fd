/*
 * Ties value names to values. A definition in `values_` is a first value and a count, so that
 * `%b:2` covers two results and `%b#1` picks the second. Operands are read as names, and
 * `resolveOperand` looks them up once their type is known; it finds only what was defined earlier
 * in the text and is still in scope. Names view the input, so their start also serves as the
 * location for errors.
 */
#include "TextParser.h"

namespace orvex::text {

hash_code TextParser::NameHash::operator()(StringRef name) const {
  // Up to six trailing digits are added as a number: `%12` gets the hash of `%` plus 12, right
  // beside `%13`. The leading `%` keeps the name from running empty.
  size_t number = 0, scale = 1;
  for (; scale < 1'000'000 && isDigit(name.back()); scale *= 10, name.remove_suffix(1))
    number += (name.back() - '0') * scale;
  return dorun::hash_value(name) + number;
}

ParseResult TextParser::define(StringRef name, Definition definition) {
  // Names from enclosing regions are still in `values_`, so hiding one of them is an error too.
  auto [entry, isNew] = values_.insert(name, definition);
  if (isNew) return success();
  return (emitError(name.begin()) << "redefinition of value '" << name << "'")
      .attachNote(source_.locate(entry->key.begin()), "defined here before");
}

// %a, %b:2 =
ParseResult TextParser::parseResultNames(SmallVectorImpl<ResultName>& names) {
  do {
    if (!isAt(TokenKind::ValueName))
      return emitError(getCurrentLocation(), "expected a value name");
    ResultName& result = names.emplace_back(ResultName{lexer_.take().text});
    if (consumeIf(TokenKind::Colon) && parseInteger(result.count)) return failure();
    // A total of 0 means "no names" to `defineResults`, so a lone `%a:0` would escape its check of
    // the count.
    if (result.count == 0)
      return emitError(result.name.begin(), "a name needs at least one result");
  } while (consumeIf(TokenKind::Comma));
  return parseToken(TokenKind::Equal);
}

ParseResult TextParser::defineResults(ArrayRef<ResultName> names, Operation* op) {
  uint64_t total = 0;
  for (const ResultName& result : names) total += result.count;
  // Results may go without names, but a list has to cover them all: `%a, %b:2` needs three
  // results, with `%a` at 0 and `%b` from 1 on.
  if (total && total != op->getNumResults())
    return emitError(names[0].name.begin()) << "operation has " << op->getNumResults()
                                            << " results, but names are given to " << total;
  unsigned next = 0;
  for (auto [name, count] : names) {
    if (define(name, {op->getResult(next), count})) return failure();
    next += count;
  }
  return success();
}

// %name: type
ParseResult TextParser::parseBlockArgument(Block& block) {
  if (!isAt(TokenKind::ValueName)) return emitError(getCurrentLocation(), "expected a value name");
  StringRef name = lexer_.take().text;
  Type type;
  if (parseColonType(type)) return failure();
  return define(name, {block.addArgument(type, source_.locate(name.begin())), 1});
}

ParseResult TextParser::parseOperand(UnresolvedOperand& operand) {
  if (!isAt(TokenKind::ValueName)) return emitError(getCurrentLocation(), "expected an operand");
  operand = {lexer_.take().text};
  // With a blank between, the `#` is left alone, as it can also start an attribute after the
  // operand.
  return lexer_.isAdjacent() && consumeIf(TokenKind::Hash) ? parseInteger(operand.number)
                                                           : success();
}

ParseResult TextParser::parseOperandList(SmallVectorImpl<UnresolvedOperand>& operands) {
  if (!isAt(TokenKind::ValueName)) return success();
  Lexer start = lexer_;
  size_t oldSize = operands.size();
  do {
    if (parseOperand(operands.emplace_back())) return failure();
  } while (consumeIf(TokenKind::Comma));

  // Only the results of the next operation are followed by `=`, or by `:` and a number.
  Lexer ahead = lexer_;
  if (isAt(TokenKind::Colon)) ahead.take();
  if (isAt(TokenKind::Equal) ||
      (isAt(TokenKind::Colon) && ahead.peek().kind == TokenKind::Integer)) {
    // Line breaks mean nothing to the lexer. After an operation without operands, `%a, %b:2 = ...`
    // on the next line is first read as operands and then given back here.
    lexer_ = start;
    operands.truncate(oldSize);
  }
  return success();
}

ParseResult TextParser::resolveOperand(const UnresolvedOperand& operand, Type type,
                                       SmallVectorImpl<Value>& values) {
  auto [name, number] = operand;
  auto [first, count] = values_.lookup(name);
  if (!first) return emitError(name.begin()) << "use of undefined value '" << name << "'";
  // A block argument is defined with a count of 1, so only number 0 passes for it.
  if (number >= count)
    return emitError(name.begin()) << "'" << name << "' has no result #" << number;
  Value value = ValueRange::ofResults(first, count)[number];
  if (value.getType() != type)
    return (emitError(name.begin())
            << "value '" << name << "' has type " << value.getType() << ", but is used as " << type)
        .attachNote(value.getLoc(), "defined here");
  values.push_back(value);
  return success();
}

}  // namespace orvex::text
