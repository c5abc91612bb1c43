#include "foundation/kern/fehler.h"

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

void ErrorRecFuellen(TErrorRec& rec, int32_t nummer, const std::vector<std::string_view>& teile,
                     const TFormatArgs* argumente, const std::string& name1, const std::string& name2,
                     int32_t wert) {
  rec.Nummer = nummer;
  rec.Meldung.clear();
  for (std::string_view teil : teile) rec.Meldung += Uebersetze(teil);
  if (argumente != nullptr) rec.Meldung = Format(rec.Meldung, *argumente);
  rec.Name1 = name1;
  rec.Name2 = name2;
  rec.Wert = wert;
}

void ErrorRecSetzen(TErrorRec& rec, int32_t nummer, std::string_view text, const std::string& name1,
                    const std::string& name2, int32_t wert) {
  ErrorRecFuellen(rec, nummer, {text}, nullptr, name1, name2, wert);
}

void ErrorRecSetzenFormat(TErrorRec& rec, int32_t nummer, std::string_view format, const TFormatArgs& argumente,
                          const std::string& name1, const std::string& name2, int32_t wert) {
  ErrorRecFuellen(rec, nummer, {format}, &argumente, name1, name2, wert);
}

namespace {
TErrorRec gesetzt(int32_t nummer, std::string_view text, const std::string& name1, const std::string& name2,
                  int32_t wert) {
  TErrorRec rec;
  ErrorRecSetzen(rec, nummer, text, name1, name2, wert);
  return rec;
}
}  // namespace

QuelException::QuelException(TErrorRec fehler) : std::runtime_error(fehler.Meldung), m_fehler(std::move(fehler)) {}

QuelException::QuelException(int32_t nummer, std::string_view text, const std::string& name1,
                             const std::string& name2, int32_t wert)
    : QuelException(gesetzt(nummer, text, name1, name2, wert)) {}

QuelException::~QuelException() = default;

QuelException QuelException::Fmt(int32_t nummer, std::string_view format, const TFormatArgs& argumente) {
  TErrorRec rec;
  ErrorRecSetzenFormat(rec, nummer, format, argumente);
  return QuelException(std::move(rec));
}

std::string TRohfehler::Text() const {
  const std::string text = Uebersetze(Vorlage);
  return Argumente.empty() ? text : Format(text, Argumente);
}

QuelRohException::QuelRohException(TRohfehler fehler)
    : std::runtime_error(fehler.Argumente.empty() ? fehler.Vorlage : Format(fehler.Vorlage, fehler.Argumente)),
      m_fehler(std::move(fehler)) {}

QuelRohException::~QuelRohException() = default;

namespace {

// End of the first piece: the first "|" not escaped by a "^" (a "^" escapes
// whatever character follows it, a "^" included).
size_t endeErsterTeil(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^') ++i;
    else if (text[i] == '|') return i;
  }
  return std::string_view::npos;
}

std::string entschluesselt(std::string_view teil) {
  return ErsetzeAlle(ErsetzeAlle(std::string(teil), "^|", "|"), "^^", "^");
}

}  // namespace

std::string BaueZusammengesetzt(const std::vector<std::string>& teile) {
  std::string ergebnis;
  for (size_t i = 0; i < teile.size(); ++i) {
    if (i > 0) ergebnis += '|';
    ergebnis += ErsetzeAlle(ErsetzeAlle(teile[i], "^", "^^"), "|", "^|");
  }
  return ergebnis;
}

std::string UebersetzeZusammengesetzt(std::string_view text) {
  std::string ergebnis;
  while (!text.empty()) {
    const size_t ende = endeErsterTeil(text);
    ergebnis += Uebersetze(entschluesselt(text.substr(0, ende)));
    text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
  }
  return ergebnis;
}

std::string ErsterTeil(std::string_view text) { return entschluesselt(text.substr(0, endeErsterTeil(text))); }

std::string OhneKlammerzusatz(const std::string& name) {
  const size_t auf = name.find(" (");
  return auf == std::string::npos ? name : name.substr(0, auf);
}

std::string Klammerzusatz(const std::string& name) {
  const size_t auf = name.find(" (");
  if (auf == std::string::npos) return name;
  const size_t zu = name.find(')');
  if (zu == std::string::npos) return name;
  const size_t anfang = auf + 2;
  return Trim(zu > anfang ? name.substr(anfang, zu - anfang) : std::string());
}
