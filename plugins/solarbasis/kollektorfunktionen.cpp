/*
 * Collects stateless helpers for the collector components: interpolation within an hour, sizes
 * rounded up to standard steps, option text, unit conversion and result names. Sizes come in and
 * go out in metres but are compared in whole millimetres. The unit helpers leave the conversion to
 * the user's units table, and the naming and option helpers change the object passed in.
 */
#include "plugins/solarbasis/kollektorfunktionen.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentendetailbez.h"

namespace {

// A length [m] in whole millimetres, halves to the even neighbour.
double ganzeMillimeter(double meter) { return std::nearbyint(meter * 1000.0); }

void meldeNichtPositiv(const std::string& groesse) {
  MeldungsDialog(Format(_("Rohrdurchmesserberechnung: %s <= 0"), {groesse}), mtInformation, mbOKOnly, 0, mbOK);
}

}  // namespace

// The hourly value belongs to the middle of the hour, so ausgabe[5] equals c. With p = 0, c = 10,
// n = 20 the values run from 5 to 9 in the first half and from 10 to 14 in the second.
void InterpoliereStunde(const TStundenreihe& werte, uint16_t u, std::array<double, 10>& ausgabe) {
  if (u >= StundenImJahr) throw std::out_of_range("InterpoliereStunde: Stunde ausserhalb des Jahres");
  const double c = werte[u];
  // c in place of a missing neighbour makes that half hour flat: for u = 0 the first five values
  // all equal c.
  const double p = u == 0 ? c : werte[u - 1u];
  const double n = u == StundenImJahr - 1 ? c : werte[u + 1u];
  for (size_t i = 0; i < 5; ++i) {
    ausgabe[i] = p + static_cast<double>(i + 5) * (c - p) / 10.0;
    ausgabe[5 + i] = c + static_cast<double>(i) * (n - c) / 10.0;
  }
}

// Values that are not positive are replaced after the message, which keeps the division and the
// root defined. A flow of 1 at 1 m/s gives √0.001273 = 0.0357 m, returned as 0.036.
double Rohrdurchmesser(double volumenstrom, double geschwindigkeit) {
  if (geschwindigkeit <= 0.0) {
    meldeNichtPositiv(_("FlieSZgeschwindigkeit"));
    geschwindigkeit = 0.1;
  }
  if (volumenstrom <= 0.0) {
    meldeNichtPositiv(_("Volumenstrom"));
    volumenstrom = 1.0;
  }
  const double d = std::sqrt(4.0 * (volumenstrom / 1000.0) / (std::numbers::pi * geschwindigkeit));
  return ganzeMillimeter(d) / 1000.0;
}

double RundeRohrdurchmesser(double durchmesser) {
  static constexpr double Groessen[] = {10, 15, 18, 20, 22, 25, 28, 32, 35, 40, 42, 50, 65, 80, 100, 125, 150};
  // Rounding first keeps a tiny excess from choosing the next size: 22.3 mm counts as 22 and stays
  // at 22, while 36 mm goes up to 40.
  const double mm = ganzeMillimeter(durchmesser);
  for (double groesse : Groessen)
    if (mm <= groesse) return groesse / 1000.0;
  return mm / 1000.0;
}

double RundeDaemmstaerke(double staerke) {
  struct Stufe {
    double bis, staerke;  // [mm]
  };
  // The last step returns less than its limit: 90 mm and 120 mm both give 100 mm, whereas 160 mm
  // is above all steps and stays 160.
  static constexpr Stufe Stufen[] = {{20, 20}, {30, 30}, {40, 40}, {50, 50}, {65, 65}, {80, 80}, {150, 100}};
  const double mm = ganzeMillimeter(staerke);
  for (const Stufe& s : Stufen)
    if (mm <= s.bis) return s.staerke / 1000.0;
  return mm / 1000.0;
}

// Adding "A=1" and then "B=2" to an empty text gives "A=1;B=2". A key that is already there is not
// replaced, only followed by the new entry.
void FuegeOptionHinzu(TKomponentenKennung& kennung, std::string_view option) {
  if (option.empty()) return;
  std::string text = kennung.Optionen.str();
  if (!text.empty()) text += ';';
  text += option;
  kennung.Optionen = text;
}

void LoescheOptionstext(TKomponentenKennung& kennung) { kennung.Optionen = ""; }

void SetzeFirmaOption(TKomponentenKennung& kennung, std::string_view firma) {
  FuegeOptionHinzu(kennung, "FA=" + std::string(firma));
}

std::string EinheitTextFuerWert(std::string_view groesse, double wert) {
  if (groesse.empty()) return {};
  std::string wertText, einheit;
  WertUndEinheit(groesse, wertText, einheit, -1, wert);
  return einheit;
}

// The quantity 1.0 is converted only to get at the factor and offset, which the table hands back
// in umrechnung.
void UmrechnungVonGroesse(std::string_view groesse, double& faktor, double& offset) {
  if (groesse.empty()) return;
  TEinheiten tabelle;
  tabelle.SetDatei(EinheitenDatei());
  TUmrechnung umrechnung;
  tabelle.Umrechnen(groesse, 1.0, true, umrechnung);
  faktor = umrechnung.Faktor;
  offset = umrechnung.OffSet;
}

std::string WertOhneEinheit(std::string_view groesse, int dezimalen, double wert) {
  std::string wertText, einheit;
  WertUndEinheit(groesse, wertText, einheit, dezimalen, wert);
  return wertText;
}

// The names are overwritten in place, so a second call would start from names that already carry
// the detail.
void ErgrecNamenMitDetail(TAbstractKomp& komponente) {
  std::string detail;
  komponente.getDetailschluessel(detail);
  if (detail.empty()) return;
  const int32_t index = komponente.getDetailindex();
  for (const auto& ergrec : komponente.getErgrecListe()) {
    ergrec->Langname = KomponentenBezeichnung(ergrec->Langname.str(), detail, index);
    ergrec->Kurzname = KomponentenBezeichnung(ergrec->Kurzname.str(), detail, index);
  }
}

// An empty prefix matches every text.
bool BeginntMit(std::string_view text, std::string_view anfang) { return text.starts_with(anfang); }

std::string MitSchraegstrich(std::string_view text) { return "/" + std::string(text); }
