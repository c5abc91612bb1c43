/*
 * Fills one set of boundary values from the building and the system. Each computation first sets
 * the values common to both modes, then lets one mode fill in the rest: standard values come from
 * fixed collectors and formulas over the building's size, planning values are read from the
 * system. The results are copies held in public fields, so after a change to the building or the
 * system berechne must run again.
 */
#include "plugins/plantlib/enev/enevrandbedingungen.h"

#include <cmath>

#include "plugins/plantlib/enev/enevgebaeude.h"
#include "plugins/plantlib/enev/enevsolaranlage.h"

namespace {

// The standard flat-plate and evacuated-tube collectors; Flaeche is the
// collector area [m²] per (gross floor area [m²])^0.8.
struct Standardkollektor {
  double Waermekapazitaet, Konversionsfaktor, IAM50, k1, k2, Flaeche;
};
// Indexed by Kollektorart - 1, so the flat-plate row must stay first and the evacuated-tube row
// second.
constexpr Standardkollektor Standardkollektoren[] = {{6.4, 0.77, 0.9, 3.5, 0.02, 0.09},
                                                     {11.0, 0.71, 0.99, 1.0, 0.009, 0.066}};

}  // namespace

// Building and system are read right here and again on each berechne, so both must outlive this
// object.
EnEVRandbedingungen::EnEVRandbedingungen(const EnEVSolaranlage& anlage, const EnEVGebaeude& gebaeude)
    : m_anlage(&anlage), m_gebaeude(&gebaeude) {
  berechne();
}

void EnEVRandbedingungen::setzeModus(int32_t modus) {
  m_modus = modus;
  berechne();
}

// The common values must come first: berechneStandardwerte uses the temperatures, Bezugsvolumen
// and WWNutzwaermebedarf. An unknown Haustyp gives a hot-water need of 0, and with it no standby
// volume in standard mode.
void EnEVRandbedingungen::berechne() {
  Kaltwassertemperatur = 10.0;
  Warmwassertemperatur = 50.0;
  Kollektorart = m_anlage->Kollektorart();
  Bezugsvolumen = 70.0 * m_anlage->Kollektorflaeche();
  WWNutzwaermebedarf = m_gebaeude->Haustyp == 1 ? 12.0 : m_gebaeude->Haustyp == 2 ? 16.0 : 0.0;
  if (m_modus == Standardwerte) berechneStandardwerte();
  if (m_modus == Planungswerte) berechnePlanungswerte();
}

// The standard collector of the system's kind, tilted 30° and turned 20°
// from south, sized by the building's gross floor area A_B; a collector of
// an unknown kind keeps the values it had.
void EnEVRandbedingungen::berechneStandardwerte() {
  // A building of 10 x 10 m with two storeys has A_B = 200 m²; 200^0.8 is about 69.3, which gives
  // 6.2 m² of flat-plate or 4.6 m² of evacuated-tube collector.
  const double A_B = m_gebaeude->GebaeudeBreite * m_gebaeude->GebaeudeLaenge * m_gebaeude->AnzahlEtagen;
  if (Kollektorart == 1 || Kollektorart == 2) {
    const Standardkollektor& kollektor = Standardkollektoren[Kollektorart - 1];
    Waermekapazitaet = kollektor.Waermekapazitaet;
    Konversionsfaktor = kollektor.Konversionsfaktor;
    IAM50 = kollektor.IAM50;
    k1 = kollektor.k1;
    k2 = kollektor.k2;
    Kollektorflaeche = kollektor.Flaeche * std::pow(A_B, 0.8);
  }
  Azimut = -20.0;
  Neigung = 30.0;
  VorlaufTemperatur = 55.0;
  RuecklaufTemperatur = 45.0;
  Solarvolumen = 2.0 * std::pow(A_B, 0.9);
  Kombispeichervolumen = 1000.0;
  // Follows the system's own collector area, not the standard one computed above: 10 m² give 700
  // l.
  Puffervolumen = Bezugsvolumen;
  // The standby volume that covers the building's daily peak draw; a
  // building without volume has none.
  const double gebaeudevolumen = m_gebaeude->GebaeudeLaenge * m_gebaeude->GebaeudeBreite * m_gebaeude->Etagenhoehe *
                                 m_gebaeude->AnzahlEtagen;  // [m³]
  // Without the guard a volume of 0 would raise 0 to a negative power and give infinity. The
  // annual need is brought to a day by 365 and to litres by 860 / (50 - 10) = 21.5 l per kWh.
  Bereitschaftsvolumen = gebaeudevolumen > 0.0 ? m_gebaeude->Nettogrundflaeche() * WWNutzwaermebedarf / 365.0 * 1.85 *
                                                     std::pow(0.0032 * gebaeudevolumen, -0.42) * 860.0 /
                                                     (Warmwassertemperatur - Kaltwassertemperatur) / 0.95
                                               : 0.0;
  KombispeicherVerlust = 0.4 + 0.14 * std::sqrt(Kombispeichervolumen);
  PufferVerlust = 0.4 + 0.14 * std::sqrt(Puffervolumen);
  const double volumen = Bereitschaftsvolumen + Solarvolumen;
  // The loss of the whole store, scaled to the standby share of its volume; the guard avoids 0 / 0
  // when both parts are empty.
  WWSpeicherVerlust = volumen > 0.0 ? (0.4 + 0.2 * std::pow(volumen, 0.4)) * Bereitschaftsvolumen / volumen : 0.0;
}

void EnEVRandbedingungen::berechnePlanungswerte() {
  Konversionsfaktor = m_anlage->getKollektorkennwertA();
  k1 = m_anlage->getKollektorkennwertB();
  k2 = m_anlage->getKollektorkennwertC();
  IAM50 = m_anlage->getKollektorkennwertD();
  Waermekapazitaet = m_anlage->Waermekapazitaet();
  Kollektorflaeche = m_anlage->Kollektorflaeche();
  Neigung = m_anlage->Neigung();
  Azimut = m_anlage->Azimut();
  VorlaufTemperatur = m_anlage->VorlaufTemperatur();
  RuecklaufTemperatur = m_anlage->RuecklaufTemperatur();
  Kombispeichervolumen = m_anlage->Kombispeichervolumen();
  // Puffervolumen() returns 0 for a system without a buffer store, so 1000 l are used instead.
  Puffervolumen = m_anlage->hatPufferspeicher() ? m_anlage->Puffervolumen() : 1000.0;
  Bereitschaftsvolumen = m_anlage->Bereitschaftsvolumen();
  Solarvolumen = m_anlage->Solarvolumen();
  PufferVerlust = m_anlage->PufferVerlust();
  KombispeicherVerlust = m_anlage->KombispeicherVerlust();
  WWSpeicherVerlust = m_anlage->WWSpeicherVerlust();
}
