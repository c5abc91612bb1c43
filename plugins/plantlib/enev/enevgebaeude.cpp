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

}  // namespace

EnEVGebaeude EnEVGebaeude::CreateAusParameter(const EnEVParameterblock& block) {
  EnEVGebaeude gebaeude;
  gebaeude.Haustyp = block.Haustyp;
  gebaeude.BeheizteWohnflaeche = block.BeheizteWohnflaeche;
  gebaeude.GebaeudeBreite = block.GebaeudeBreite;
  gebaeude.GebaeudeLaenge = block.GebaeudeLaenge;
  gebaeude.AnzahlEtagen = block.AnzahlEtagen;
  gebaeude.Etagenhoehe = block.Etagenhoehe;
  gebaeude.Eingabeart = block.Eingabeart;
  gebaeude.Heizflaechenart = block.Heizflaechenart;
  gebaeude.HK_Raumtemperaturregelung = block.HK_Raumtemperaturregelung;
  gebaeude.HK_Uebertemperatur = block.HK_Uebertemperatur;
  gebaeude.HK_Anordnung = block.HK_Anordnung;
  gebaeude.FH_Raumtemperaturregelung = block.FH_Raumtemperaturregelung;
  gebaeude.FH_System = block.FH_System;
  gebaeude.FH_Daemmung = block.FH_Daemmung;
  return gebaeude;
}

void EnEVGebaeude::schreibeParameter(EnEVParameterblock& block) const {
  block.Haustyp = Haustyp;
  block.BeheizteWohnflaeche = BeheizteWohnflaeche;
  block.GebaeudeBreite = GebaeudeBreite;
  block.GebaeudeLaenge = GebaeudeLaenge;
  block.AnzahlEtagen = AnzahlEtagen;
  block.Etagenhoehe = Etagenhoehe;
  block.Eingabeart = Eingabeart;
  block.Heizflaechenart = Heizflaechenart;
  block.HK_Raumtemperaturregelung = HK_Raumtemperaturregelung;
  block.HK_Uebertemperatur = HK_Uebertemperatur;
  block.HK_Anordnung = HK_Anordnung;
  block.FH_Raumtemperaturregelung = FH_Raumtemperaturregelung;
  block.FH_System = FH_System;
  block.FH_Daemmung = FH_Daemmung;
}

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
