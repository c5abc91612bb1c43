#include "tools/deukatalog/pokatalog.h"

#include <stdexcept>

namespace {

[[noreturn]] void fehler(size_t zeile, const std::string& was) {
  throw std::runtime_error("Zeile " + std::to_string(zeile) + ": " + was);
}

// The value of a line "\"...\"" with its escapes resolved.
std::string literalWert(std::string_view literal, size_t zeile) {
  if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') fehler(zeile, "Text in \"\" erwartet");
  const std::string_view innen = literal.substr(1, literal.size() - 2);
  std::string wert;
  for (size_t i = 0; i < innen.size(); ++i) {
    if (innen[i] != '\\') {
      wert += innen[i];
      continue;
    }
    if (++i == innen.size()) fehler(zeile, "Text endet mit \\");
    switch (innen[i]) {
      case 'n': wert += '\n'; break;
      case 't': wert += '\t'; break;
      case 'r': wert += '\r'; break;
      case 'a': wert += '\a'; break;
      case 'b': wert += '\b'; break;
      case 'f': wert += '\f'; break;
      case 'v': wert += '\v'; break;
      case '"': wert += '"'; break;
      case '\\': wert += '\\'; break;
      default: {
        int code = 0, stellen = 0;
        while (stellen < 3 && i < innen.size() && innen[i] >= '0' && innen[i] <= '7') {
          code = code * 8 + (innen[i++] - '0');
          ++stellen;
        }
        if (stellen == 0) fehler(zeile, std::string("unbekannte Folge \\") + innen[i]);
        wert += static_cast<char>(code);
        --i;
      }
    }
  }
  return wert;
}

std::string_view ohneRand(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<TPoEintrag> LiesPoEintraege(std::string_view text) {
  std::vector<TPoEintrag> eintraege;
  TPoEintrag eintrag;
  bool offen = false;          // the entry has lines
  std::string* ziel = nullptr;  // where continuation lines go
  size_t nummer = 0;
  auto abschliessen = [&] {
    if (offen) eintraege.push_back(std::move(eintrag));
    eintrag = TPoEintrag{};
    offen = false;
    ziel = nullptr;
  };
  while (!text.empty()) {
    const size_t ende = text.find('\n');
    const std::string_view zeile = ohneRand(text.substr(0, ende));
    text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
    ++nummer;
    if (zeile.empty()) {
      abschliessen();
    } else if (zeile.front() == '#') {
      if (ziel != nullptr) abschliessen();  // comments open the next entry
      eintrag.Kommentare.emplace_back(zeile);
      offen = true;
    } else if (zeile.front() == '"') {
      if (ziel == nullptr) fehler(nummer, "Fortsetzung ohne Schluesselwort");
      *ziel += literalWert(zeile, nummer);
    } else {
      const size_t blank = zeile.find(' ');
      const std::string_view wort = zeile.substr(0, blank);
      const std::string_view rest = blank == std::string_view::npos ? std::string_view() : ohneRand(zeile.substr(blank));
      if (wort == "msgctxt") {
        eintrag.Kontext.emplace();
        ziel = &*eintrag.Kontext;
      } else if (wort == "msgid") {
        ziel = &eintrag.Msgid;
      } else if (wort == "msgstr") {
        ziel = &eintrag.Msgstr;
      } else {
        fehler(nummer, "unbekanntes Schluesselwort " + std::string(wort));
      }
      *ziel += literalWert(rest, nummer);
      offen = true;
    }
  }
  abschliessen();
  return eintraege;
}

std::string PoLiteral(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    switch (c) {
      case '\n': literal += "\\n"; break;
      case '\t': literal += "\\t"; break;
      case '\r': literal += "\\r"; break;
      case '"': literal += "\\\""; break;
      case '\\': literal += "\\\\"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          const unsigned code = static_cast<unsigned char>(c);
          literal += '\\';
          literal += static_cast<char>('0' + code / 64);
          literal += static_cast<char>('0' + code / 8 % 8);
          literal += static_cast<char>('0' + code % 8);
        } else {
          literal += c;
        }
    }
  }
  return literal + "\"";
}
