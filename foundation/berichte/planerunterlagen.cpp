/*
 * Builds the planner report, saves it and shows it. ZeigeBericht drives everything: it sets up the
 * frame, lets the components write their sections and then adds the results group. For the
 * results, each copied record has its unit code mapped by gezeigteArt, its 13 values converted by
 * RechneEinheitUm and each value formatted by ZahlText. The setters only store what ZeigeBericht
 * later reads, so they have to be called before it.
 */
#include "foundation/berichte/planerunterlagen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "foundation/berichte/berichtrahmen.h"
#include "foundation/berichte/komponentenberichte.h"
#include "foundation/einheiten/einheiten.h"
#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/monatskuerzel.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kopierteergebnisse.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypSchalter = "LL_BOOLEAN";

// The symbol of a unit code; empty for a code the table does not know.
std::string_view einheitensymbol(int art) {
  return art >= 0 && art < static_cast<int>(Ergebniseinheiten.size())
             ? Ergebniseinheiten[static_cast<size_t>(art)].Symbol
             : std::string_view();
}

// Rates and flows are shown as the amounts of the year and the months they
// sum to; a ratio of the two series as a percentage.
int gezeigteArt(int art) {
  // Each code returned by a mapping here has its own case in RechneEinheitUm, while the codes
  // replaced have none and would stay unconverted there. A new mapping therefore needs a matching
  // case.
  switch (art) {
    case 10:
      return 11;
    case 1:
      return 2;
    case 6:
      return 7;
    case 8:
      return 9;
    case 5:
      return 12;
    default:
      return art;
  }
}

// Series 1 over series 2, year and months; 0 where series 2 is 0.
void verhaeltnisse(const Ergrec& e, std::array<double, 13>& werte) {
  const auto teile = [](double z, double n) { return n == 0.0 ? 0.0 : z / n; };
  // The annual ratio is formed from the annual sums and is not the mean of the monthly ratios, so
  // months with large amounts weigh more.
  werte[0] = teile(e.Jahr, e.Jahr2);
  for (size_t m = 0; m < 12; ++m) werte[m + 1] = teile(e.Monat[m], e.Monat2[m]);
}

// The value rounded to `dezimalen` decimals: first to 15 significant
// digits, then halves away from zero, so that 0.25 gives 0.3 and 1.15 gives
// 1.2 although neither is exact in binary.
double gerundet(double wert, int dezimalen) {
  if (!std::isfinite(wert) || wert == 0.0) return wert;
  // Works on the magnitude so that halves round the same way on both sides of zero; the sign is
  // put back at the end. The fixed '.' is what from_chars expects, whatever the user's number
  // format.
  const std::string text = ZahlAllgemein(std::fabs(wert), '.', 15);
  const size_t punkt = text.find('.');
  // Exponent notation: far below any shown decimal, or too large to have one.
  if (text.find('E') != std::string::npos) return std::fabs(wert) < 1 ? 0.0 : wert;
  // No digit lies beyond the wanted decimals, so there is nothing to round. This also guarantees
  // that text[schnitt] exists below.
  if (punkt == std::string::npos || text.size() <= punkt + 1 + static_cast<size_t>(dezimalen)) return wert;
  // The cut lies just behind the last kept digit. For 0.25 with one decimal it is 3: "0.2" is
  // read, the next digit is '5', and 0.1 is added to give 0.3. With no decimals 12.5 is read as
  // "12." and becomes 13.
  const size_t schnitt = punkt + 1 + static_cast<size_t>(dezimalen);
  double betrag = 0;
  std::from_chars(text.data(), text.data() + schnitt, betrag);
  if (text[schnitt] >= '5') betrag += std::pow(10.0, -dezimalen);
  return std::copysign(betrag, wert);
}

}  // namespace

TPlanerunterlagenObj::TPlanerunterlagenObj(const Projekt& projekt) : m_projekt(projekt) {}

std::string TPlanerunterlagenObj::ZahlText(double wert) {
  // The limit is tested before rounding, so 0.96 still counts as below 1 and is rounded to one
  // decimal, giving 1.0.
  const int dezimalen = wert >= 1 ? 0 : 1;
  return ZahlMitTausendern(0, dezimalen, gerundet(wert, dezimalen));
}

std::string TPlanerunterlagenObj::RechneEinheitUm(const TEinheiten& einheiten, int art, const Ergrec& e,
                                                  std::array<double, 13>& werte) {
  werte[0] = e.Jahr;
  std::copy(std::begin(e.Monat), std::end(e.Monat), werte.begin() + 1);
  std::string einheit(einheitensymbol(art));
  // Evaluated at each call and not here, so a case that rescales the values first, such as the
  // litres, gets the maximum of the rescaled ones. The annual value takes part in it.
  const auto groesste = [&werte] { return *std::max_element(werte.begin(), werte.end()); };
  // Asks the table for the unit that suits the reference value and divides
  // every value by its factor, the offset subtracted first.
  const auto umrechnen = [&](std::string_view groesse, double bezug, double faktorteiler = 1.0) {
    TUmrechnung u;
    einheiten.Umrechnen(groesse, bezug, true, u);
    einheit = u.EinhStr;
    // One unit serves all 13 values, so year and months stay comparable. Dividing the factor by
    // faktorteiler brings Wh to joules in the same step: with a factor of 3,600,000 and a divider
    // of 3600, 5000 Wh become 5.
    for (double& w : werte) w = (w - u.OffSet) / (u.Faktor / faktorteiler);
  };
  // The ratio cases must call verhaeltnisse before umrechnen, since it overwrites the copied
  // series 1 values. Temperatures use the fixed reference 20, so their unit does not depend on the
  // results.
  switch (art) {
    case 0:
      umrechnen("T", 20);
      break;
    case 2:
      // The energies are Wh, the table's base unit J.
      umrechnen("Eel", groesste() * 3600, 3600);
      break;
    case 4:
      umrechnen("E_Flaeche", groesste());
      break;
    case 7:
      // Litres, the table's base unit m³.
      for (double& w : werte) w /= 1000;
      umrechnen("Liter", groesste());
      break;
    case 9:
      umrechnen("Liter", groesste());
      break;
    case 11:
      umrechnen("Gew", groesste());
      break;
    case 12:
      verhaeltnisse(e, werte);
      umrechnen("PP", werte[0]);
      break;
    case 17:
      verhaeltnisse(e, werte);
      umrechnen("T", 20);
      break;
    case 34:
      umrechnen("specIrr", groesste());
      break;
    case 18:
      MeldungsDialog(Format(_("The unit %s can not be converted"), {einheit}), mtWarning, mbOKOnly, 0, mbOK);
      break;
    default:
      break;
  }
  return Uebersetze(einheit);
}

void TPlanerunterlagenObj::schreibeErgebnisse(TXMLReport& bericht) const {
  bericht.NeueFeldergruppe("Ergebnisse");
  TBerichtSchreiber& s = bericht.Schreiber();
  if (!m_mitErgebnissen) {
    bericht.SchreibeZeile("ErgAnzeigen", "F", TypSchalter);
    for (const char* feld : {"Titel", "TJahr", "Jahr", "text"}) bericht.SchreibeZeile(feld, "", TypText);
    for (const char* monat : Monatskuerzel) bericht.SchreibeZeile(std::string("T") + monat, "", TypText);
    for (const char* monat : Monatskuerzel) bericht.SchreibeZeile(monat, "", TypText);
    return;
  }
  bericht.SchreibeZeile("ErgAnzeigen", "T", TypSchalter);
  s.XMLZeileErgaenzen("Titel", _("Ergebnisse") + m_titelzusatz, TypText);
  s.XMLZeileErgaenzen("TJahr", _("Jahr"), TypText);
  for (const char* monat : Monatskuerzel) s.XMLZeileErgaenzen(std::string("T") + monat, Uebersetze(monat), TypText);
  schreibeErgebniszeilen(bericht);
}

void TPlanerunterlagenObj::schreibeErgebniszeilen(TXMLReport& bericht) const {
  TEinheiten einheiten;
  einheiten.SetDatei(EinheitenDatei());
  TBerichtSchreiber& s = bericht.Schreiber();
  const std::string in = _(" in");
  // The loop works on copies, which is why the unit code may be overwritten below.
  for (Ergrec& e : KopierteErgebnisse(*m_anlage)) {
    if (e.Einheit == ErgrecMomentanwert || !IstAktiv(e)) continue;
    e.Einheit = static_cast<uint8_t>(gezeigteArt(e.Einheit));
    // Skips records whose annual value rounds to 0 in the unit before conversion. Code 12 is
    // exempt because it shows a quotient: 0.4 over 0.5 is 0.8, although 0.4 alone would be
    // dropped.
    if (e.Einheit != 12 && std::nearbyint(e.Jahr) == 0.0) continue;
    std::array<double, 13> werte{};
    const std::string einheit = RechneEinheitUm(einheiten, e.Einheit, e, werte);
    // SchreibeZeile starts the record's row; the XMLZeileErgaenzen calls after it add the year and
    // months to that same row, so this call must come first.
    bericht.SchreibeZeile("text", UebersetzeZusammengesetzt(e.Langname.str()) + " " + in + " " + einheit, TypText);
    s.XMLZeileErgaenzen("Jahr", ZahlText(werte[0]), TypText);
    for (size_t m = 0; m < 12; ++m) s.XMLZeileErgaenzen(Monatskuerzel[m], ZahlText(werte[m + 1]), TypText);
  }
}

bool TPlanerunterlagenObj::ZeigeBericht() {
  TXMLReport bericht(m_projekt);
  bericht.SetProjektdatei(MitPfadtrenner(Pfade().Programmpfad) + "Reports/Planerunterlagen.lst");
  bericht.SetXmlDatei(MitPfadtrenner(Pfade().Temppfad) + "quelPlan.xml");
  if (m_anlage != nullptr) bericht.SetVariantenname(m_anlage->getKennungPtr()->Name.str());
  bericht.SetTitel(m_mitDeckblatt);
  bericht.SetOhneTitelseite(false);
  // A missing system counts as failure here, which keeps the dereferences of m_anlage in the block
  // below and in schreibeErgebniszeilen valid.
  bool geschrieben = bericht.ErzeugeRahmen() && m_anlage != nullptr;
  if (geschrieben) {
    try {
      SchreibeKomponentenberichte(*m_anlage, bericht.Wurzel());
      schreibeErgebnisse(bericht);
    } catch (const std::exception&) {
      geschrieben = false;
    }
  }
  // After a failure Speichere is not even called, so a partly filled document is not saved.
  if (!geschrieben || !bericht.Speichere()) {
    ZeigeNachricht(_("Der Projektbericht kann nicht gestartet werden."));
    return false;
  }
  bericht.ZeigeBericht(true);
  return true;
}
