#include "plugins/plantlib/enev/enevenergien.h"

#include <array>
#include <cmath>

namespace {

double Anteil(double solar, double bedarf) { return bedarf > 0.0 ? solar / bedarf * 100.0 : 100.0; }

// The thirteen series, heating first.
constexpr std::array<MonatsWerte EnEVEnergien::*, 13> Reihen = {
    &EnEVEnergien::Heizwaerme_Nutzenergie, &EnEVEnergien::Heizwaerme_Uebergabe,  &EnEVEnergien::Heizwaerme_Verteilung,
    &EnEVEnergien::Heizwaerme_Speicher,    &EnEVEnergien::Heizwaerme_Erzeuger,   &EnEVEnergien::Warmwasser_Nutzenergie,
    &EnEVEnergien::Warmwasser_Uebergabe,   &EnEVEnergien::Warmwasser_Verteilung, &EnEVEnergien::Warmwasser_Speicher,
    &EnEVEnergien::Warmwasser_Erzeuger,    &EnEVEnergien::Solarertrag,           &EnEVEnergien::Solarertrag_WW,
    &EnEVEnergien::Solarertrag_Hzg};

}  // namespace

double EnEVEnergien::Deckung() const {
  return Anteil(Solarertrag.Summe(), Heizwaerme_Erzeuger.Summe() + Warmwasser_Erzeuger.Summe());
}

double EnEVEnergien::DeckungHzg() const { return Anteil(Solarertrag_Hzg.Summe(), Heizwaerme_Erzeuger.Summe()); }

double EnEVEnergien::DeckungWW() const { return Anteil(Solarertrag_WW.Summe(), Warmwasser_Erzeuger.Summe()); }

void EnEVEnergien::kopiereNach(EnEVEnergien& ziel) const {
  for (MonatsWerte EnEVEnergien::*reihe : Reihen)
    if (reihe != &EnEVEnergien::Heizwaerme_Speicher) (this->*reihe).kopiereNach(ziel.*reihe);
}

bool EnEVEnergien::istGueltig() const {
  for (MonatsWerte EnEVEnergien::*reihe : Reihen)
    if (!(this->*reihe).istGueltig()) return false;
  return std::isfinite(Solarpumpe);
}
