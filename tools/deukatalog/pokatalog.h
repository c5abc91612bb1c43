// pokatalog.h: the entries of a gettext template (".pot") as xgettext writes
// it, and PO string literals.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TPoEintrag {
  std::vector<std::string> Kommentare;  // the entry's '#' lines, as written
  std::optional<std::string> Kontext;   // msgctxt, unescaped
  std::string Msgid;                    // unescaped
  std::string Msgstr;                   // unescaped; a template's are empty but the header's
};

// The entries in file order, the header (empty msgid) first when there is
// one. Throws std::runtime_error naming the line of anything it does not
// know, plural entries included: _() produces none.
std::vector<TPoEintrag> LiesPoEintraege(std::string_view text);

// The text as a PO string literal, quotes and escapes included.
std::string PoLiteral(std::string_view text);
