#include "plugins/plantlib/enev/enevgebaeude.h"

#include <array>

namespace {

constexpr uint8_t Heizkoerper = 1;
constexpr uint8_t Flaechenheizung = 2;

// The value for choice `wahl` (1 = first), 0 outside the table.
template <size_t N>
double nachWahl(uint8_t wahl, const std::array<double, N>& werte) {
  return wahl >= 1 && wahl <= N ? werte[wahl - 1] : 0.0;
}

// The building's fields between the parameter block and the object, which
// name them alike.
template <typename Von, typename Nach>
void KopiereGebaeude(const Von& von, Nach& nach) {
  nach.Haustyp = von.Haustyp;
  nach.BeheizteWohnflaeche = von.BeheizteWohnflaeche;
  nach.GebaeudeBreite = von.GebaeudeBreite;
  nach.GebaeudeLaenge = von.GebaeudeLaenge;
  nach.AnzahlEtagen = von.AnzahlEtagen;
  nach.Etagenhoehe = von.Etagenhoehe;
  nach.Eingabeart = von.Eingabeart;
  nach.Heizflaechenart = von.Heizflaechenart;
  nach.HK_Raumtemperaturregelung = von.HK_Raumtemperaturregelung;
  nach.HK_Uebertemperatur = von.HK_Uebertemperatur;
  nach.HK_Anordnung = von.HK_Anordnung;
  nach.FH_Raumtemperaturregelung = von.FH_Raumtemperaturregelung;
  nach.FH_System = von.FH_System;
  nach.FH_Daemmung = von.FH_Daemmung;
}

}  // namespace

EnEVGebaeude EnEVGebaeude::CreateAusParameter(const EnEVParameterblock& block) {
  EnEVGebaeude gebaeude;
  KopiereGebaeude(block, gebaeude);
  return gebaeude;
}

void EnEVGebaeude::schreibeParameter(EnEVParameterblock& block) const { KopiereGebaeude(*this, block); }

// Storeys of usual height take the fixed ratio of net floor area to volume.
double EnEVGebaeude::BruttoVolumen() const {
  if (Etagenhoehe >= 2.5 && Etagenhoehe <= 3.0) return Nettogrundflaeche() / 0.32;
  return Nettogrundflaeche() / (1.0 / Etagenhoehe - 0.04);
}

double EnEVGebaeude::eta_L() const {
  if (Heizflaechenart == Heizkoerper) {
    const double ueber = HK_Uebertemperatur == 1 ? 0.88 : HK_Uebertemperatur == 2 ? 0.93 : 0.95;
    const double anordnung = HK_Anordnung == 1 ? 0.87 : HK_Anordnung == 2 ? 0.83 : HK_Anordnung == 3 ? 0.88 : 0.95;
    return (ueber + anordnung) / 2.0;
  }
  if (Heizflaechenart == Flaechenheizung) return nachWahl(FH_System, std::array{1.0, 1.0, 1.0, 0.96, 0.93});
  return 0.0;
}

double EnEVGebaeude::eta_C() const {
  if (Heizflaechenart == Heizkoerper)
    return nachWahl(HK_Raumtemperaturregelung, std::array{0.80, 0.88, 0.93, 0.95, 0.97, 0.99});
  if (Heizflaechenart == Flaechenheizung)
    return nachWahl(FH_Raumtemperaturregelung, std::array{0.75, 0.78, 0.83, 0.88, 0.93, 0.95});
  return 0.0;
}

double EnEVGebaeude::eta_B() const {
  if (Heizflaechenart == Heizkoerper) return 1.0;
  if (Heizflaechenart == Flaechenheizung) {
    const double system = nachWahl(FH_System, std::array{0.93, 0.96, 0.98, 0.93, 0.93});
    const double daemmung = nachWahl(FH_Daemmung, std::array{0.86, 0.95, 0.99});
    return (system + daemmung) / 2.0;
  }
  return 0.0;
}
