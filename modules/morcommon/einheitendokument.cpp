#include "modules/morcommon/einheitendokument.h"

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The read-back check looks at this many quantities and units per quantity.
constexpr int PruefGroessen = 50;
constexpr int PruefEinheiten = 10;

bool istEinheit(char c) { return c == '-' || c == 'e' || c == 'x'; }

}  // namespace

std::string TEinheitengroesse::Umrechnung(bool invers) const {
  const std::string einheit = Gewaehlt >= 0 ? Uebersetze(Einheiten[static_cast<size_t>(Gewaehlt)]) : std::string();
  const std::string referenz = Referenz.empty() ? Referenz : Uebersetze(Referenz);
  if (invers) return "1 / " + einheit + " = " + Faktor + " / [" + referenz + "]";
  return "1 " + einheit + " = " + Faktor + " [" + referenz + "]" + (Offset != "0" ? " " + Offset : std::string());
}

char TEinheitendokument::art(size_t zeile) const {
  return m_ende[zeile] > m_anfang[zeile] ? m_inhalt[m_anfang[zeile]] : '\0';
}

std::string TEinheitendokument::feld(size_t zeile, int n) const {
  return LiesFeld(std::string_view(m_inhalt).substr(m_anfang[zeile], m_ende[zeile] - m_anfang[zeile]), n, '\t');
}

void TEinheitendokument::Lies(const std::string& datei) {
  m_datei = datei;
  m_inhalt = LeseEinheitentext(datei);
  m_anfang.clear();
  m_ende.clear();
  for (size_t anfang = 0; anfang < m_inhalt.size();) {
    size_t ende = m_inhalt.find('\n', anfang);
    const size_t weiter = ende == std::string::npos ? m_inhalt.size() : ende + 1;
    if (ende == std::string::npos) ende = m_inhalt.size();
    if (ende > anfang && m_inhalt[ende - 1] == '\r') --ende;
    m_anfang.push_back(anfang);
    m_ende.push_back(ende);
    anfang = weiter;
  }

  Gruppen.clear();
  bool verworfeneGroesse = false;  // the unit lines of a skipped quantity follow
  for (size_t z = 0; z < m_anfang.size(); ++z) {
    const char a = art(z);
    if (a == '\0') continue;
    if (a == 'G') {
      verworfeneGroesse = false;
      TEinheitengruppe gruppe;
      gruppe.Titel = feld(z, 2);
      gruppe.Invers = Uebersetze(gruppe.Titel) == _("inverse Einheiten");
      Gruppen.push_back(std::move(gruppe));
      continue;
    }
    if (Gruppen.empty()) {
      if (verworfeneGroesse && istEinheit(a)) continue;
      ZeigeNachricht(_("Gruppe erwartet!"));
      verworfeneGroesse = a == 'F';
      continue;
    }
    std::vector<TEinheitengroesse>& groessen = Gruppen.back().Groessen;
    if (a == 'F') {
      TEinheitengroesse g;
      g.Zeile = z;
      g.Schluessel = feld(z, 2);
      g.Name = feld(z, 3);
      groessen.push_back(std::move(g));
      continue;
    }
    if (groessen.empty() || !istEinheit(a)) {
      ZeigeNachricht(groessen.empty() ? _("Typ erwartet!") : _("einheit erwartet"));
      continue;
    }
    TEinheitengroesse& g = groessen.back();
    g.Einheitenzeilen.push_back(z);
    g.Einheiten.push_back(feld(z, 2));
    g.Faktoren.push_back(feld(z, 3));
    g.Offsets.push_back(feld(z, 4));
    if (a == 'x') {
      g.Gewaehlt = static_cast<int>(g.Einheiten.size()) - 1;
      g.Faktor = feld(z, 3);
      g.Offset = feld(z, 4);
    }
    if (feld(z, 3) == "1") g.Referenz = feld(z, 2);
  }
}

std::string TEinheitendokument::Aenderungstext(const TEinheitengroesse& groesse, int einheit, bool invers) {
  std::string name, faktor, offset;
  if (einheit >= 0 && static_cast<size_t>(einheit) < groesse.Einheiten.size()) {
    const size_t e = static_cast<size_t>(einheit);
    name = Uebersetze(groesse.Einheiten[e]);
    faktor = groesse.Faktoren[e];
    if (groesse.Offsets[e] != "0") offset = groesse.Offsets[e];
  }
  const std::string referenz = groesse.Referenz.empty() ? groesse.Referenz : Uebersetze(groesse.Referenz);
  if (invers) return "1*x/ " + name + " = x * " + faktor + " / [" + referenz + "]";
  return "1*x " + name + " = x * " + faktor + " [" + referenz + "] " + offset;
}

bool TEinheitendokument::Waehle(size_t gruppe, size_t groesse, int einheit) {
  if (gruppe >= Gruppen.size() || groesse >= Gruppen[gruppe].Groessen.size()) return false;
  TEinheitengroesse& g = Gruppen[gruppe].Groessen[groesse];
  if (einheit < 0 || static_cast<size_t>(einheit) >= g.Einheitenzeilen.size() || einheit == g.Gewaehlt) return false;
  const size_t neu = g.Einheitenzeilen[static_cast<size_t>(einheit)];
  if (art(neu) == '-') return false;
  if (g.Gewaehlt >= 0) m_inhalt[m_anfang[g.Einheitenzeilen[static_cast<size_t>(g.Gewaehlt)]]] = 'e';
  m_inhalt[m_anfang[neu]] = 'x';
  g.Gewaehlt = einheit;
  g.Faktor = g.Faktoren[static_cast<size_t>(einheit)];
  g.Offset = g.Offsets[static_cast<size_t>(einheit)];
  return true;
}

void TEinheitendokument::Speichere() const {
  SchreibeDateiSicher(m_datei, m_inhalt);
  // The check reads what is on disk now.
  const std::string gespeichert = LeseEinheitentext(m_datei);
  std::vector<char> arten;  // the first character of every non-empty line
  for (const std::string& zeile : ZerlegeString(gespeichert, '\n'))
    if (!zeile.empty() && zeile != "\r") arten.push_back(zeile.front());
  int groessen = 0;
  for (size_t z = 0; z < arten.size() && groessen < PruefGroessen; ++z) {
    if (arten[z] != 'F') continue;
    ++groessen;
    size_t e = z + 1;
    int einheiten = 0;
    for (; e < arten.size() && (arten[e] == '-' || arten[e] == 'e'); ++e)
      if (++einheiten >= PruefEinheiten) return;
    if (e >= arten.size() || arten[e] != 'x') {
      ZeigeNachricht(_("Fehler in Struktur von: ") + m_datei);
      return;
    }
  }
}
