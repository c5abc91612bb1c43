/*
 * Collects the annual energies of simulated variants in a table of text and number cells and
 * evaluates them column by column. ErfasseVorlagenbilanz opens a column for a variant and passes
 * its records to TrageErgebnisEin, which finds or appends the row by name and adds to the current
 * column's cell. ErgaenzeAuswertung inserts the evaluation rows between headings and results and
 * fills them by the signs in column 0. Texte and SpeichereXlsx read the cells as they stand, so
 * the evaluation must run before them if it is to appear.
 */
#include "app/bilanz/pruefbilanz.h"

#include <xlsxwriter.h>

#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kopierteergebnisse.h"

namespace {

constexpr size_t ErsteErgebniszeile = 2;  // before the evaluation
// Eleven labelled rows or rules plus one blank row; results that began at row 2 begin at row 14
// once these are inserted.
constexpr size_t Auswertungszeilen = 12;

// ErgaenzeAuswertung compares these strings exactly, leading blank included, so a change here must
// be made there too.
std::string vorzeichen(int art) {
  switch (art) {
    case 200:
      return " +";
    case 201:
      return " -";
    case 202:
      return "->";
    case 203:
      return " o";
    default:
      return " G";
  }
}

// The number keeps its full precision for sums and the Excel sheet; rounding to two decimals
// affects the text alone.
void setze(TPruefzelle& zelle, double wert) {
  zelle.Zahl = wert;
  zelle.Text = ZahlFest(wert, 2, Zahlenformat().Dezimaltrenner);
}

}  // namespace

TPruefbilanz*& OffenePruefbilanz() {
  static TPruefbilanz* offen = nullptr;
  return offen;
}

TPruefbilanz::TPruefbilanz() : Speicherordner(Pfade().Temppfad) {
  m_zeilen = {{{"Variante", {}}, {_("Ergebnisse"), {}}}, {{"System", {}}, {_("Ergebnisse"), {}}}};
}

// Rows may differ in length and are widened on demand. The row itself must exist, else at()
// throws; a returned reference is lost when its row grows again or rows are inserted.
TPruefzelle& TPruefbilanz::zelle(size_t zeile, size_t spalte) {
  std::vector<TPruefzelle>& z = m_zeilen.at(zeile);
  if (z.size() <= spalte) z.resize(spalte + 1);
  return z[spalte];
}

void TPruefbilanz::NeueSpalte(const std::string& ueberschrift, const std::string& zweiteZeile) {
  size_t spalten = 2;
  // The widest row decides, since a row without a value for a variant stays short. Writing both
  // headings then widens rows 0 and 1, so the next call lands one column further even if no result
  // was entered.
  for (const auto& z : m_zeilen) spalten = std::max(spalten, z.size());
  m_spalte = static_cast<int>(spalten);
  zelle(0, spalten).Text = ueberschrift;
  zelle(1, spalten).Text = "'" + zweiteZeile;
}

void TPruefbilanz::TrageErgebnisEin(const Ergrec& ergebnis) {
  if (ergebnis.Jahr == 0.0 || m_spalte < 0) return;
  const std::string name = ergebnis.Langname.str();
  // The search starts below the evaluation rows, so a result named like one of their labels gets a
  // row of its own instead of adding to the evaluation.
  const size_t ab = m_ausgewertet ? ErsteErgebniszeile + Auswertungszeilen : ErsteErgebniszeile;
  size_t zeile = m_zeilen.size();
  for (size_t i = ab; i < m_zeilen.size() && zeile == m_zeilen.size(); ++i)
    if (m_zeilen[i].size() > 1 && GleichOhneGross(m_zeilen[i][1].Text, name)) zeile = i;
  // The sign is fixed by the first record of a name; later records of that name add to the row
  // whatever their kind.
  if (zeile == m_zeilen.size()) m_zeilen.push_back({{vorzeichen(ergebnis.Bilanzkategorie), {}}, {name, {}}});
  TPruefzelle& z = zelle(zeile, static_cast<size_t>(m_spalte));
  setze(z, z.Zahl.value_or(0.0) + ergebnis.Jahr / 1000.0);
}

bool TPruefbilanz::ZaehltAlsSolar(const std::string& name) {
  return name.find("ol") != std::string::npos ||
         Grossbuchstaben(name).find(Grossbuchstaben("SK an Speicher")) != std::string::npos;
}

// Example: supply 600 solar and 400 other, 900 delivered, 60 losses, 20 sinks and 1500 under " G"
// give coverage 60.00, solar share of consumption 66.67, efficiency 40.00 and an error of 1000 -
// 60 - 20 - 900 = 20, which is 2.00 %.
void TPruefbilanz::ErgaenzeAuswertung() {
  if (m_ausgewertet) return;
  m_ausgewertet = true;
  const std::string linie(34, '-');
  const std::vector<std::string> texte{_("Deckung [%]"),      _("Solarertrag bezogen auf Verbrauch [%]"),
                                       _("Nutzungsgrad [%]"), linie,
                                       _("Bilanzfehler [kWh]"), _("Bilanzfehler [%]"),
                                       _("ZugefuEhrt"),       _("Geliefert"),
                                       _("Verluste"),         _("Senken"),
                                       linie};
  std::vector<std::vector<TPruefzelle>> neu(Auswertungszeilen);
  for (size_t i = 0; i < texte.size(); ++i) neu[i] = {{}, {texte[i], {}}};
  neu.back() = {{}, {}};
  m_zeilen.insert(m_zeilen.begin() + ErsteErgebniszeile, neu.begin(), neu.end());

  size_t spalten = 2;
  for (const auto& z : m_zeilen) spalten = std::max(spalten, z.size());
  for (size_t s = 2; s < spalten; ++s) {
    double S = 0, A = 0, T = 0, L = 0, K = 0, G = 0;
    for (size_t i = 12; i < m_zeilen.size(); ++i) {
      const auto& z = m_zeilen[i];
      // Short rows and cells without a number are skipped; this also passes over the rule and the
      // blank row at 12 and 13, where the loop starts.
      if (z.size() <= s || !z[s].Zahl) continue;
      const double w = *z[s].Zahl;
      const std::string& zeichen = z[0].Text;
      if (zeichen == " +") (ZaehltAlsSolar(z[1].Text) ? S : A) += w;
      else if (zeichen == "->") T += w;
      else if (zeichen == " -") L += w;
      else if (zeichen == " o") K += w;
      else if (zeichen == " G") G += w;
    }
    const double zu = S + A, fehler = S + A - L - K - T;
    // A ratio whose denominator is 0 leaves its cell empty instead of showing an infinite or
    // undefined number.
    if (zu != 0.0) setze(zelle(2, s), 100.0 * S / zu);
    if (T != 0.0) setze(zelle(3, s), 100.0 * S / T);
    if (G != 0.0) setze(zelle(4, s), 100.0 * S / G);
    setze(zelle(6, s), fehler);
    if (zu != 0.0) setze(zelle(7, s), 100.0 * fehler / zu);
    setze(zelle(8, s), zu);
    setze(zelle(9, s), T);
    setze(zelle(10, s), L);
    setze(zelle(11, s), K);
  }
}

std::vector<std::vector<std::string>> TPruefbilanz::Texte() const {
  std::vector<std::vector<std::string>> texte;
  for (const auto& z : m_zeilen) {
    auto& zeile = texte.emplace_back();
    for (const TPruefzelle& c : z) zeile.push_back(c.Text);
  }
  return texte;
}

bool TPruefbilanz::SpeichereXlsx(const std::string& datei) const {
  lxw_workbook* buch = workbook_new(datei.c_str());
  if (buch == nullptr) return false;
  lxw_worksheet* blatt = workbook_add_worksheet(buch, nullptr);
  for (size_t z = 0; z < m_zeilen.size(); ++z)
    for (size_t s = 0; s < m_zeilen[z].size(); ++s) {
      const TPruefzelle& c = m_zeilen[z][s];
      const auto zeile = static_cast<lxw_row_t>(z);
      const auto spalte = static_cast<lxw_col_t>(s);
      if (c.Zahl) worksheet_write_number(blatt, zeile, spalte, *c.Zahl, nullptr);
      else if (!c.Text.empty()) worksheet_write_string(blatt, zeile, spalte, c.Text.c_str(), nullptr);
    }
  // libxlsxwriter writes the file on closing and frees the workbook there, so an unwritable path
  // shows up in this result.
  return workbook_close(buch) == LXW_NO_ERROR;
}

void ErfasseVorlagenbilanz(TAbstractKomp& anlage, TPruefbilanz& tabelle) {
  constexpr const char* Einstrahlung = "Einstrahlung auf die BezugsflaEche";
  tabelle.NeueSpalte(anlage.getKennungPtr()->Name.str(), anlage.getKennungPtr()->Typ.str());
  for (Ergrec e : KopierteErgebnisse(anlage)) {
    // Long names are made in the program's language.
    const std::string name = e.Langname.str();
    // Tested before the kinds, so this record is entered once and keeps its own kind; a kind
    // outside 200 to 203 gets the sign " G", the base of the efficiency row.
    if (GleichOhneGross(name, Einstrahlung) || GleichOhneGross(name, Uebersetze(Einstrahlung))) {
      tabelle.TrageErgebnisEin(e);
    } else if (e.Bilanzkategorie == 199 || e.Bilanzkategorie == 200) {
      // The loop variable is a copy, so the changed kind reaches the table but not the list being
      // walked.
      e.Bilanzkategorie = 200;
      tabelle.TrageErgebnisEin(e);
    } else if (e.Bilanzkategorie >= 201 && e.Bilanzkategorie <= 203) {
      tabelle.TrageErgebnisEin(e);
    }
  }
}
