// The minute step of the directly fired system with the store exchange and
// legionella protection, in the fixed order weather, circuit, consumer,
// preheat store, standby store; values a later component produces reach
// the earlier ones in the next step.
#include "plugins/plantlib/satypbdft.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSAtypB_DFT::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  const TSAtypB_DFTdata& p = m_parameter;

  const TUmschichtzustand umschichtung{s.UmschichtungAktiv, s.Umschichtstrom, s.Legionellen};
  PruefeUmschichtungUndLegionellen(p, zeit, bereitschaft.WWAustritt, solar.WWAustrittGemischt,
                                   solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);
  const TLegionellenzustand& leg = s.Legionellen;

  Wetterkomponente->rechne(zeit, s.Wetter.data());

  TSolarkreisDaten& kreis = s.Kreis;
  SetzeKreiseingaben(kreis, solar, m_raum);
  const double ruecklauf = kreis.TRuecklauf;
  m_kreis->rechne(zeit, &kreis);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the stores need not compute it.
  if (FeinschrittAngefordert()) return;

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  verbraucherMinutenschritt(zeit, verbraucher, bereitschaft);

  // The protection circulates the whole group.
  if (leg.PhaseLaeuft) s.Umschichtstrom = m_umschichtstrom;
  const double durchfluss = verbraucher.Zapfstrom + s.Umschichtstrom;

  solar.Umgebungstemperatur = m_raum;
  solar.SolarVorlauf = kreis.TVorlauf;
  solar.SolarMassenstrom = kreis.Massenstrom;
  SetzeSolarspeicherZapfung(solar, verbraucher.Zapfstrom, verbraucher.Kaltwassertemperatur, s.Umschichtstrom,
                            bereitschaft.WWAustritt);
  m_solarspeicher->rechne(zeit, &solar);

  // The burner keeps the consumer's set temperature, raised to the
  // protection temperature while a phase runs.
  const double soll = verbraucher.Solltemperatur;
  const double schutz = p.Legionellen.Schutztemperatur;
  bereitschaftMinutenschritt(zeit, bereitschaft, verbraucher, leg.PhaseLaeuft && soll < schutz ? schutz : soll,
                             durchfluss, solar.WWAustrittGemischt);

  PruefeLegionellenphasenEnde(p, zeit, solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);

  // The circuit's heat counts against the return it was handed.
  const double anSpeicher = (kreis.TVorlauf - ruecklauf) * kreis.Massenstrom * cpWasser;
  setzeErgebnisse(solar.WWWaerme, anSpeicher, bereitschaft.Heizstableistung + bereitschaft.Brennerwaerme,
                  kreis.Einstrahlung);
  const bool laeuft = kreis.Massenstrom > 0.0;
  meldeSchrittzeiten(zeit, laeuft, laeuft);
}
