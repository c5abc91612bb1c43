// The minute step of the directly fired system with the store exchange and
// legionella protection, in the fixed order weather, consumer, circuit,
// preheat store, standby store; values a later component produces reach
// the earlier ones in the next step.
#include <exception>

#include "plugins/plantlib/satypbdft.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSAtypB_DFT::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypB_DFT::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  const TSAtypB_DFTdata& p = m_parameter;
  const double raum = m_raum;

  const TUmschichtzustand umschichtung{s.UmschichtungAktiv, s.Umschichtstrom, s.Legionellen};
  PruefeUmschichtungUndLegionellen(p, zeit, bereitschaft.WWAustritt, solar.WWAustrittGemischt,
                                   solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);
  const TLegionellenzustand& leg = s.Legionellen;

  Wetterkomponente->rechne(zeit, s.Wetter.data());

  // No boiler reports an operating day: the consumer mixes by its second
  // limit.
  TWWSchnittstelle& verbraucher = s.Verbraucher;
  verbraucher.MischgrenzeA = 0;
  verbraucher.Vorlauftemperatur = bereitschaft.WWAustritt;
  verbraucher.Umgebungstemperatur = raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  TSolarkreisDaten& kreis = s.Kreis;
  kreis.TRaum = raum;
  kreis.TReferenz = solar.Kollektorbezugstemperatur;
  kreis.TRuecklauf = solar.SolarRuecklaufKorrigiert;
  kreis.Gesperrt = solar.KollektorladungErlaubt != 0 ? 0 : 1;
  kreis.TOben = solar.Solltemperatur;
  const double ruecklauf = kreis.TRuecklauf;
  m_kreis->rechne(zeit, &kreis);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the stores need not compute it.
  if (FeinschrittAngefordert()) return;

  // The protection circulates the whole group.
  if (leg.PhaseLaeuft) s.Umschichtstrom = m_umschichtstrom;
  const double durchfluss = verbraucher.Zapfstrom + s.Umschichtstrom;

  solar.Umgebungstemperatur = raum;
  solar.SolarVorlauf = kreis.TVorlauf;
  solar.SolarMassenstrom = kreis.Massenstrom;
  SetzeSolarspeicherZapfung(solar, verbraucher.Zapfstrom, verbraucher.Kaltwassertemperatur, s.Umschichtstrom,
                            bereitschaft.WWAustritt);
  m_solarspeicher->rechne(zeit, &solar);

  // The standby store: the preheat store's water at its bottom, its burner
  // keeping the set temperature, raised to the protection temperature
  // while a phase runs.
  const double soll = verbraucher.Solltemperatur;
  const double schutz = p.Legionellen.Schutztemperatur;
  bereitschaft.Umgebungstemperatur = raum;
  bereitschaft.WWSolltemperatur = leg.PhaseLaeuft && soll < schutz ? schutz : soll;
  bereitschaft.SolarVorlauf = 0.0;
  bereitschaft.SolarMassenstrom = 0.0;
  bereitschaft.NHVorlauf = 0.0;
  bereitschaft.NHMassenstrom = 0.0;
  bereitschaft.NHLeistung = 0.0;
  bereitschaft.Kaltwassertemperatur = solar.WWAustrittGemischt;
  bereitschaft.Zapfmassenstrom = durchfluss;
  bereitschaft.ZirkRuecklauf = verbraucher.ZirkRuecklauftemperatur;
  bereitschaft.ZirkMassenstrom = verbraucher.Zirkulationsstrom;
  m_bereitschaftsspeicher->rechne(zeit, &bereitschaft);

  PruefeLegionellenphasenEnde(p, zeit, solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);

  // The circuit's heat counts against the return it was handed.
  const double anSpeicher = (kreis.TVorlauf - ruecklauf) * kreis.Massenstrom * cpWasser;
  const double solarWW = solar.WWWaerme;
  setzeErgebnisse(solarWW, solarWW, anSpeicher, bereitschaft.Heizstableistung + bereitschaft.Brennerwaerme,
                  kreis.Einstrahlung);

  const bool laeuft = kreis.Massenstrom > 0.0;
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = laeuft ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = Schrittwerte.MinutenKollektorkreis;
  TStdSA::rechne(zeit, &Schrittwerte);
}
