/*
 * Collects annual energies in rows of text cells and derives key figures, a flow list and
 * delimited text from them. Records enter through TrageEnergieEin, while the caller sets the
 * public sums itself; ErgaenzeKennzahlen then frames the rows with ratios and the balance, so it
 * has to run after both. BildeFlussliste and TabellenZeilen read the finished cells. Row 0 is the
 * heading from construction on, which is why the searches start at row 1.
 */
#include "app/bilanz/bilanztabelle.h"

#include <cmath>
#include <string_view>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr int SpalteVorzeichen = 0, SpalteName = 1, SpalteKurz = 2, SpalteGruppe = 3, SpalteEinheit = 5,
              SpalteWh = 6;

// The supplied heat the sun gives without the collectors: a pool's gains by
// radiation, by their records' short name (letter case aside).
constexpr std::string_view Solargewinne[] = {"E-SB Strahlung"};

bool istSolargewinn(const std::string& kurzname) {
  for (std::string_view s : Solargewinne)
    if (GleichOhneGross(kurzname, s)) return true;
  return false;
}

// Numbers in cells carry two decimals.
std::string zahl(double wert) { return ZahlFest(wert, 2, Zahlenformat().Dezimaltrenner); }

// Reads the cell back with the same decimal separator that zahl wrote it with; the flow entries
// carry their values as text.
double wertVon(const TsenkeyEintrag& e) {
  double wert = 0.0;
  LiesZahlGanz(Trim(e.Wert), Zahlenformat().Dezimaltrenner, wert);
  return wert;
}

// A cell as delimited text: quoted, with its quotes doubled, when it holds
// a blank, a control character, a quote or the TAB.
std::string begrenzt(const std::string& zelle) {
  bool quoten = false;
  // Taken as unsigned, the bytes of accented letters lie above the blank and do not force quotes.
  // An empty cell stays unquoted, and a cell holding a"b becomes "a""b".
  for (unsigned char c : zelle) quoten = quoten || c <= ' ' || c == '"';
  if (!quoten) return zelle;
  std::string text = "\"";
  for (char c : zelle) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

}  // namespace

// The leading blanks belong to the sign: BildeFlussliste compares these texts exactly, so a change
// here must be made there too.
std::string BilanzVorzeichen(int kategorie) {
  switch (kategorie) {
    case 196:
    case 203:
      return " o";
    case 197:
    case 201:
      return " -";
    case 198:
    case 200:
      return " +";
    case 202:
      return "->";
    default:
      return "";
  }
}

TBilanzTabelle::TBilanzTabelle() {
  TBilanzZeile kopf;
  kopf.Zelle[SpalteVorzeichen] = _("Typ");
  kopf.Zelle[SpalteName] = _("Bezeichnung");
  kopf.Zelle[SpalteKurz] = _("AbkuErzung");
  kopf.Zelle[SpalteEinheit] = _("Einheit");
  kopf.Zelle[SpalteWh] = _("FuEr Sankey in Wh");
  m_zeilen.push_back(kopf);
}

void TBilanzTabelle::InitTabelle(const std::string& systemname, const std::string& einheitendatei) {
  // Loading comes first: when it raises, the heading and the sums are still as they were.
  m_einheiten.SetDatei(einheitendatei);
  m_zeilen[0].Zelle[BilanzWertspalte] = _("Anlage: ") + systemname;
  SolarErbracht = ZentraleErbracht = SolarVerbrauch = 0.0;
  Zugefuehrt = Abgefuehrt = Verluste = Energieinhalt = SummeKollektorEin = 0.0;
}

void TBilanzTabelle::setzeEnergie(TBilanzZeile& zeile, double wert, bool gestrichelt) const {
  // The Wh cell is filled before the dash is decided, so it stays a number even when value and
  // unit show "--".
  zeile.Zelle[SpalteWh] = zahl(wert);
  if (gestrichelt && IstNull(wert * 3600.0)) {
    zeile.Zelle[BilanzWertspalte] = zeile.Zelle[SpalteEinheit] = "--";
    return;
  }
  TUmrechnung u;
  // The conversion takes joules: 2 Wh go in as 7200.
  m_einheiten.Umrechnen("Eth", wert * 3600.0, true, u);
  zeile.Zelle[BilanzWertspalte] = u.ZahlStr;
  zeile.Zelle[SpalteEinheit] = u.EinhStr;
}

void TBilanzTabelle::setzeAnteil(TBilanzZeile& zeile, double anteil, bool gestrichelt) const {
  // For a ratio this column holds the plain fraction, not Wh: 0.75 gives two decimals of 0.75,
  // while column 4 shows it in the user's unit.
  zeile.Zelle[SpalteWh] = zahl(anteil);
  if (gestrichelt && IstNull(anteil)) {
    zeile.Zelle[BilanzWertspalte] = zeile.Zelle[SpalteEinheit] = "--";
    return;
  }
  TUmrechnung u;
  m_einheiten.Umrechnen("PP", anteil, true, u);
  zeile.Zelle[BilanzWertspalte] = u.ZahlStr;
  zeile.Zelle[SpalteEinheit] = Uebersetze(u.EinhStr);
}

void TBilanzTabelle::TrageEnergieEin(const Ergrec& ergebnis, int gruppe) {
  const double wert = ergebnis.Jahr;
  if (wert == 0.0) return;
  const std::string langname = ergebnis.Langname.str();
  // Column 1 holds the name translated and trimmed; the name is compared
  // translated but untrimmed, so that a trailing blank keeps a row apart
  // in every language. Names of components with a detail ("Speicherverluste
  // (S)") are composite and translated piece by piece.
  const std::string gesucht = UebersetzeZusammengesetzt(langname);
  TBilanzZeile* zeile = nullptr;
  for (size_t i = 1; i < m_zeilen.size() && zeile == nullptr; ++i)
    if (GleichOhneGross(m_zeilen[i].Zelle[SpalteName], gesucht)) zeile = &m_zeilen[i];
  if (zeile == nullptr) {
    TBilanzZeile neu;
    // The sign follows the record's kind, whereas the group is whatever the caller passes; the two
    // need not agree.
    neu.Zelle[SpalteVorzeichen] = BilanzVorzeichen(ergebnis.Bilanzkategorie);
    neu.Zelle[SpalteName] = Trim(UebersetzeZusammengesetzt(Trim(langname)));
    neu.Zelle[SpalteKurz] = UebersetzeZusammengesetzt(ergebnis.Kurzname.str());
    neu.Zelle[SpalteGruppe] = std::to_string(gruppe);
    m_zeilen.push_back(neu);
    // The pointer is taken after the row was appended, because growing the vector can move its
    // rows.
    zeile = &m_zeilen.back();
  }
  // The exact sum is kept beside the cells and they are rewritten from it: 1000 Wh and then 500 Wh
  // give a row of 1500. Adding up the rounded text instead would gather rounding errors. Sign,
  // short name and group remain those of the first record.
  zeile->Wh += wert;
  setzeEnergie(*zeile, zeile->Wh, false);
  // Counted per record, so it also grows when the value went into an existing row.
  if (ergebnis.Bilanzkategorie == 198) SummeKollektorEin += wert;
}

void TBilanzTabelle::FuegeUeberschriftEin(const std::string& text) {
  // The first row stays empty and sets the heading apart from the rows above.
  m_zeilen.emplace_back();
  m_zeilen.emplace_back().Zelle[SpalteName] = text;
}

void TBilanzTabelle::ErgaenzeKennzahlen() {
  // Eight rows, of which number 6 stays empty as a gap before the collector heading. Each call
  // inserts its rows anew, so the table must get this treatment once.
  std::vector<TBilanzZeile> vorn(8);
  const auto label = [](TBilanzZeile& z, const char* text) { z.Zelle[SpalteName] = Uebersetze(text); };
  label(vorn[0], N_("Solarsystem und Anlagensystem"));
  label(vorn[1], N_("Solarsystem Erbracht"));
  setzeEnergie(vorn[1], SolarErbracht, true);
  label(vorn[2], N_("Energiezentrale Erbracht"));
  setzeEnergie(vorn[2], ZentraleErbracht, false);
  const std::string& solar = vorn[1].Zelle[SpalteName];
  // The label spells out the formula with the translated names of the two rows above, so both must
  // have been labelled before.
  vorn[3].Zelle[SpalteName] =
      _("Deckung") + " : " + solar + "/(" + solar + " + " + vorn[2].Zelle[SpalteName] + ")";
  // A purely solar system covers everything: the ratio needs only a
  // delivered energy at all.
  const double erbracht = SolarErbracht + ZentraleErbracht;
  // With 300 Wh from the sun and 100 Wh from the boiler the coverage is 300 / 400 = 0.75. Without
  // any delivered energy the 0 shows as "--".
  setzeAnteil(vorn[3], erbracht != 0.0 ? SolarErbracht / erbracht : 0.0, true);
  // The solar heat counts what it covers of the store's and the
  // circulation's losses too: against the heat delivered alone it can
  // exceed the whole, so it is a yield, not a coverage.
  label(vorn[4], N_("Solarertrag bezogen auf Verbrauch"));
  // 600 Wh of solar heat against 500 Wh delivered gives 1.2, which is not capped.
  setzeAnteil(vorn[4], Abgefuehrt != 0.0 ? SolarVerbrauch / Abgefuehrt : 0.0, true);
  label(vorn[5], N_("Nutzungsgrad"));
  setzeAnteil(vorn[5], SummeKollektorEin != 0.0 ? SolarErbracht / SummeKollektorEin : 0.0, true);
  label(vorn[7], N_("Energiebilanz Kollektorkreis"));
  // Inserted behind the heading row, which has to remain row 0.
  m_zeilen.insert(m_zeilen.begin() + 1, vorn.begin(), vorn.end());

  // Rows 0 and 8 stay empty and frame the block.
  std::vector<TBilanzZeile> hinten(9);
  label(hinten[1], N_("UEbersicht Energiebilanz System"));
  // What was supplied and found neither as loss, nor as stored, nor as delivered energy: 1000 -
  // 100 - 50 - 830 leaves 20 Wh, a fraction of 0.02 in the next row.
  const double fehler = Zugefuehrt - Verluste - Energieinhalt - Abgefuehrt;
  label(hinten[2], N_("Bilanzfehler"));
  setzeEnergie(hinten[2], fehler, false);
  label(hinten[3], N_("Bilanzfehler"));
  setzeAnteil(hinten[3], Zugefuehrt != 0.0 ? fehler / Zugefuehrt : 0.0, false);
  label(hinten[4], N_("ZugefuEhrt"));
  setzeEnergie(hinten[4], Zugefuehrt, false);
  label(hinten[5], N_("AbgefuEhrt"));
  setzeEnergie(hinten[5], Abgefuehrt, false);
  label(hinten[6], N_("Verluste"));
  setzeEnergie(hinten[6], Verluste, false);
  label(hinten[7], N_("AEnderung des Energieinhaltes"));
  setzeEnergie(hinten[7], Energieinhalt, false);
  m_zeilen.insert(m_zeilen.end(), hinten.begin(), hinten.end());
}

Flussliste TBilanzTabelle::BildeFlussliste() const {
  Flussliste liste;
  liste.push_back({m_zeilen[0].Zelle[SpalteVorzeichen], _("Bilanz des Gesamtsystems"), ""});
  const auto zeilen = [&](const char* vorzeichen, int gruppe, const char* markierung, bool sortieren) {
    const size_t ab = liste.size();
    for (size_t i = 1; i < m_zeilen.size(); ++i) {
      const TBilanzZeile& z = m_zeilen[i];
      // Sign and group must both match. Key figures, headings and gaps have an empty sign and so
      // stay out of the diagram.
      if (z.Zelle[SpalteVorzeichen] == vorzeichen && LiesFeldInt(z.Zelle[SpalteGruppe], 1, '\t') == gruppe)
        liste.push_back({markierung, z.Zelle[SpalteName], z.Zelle[SpalteWh], istSolargewinn(z.Zelle[SpalteKurz])});
    }
    // Sorts from the first entry this call added, so the groups before it keep their order.
    if (sortieren) SortiereEintraege(liste, ab);
  };
  zeilen(" +", 198, "++", false);
  liste.push_back({"=", "", ""});
  zeilen(" +", 200, "+o", true);
  // Since kind 199 has no sign of its own, these are records of kind 202 that the caller entered
  // under group 199.
  zeilen("->", 199, "->", false);
  zeilen(" -", 197, "-u", true);
  liste.push_back({"=", "", ""});
  zeilen("->", 202, "->>", false);
  zeilen(" -", 201, "-u", true);
  return liste;
}

void TBilanzTabelle::SortiereEintraege(Flussliste& liste, size_t ab) {
  // Values 3, 1, 2 become 1, 3, 2 after the first pass and 1, 2, 3 after the second. Entries of
  // equal value may change their order, and a start at or past the end does nothing.
  for (size_t i = ab; i < liste.size(); ++i)
    for (size_t k = i + 1; k < liste.size(); ++k)
      if (wertVon(liste[i]) > wertVon(liste[k])) std::swap(liste[i], liste[k]);
}

std::vector<std::string> TBilanzTabelle::TabellenZeilen() const {
  std::vector<std::string> zeilen;
  for (const TBilanzZeile& z : m_zeilen) {
    std::string zeile;
    for (int s = 0; s < BilanzSpalten; ++s) zeile += (s > 0 ? "\t" : "") + begrenzt(z.Zelle[static_cast<size_t>(s)]);
    zeilen.push_back(zeile);
  }
  return zeilen;
}
