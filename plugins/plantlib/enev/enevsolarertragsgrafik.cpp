#include "plugins/plantlib/enev/enevsolarertragsgrafik.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/vektorzeichnung.h"
#include "plugins/plantlib/enev/enevbericht.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

TDiagrammreihe monatsbalken(const char* titel, TFarbe farbe, const MonatsWerte& werte) {
  TDiagrammreihe reihe;
  reihe.Art = TReihenart::Balken;
  reihe.Titel = _(titel);
  reihe.Farbe = farbe;
  for (int monat = 0; monat < 12; ++monat) reihe.Punkte.push_back({static_cast<double>(monat), werte.Wert(monat)});
  return reihe;
}

}  // namespace

TDiagramm EnEVSolarertragsdiagramm(const EnEVModell& modell) {
  TDiagramm d;
  d.TitelSichtbar = false;
  d.Balkenbreite = 0.8;
  for (int monat = 1; monat <= 12; ++monat) {
    std::string kuerzel;
    MonatsKuerzel(monat, kuerzel);
    d.XAchse.Kategorien.push_back(kuerzel);
  }
  d.Links.Titel = "kWh";
  d.Links.Raster = true;
  d.Reihen.push_back(
      monatsbalken(N_("Norm (Standardwerte)"), RGBFarbe(37, 81, 147), modell.Standard().Energien().Solarertrag));
  d.Reihen.push_back(
      monatsbalken(N_("Norm (Planungswerte)"), RGBFarbe(117, 151, 193), modell.Planung().Energien().Solarertrag));
  if (modell.Simulation().ErgebnisseGueltig())
    d.Reihen.push_back(
        monatsbalken(N_("Simulation"), RGBFarbe(255, 214, 23), modell.Simulation().Energien().Solarertrag));
  double groesster = 0;
  for (const TDiagrammreihe& reihe : d.Reihen)
    for (const TDiagrammpunkt& p : reihe.Punkte) groesster = std::max(groesster, p.Y);
  d.Links.Automatisch = false;
  d.Links.Minimum = 0;
  d.Links.Maximum = 1.1 * groesster;
  return d;
}

void SpeichereEnEVSolarertragsgrafik(const EnEVModell& modell) {
  TDiagramm diagramm = EnEVSolarertragsdiagramm(modell);
  diagramm.Links.Beschriftungshoehe = EnEVGrafikachsenschrift;
  std::unique_ptr<TBild> bild = NeueVektorzeichnung(EnEVGrafikbreite, EnEVGrafikhoehe);
  if (!bild) return;
  diagramm.Zeichne(bild->Zeichenflaeche(), {0, 0, EnEVGrafikbreite - 1, EnEVGrafikhoehe - 1});
  bild->Speichern(MitPfadtrenner(Pfade().Benutzerpfad) + EnEVSolarertragsgrafik);
}

