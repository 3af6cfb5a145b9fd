#include "SourceText.h"

namespace orvex::text {

Location SourceText::locate(SourceLoc position) {
  StringRef before(text_.begin(), position);
  if (before.size() < cursor_.offset) cursor_ = {};
  for (size_t at = cursor_.offset; (at = before.find('\n', at)) != StringRef::npos; ++cursor_.line)
    cursor_.lineStart = ++at;
  cursor_.offset = before.size();
  return file_.at(cursor_.line, cursor_.offset - cursor_.lineStart + 1);
}

void SourceText::quote(Diagnostic& diagnostic) const {
  for (Diagnostic& note : diagnostic.notes) quote(note);
  Location loc = diagnostic.location;
  if (loc.at(0, 0) != file_.at(0, 0) || loc.getLine() == 0 || !diagnostic.excerpt.empty()) return;

  // One fault can give an error at every level of nesting, so the cursor saves the search.
  bool isAtCursor = loc.getLine() == cursor_.line;
  StringRef line = text_.substr(isAtCursor ? cursor_.lineStart : 0);
  for (unsigned i = 1; !isAtCursor && i < loc.getLine(); ++i)
    line.remove_prefix(line.find('\n') + 1);
  size_t caret = loc.getColumn() - 1;
  if (caret > line.size()) return;

  // A whole file may be one line, and may hold bytes that a terminal would obey.
  constexpr size_t kReach = 120;
  size_t start = caret > kReach ? caret - kReach : 0;
  line = line.substr(start, caret - start + kReach);
  for (char c : line.substr(0, line.find('\n')))
    diagnostic.excerpt += c == '\t' || c == '\r' ? ' ' : c >= ' ' && c <= '~' ? c : '?';
  diagnostic.excerpt += '\n' + std::string(caret - start, ' ') + "^\n";
}

}  // namespace orvex::text
