#include "plugins/solarbasis/bruttowaermeertrag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

// Wh/m² in whole kWh/m², halves to the even neighbour; +0.0 turns a
// rounded -0 into 0.
double ganzeKWh(double wh) { return std::nearbyint(wh / 1000.0) + 0.0; }

std::string ganzzahlText(double wert) { return ZahlFest(wert, 0, Zahlenformat().Dezimaltrenner); }

}  // namespace

TBruttoHeatYield::TBruttoHeatYield(std::string standort, TDeltaTm deltaTm, double neigung, double azimut,
                                   double anzahl, std::string kollektor)
    : Standort(std::move(standort)),
      Kollektor(std::move(kollektor)),
      Anzahl(anzahl),
      Azimut(azimut),
      Neigung(neigung),
      DeltaTm(std::move(deltaTm)) {}

TErtragstabelle Ertragstabelle(const TBruttoHeatYield& ertrag) {
  static constexpr const char* Monate[] = {N_("Jan"), N_("Feb"), N_("Mrz"), N_("Apr"), N_("Mai"), N_("Jun"),
                                           N_("Jul"), N_("Aug"), N_("Sep"), N_("Okt"), N_("Nov"), N_("Dez")};
  TErtragstabelle tabelle(6);
  tabelle[0][1] = _("Globalstrahlung in ") + _("kWh/mQUU");
  for (size_t m = 0; m < 12; ++m) tabelle[1][m + 1] = Uebersetze(Monate[m]);
  tabelle[1][13] = _("Jahr");

  double jahr = 0.0;
  for (size_t m = 0; m < 12; ++m) {
    tabelle[2][m + 1] = ganzzahlText(ganzeKWh(ertrag.SummeVerschattet[m]));
    jahr += ertrag.SummeVerschattet[m];
  }
  tabelle[2][13] = ganzzahlText(ganzeKWh(jahr));

  tabelle[4][1] = _("Kollektorertrag bei fester mittl. Kollektortemperaturdifferenz (Tm) in ") + _("K");
  tabelle[5][1] = _("Kollektorertrag in ") + _("kWh/mQUU");
  for (size_t i = 0; i < ertrag.DeltaTm.size(); ++i) {
    std::array<std::string, 14>& zeile = tabelle.emplace_back();
    zeile[0] = "Tm = " + ZahlText(ertrag.DeltaTm[i]);
    double summe = 0.0;
    for (size_t m = 0; m < 12; ++m) {
      const std::vector<double>& monat = ertrag.Ertraege[m];
      const double gezeigt = i < monat.size() ? std::max(0.0, ganzeKWh(monat[i])) : 0.0;
      zeile[m + 1] = ganzzahlText(gezeigt);
      summe += gezeigt;
    }
    zeile[13] = ganzzahlText(summe);
  }
  return tabelle;
}
