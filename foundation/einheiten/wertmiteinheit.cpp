#include "foundation/einheiten/wertmiteinheit.h"

#include <algorithm>
#include <cmath>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

TUmrechnung umgerechnet(std::string_view groesse, double wert, bool automatisch = true) {
  TUmrechnung ergebnis;
  GespeicherteEinheiten(Pfade().Einheitenpfad + "einheiten.txt")->Umrechnen(groesse, wert, automatisch, ergebnis);
  return ergebnis;
}

// The converted value written with thousands separators and the given
// decimals (the class library keeps at most 18), rounded once from the value
// itself: the table's text is already rounded to the unit's own decimals, and
// rounding that text again moved 22.745 to "22.8". A negative count keeps the
// table's text, as does a quantity the table does not know (its text is no
// value of the quantity) or a text that reads back as no number.
std::string mitDezimalen(const TUmrechnung& u, double wert, int dezimalen) {
  double gelesen = 0.0;
  if (dezimalen < 0 || u.EinhStr == "???" || !LiesZahlGanz(u.ZahlStr, Zahlenformat().Dezimaltrenner, gelesen))
    return u.ZahlStr;
  const std::string format = "%." + std::to_string(std::min(dezimalen, 18)) + "n";
  return Format(format, {RundeSignifikant(10, (wert - u.OffSet) / u.Faktor)});
}

// An empty unit name (a units file that vanished) stays empty: the empty
// msgid must not reach a catalogue.
std::string uebersetzteEinheit(const std::string& einheit) { return einheit.empty() ? einheit : Uebersetze(einheit); }

}  // namespace

std::string WertMitEinheit(std::string_view groesse, int dezimalen, double wert) {
  const TUmrechnung u = umgerechnet(groesse, wert);
  return mitDezimalen(u, wert, dezimalen) + " " + uebersetzteEinheit(u.EinhStr);
}

std::string Laengenseite(double grad) {
  if (std::abs(grad) < 0.05) return {};
  return grad < 0 ? _("Ost") : _("West");
}

std::string LaengengradMitSeite(double grad) {
  const std::string seite = Laengenseite(grad);
  return WertMitEinheit("Gr", -1, seite.empty() ? 0.0 : std::abs(grad)) + (seite.empty() ? "" : " " + seite);
}

void WertUndEinheit(std::string_view groesse, std::string& wertText, std::string& einheit, int dezimalen, double wert) {
  const TUmrechnung u = umgerechnet(groesse, wert);
  wertText = mitDezimalen(u, wert, dezimalen);
  einheit = u.EinhStr;
}

std::string WertInAnzeigeeinheit(std::string_view groesse, double wert) {
  return umgerechnet(groesse, wert, false).ZahlStr;
}

std::string EinheitVonGroesse(std::string_view groesse) {
  if (groesse.empty()) return {};
  return umgerechnet(groesse, 1.0).EinhStr;
}

std::string ErgEinheitText(std::string_view symbol) {
  // Only the codes up to 18 are looked up; the later ones name quantities
  // that the curve selection shows with their own symbol.
  for (size_t code = 0; code <= 18; ++code) {
    if (!GleichOhneGross(symbol, Ergebniseinheiten[code].Symbol)) continue;
    if (code == GasmengeCode) return std::string(symbol);
    const std::string_view groesse = Ergebniseinheiten[code].Groesse;
    if (GleichOhneGross(groesse, "Pseudo") || GleichOhneGross(groesse, "PrCent")) return std::string(groesse);
    return EinheitVonGroesse(groesse);
  }
  return std::string(symbol);
}
