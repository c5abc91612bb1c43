#include "plugins/plantlib/enev/enevenergien.h"

#include <cmath>

namespace {

double Anteil(double solar, double bedarf) { return bedarf > 0.0 ? solar / bedarf * 100.0 : 100.0; }

}  // namespace

double EnEVEnergien::Deckung() const {
  return Anteil(Solarertrag.Summe(), Heizwaerme_Erzeuger.Summe() + Warmwasser_Erzeuger.Summe());
}

double EnEVEnergien::DeckungHzg() const { return Anteil(Solarertrag_Hzg.Summe(), Heizwaerme_Erzeuger.Summe()); }

double EnEVEnergien::DeckungWW() const { return Anteil(Solarertrag_WW.Summe(), Warmwasser_Erzeuger.Summe()); }

void EnEVEnergien::kopiereNach(EnEVEnergien& ziel) const {
  Heizwaerme_Nutzenergie.kopiereNach(ziel.Heizwaerme_Nutzenergie);
  Heizwaerme_Uebergabe.kopiereNach(ziel.Heizwaerme_Uebergabe);
  Heizwaerme_Verteilung.kopiereNach(ziel.Heizwaerme_Verteilung);
  Heizwaerme_Erzeuger.kopiereNach(ziel.Heizwaerme_Erzeuger);
  Warmwasser_Nutzenergie.kopiereNach(ziel.Warmwasser_Nutzenergie);
  Warmwasser_Uebergabe.kopiereNach(ziel.Warmwasser_Uebergabe);
  Warmwasser_Verteilung.kopiereNach(ziel.Warmwasser_Verteilung);
  Warmwasser_Speicher.kopiereNach(ziel.Warmwasser_Speicher);
  Warmwasser_Erzeuger.kopiereNach(ziel.Warmwasser_Erzeuger);
  Solarertrag.kopiereNach(ziel.Solarertrag);
  Solarertrag_WW.kopiereNach(ziel.Solarertrag_WW);
  Solarertrag_Hzg.kopiereNach(ziel.Solarertrag_Hzg);
}

bool EnEVEnergien::istGueltig() const {
  for (const MonatsWerte* reihe :
       {&Heizwaerme_Nutzenergie, &Heizwaerme_Uebergabe, &Heizwaerme_Verteilung, &Heizwaerme_Speicher,
        &Heizwaerme_Erzeuger, &Warmwasser_Nutzenergie, &Warmwasser_Uebergabe, &Warmwasser_Verteilung,
        &Warmwasser_Speicher, &Warmwasser_Erzeuger, &Solarertrag, &Solarertrag_WW, &Solarertrag_Hzg})
    if (!reihe->istGueltig()) return false;
  return std::isfinite(Solarpumpe);
}
