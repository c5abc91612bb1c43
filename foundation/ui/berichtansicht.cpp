#include "foundation/ui/berichtansicht.h"

#include <array>
#include <regex>
#include <string_view>
#include <utility>

#include "foundation/berichte/berichthtml.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qttext.h"

namespace {

// How a line of a caption-and-value row begins, and the column it fills.
struct TZellenart {
  std::string_view Anfang;
  size_t Spalte;
};
constexpr std::array<TZellenart, 3> Zellenarten = {{
    {"<br><div id = \"box1\">", 0},
    {"<ind x = \"420\"><div id = \"box2\">", 1},
    {"<ind x = \"700\"><div id = \"box3\">", 2},
}};
constexpr std::string_view Zellenende = "</div>";
constexpr std::string_view Seitenkopf = "<html><head><style";
// The columns start where the indents put the values: at 420 and 700 pixels.
constexpr std::array<std::string_view, 3> Zellenanfaenge = {"<td width=\"420\">", "<td width=\"280\">", "<td>"};

// Attributes as Qt reads them: no blanks around '=', and font sizes beyond
// the seven HTML sizes as points. Values cannot hold '<' or '"' (they are
// escaped), so only tags change.
std::string fuerQt(std::string zeile) {
  zeile = ErsetzeAlle(std::move(zeile), " = \"", "=\"");
  static const std::regex groesse(R"re(<font size="([0-9]+)")re");
  std::string ergebnis;
  auto anfang = zeile.cbegin();
  for (std::sregex_iterator i(zeile.begin(), zeile.end(), groesse), ende; i != ende; ++i) {
    const std::smatch& m = *i;
    ergebnis.append(anfang, m[0].first);
    const int punkte = std::stoi(m[1].str());
    ergebnis += punkte > 7 ? "<font style=\"font-size:" + m[1].str() + "pt\"" : m[0].str();
    anfang = m[0].second;
  }
  ergebnis.append(anfang, zeile.cend());
  return ergebnis;
}

}  // namespace

std::string BerichtHtmlFuerQt(const std::vector<std::string>& zeilen) {
  std::string html = "<html><body>";
  std::array<std::string, 3> zellen;
  bool zeileOffen = false, tabelleOffen = false;
  const auto schliesseZeile = [&] {
    if (!zeileOffen) return;
    html += "<tr>";
    for (size_t i = 0; i < zellen.size(); ++i)
      html += std::string(Zellenanfaenge[i]) + std::exchange(zellen[i], {}) + "</td>";
    html += "</tr>";
    zeileOffen = false;
  };
  const auto schliesseTabelle = [&] {
    schliesseZeile();
    if (tabelleOffen) html += "</table>";
    tabelleOffen = false;
  };
  for (const std::string& zeile : zeilen) {
    if (zeile.starts_with(Seitenkopf)) continue;  // its absolute positions are the table's columns here
    const TZellenart* art = nullptr;
    for (const TZellenart& z : Zellenarten)
      if (zeile.starts_with(z.Anfang) && zeile.ends_with(Zellenende)) art = &z;
    if (art == nullptr) {
      schliesseTabelle();
      html += fuerQt(zeile);
      continue;
    }
    // A caption starts a row; a value goes into the open row, or into a new
    // one when its column is taken already.
    if (art->Spalte == 0 || (zeileOffen && !zellen[art->Spalte].empty())) schliesseZeile();
    if (!tabelleOffen) html += "<table cellspacing=\"0\" cellpadding=\"1\">";
    tabelleOffen = zeileOffen = true;
    zellen[art->Spalte] =
        fuerQt(zeile.substr(art->Anfang.size(), zeile.size() - art->Anfang.size() - Zellenende.size()));
  }
  schliesseTabelle();
  return html + "</body></html>";
}

TBerichtAnsicht::TBerichtAnsicht(QWidget* eltern) : QTextBrowser(eltern) { setOpenLinks(false); }

void TBerichtAnsicht::ZeigeZeilen(const std::vector<std::string>& zeilen) {
  setHtml(QtText(BerichtHtmlFuerQt(zeilen)));
}

void TBerichtAnsicht::ZeigeKomponente(TAbstractKomp* komponente, bool seite) {
  TVisualizeXMLKomp html;
  html.SetKomponente(komponente);
  html.SetHtmlSeite(seite);
  ZeigeZeilen(html.ErzeugeHtml());
}
