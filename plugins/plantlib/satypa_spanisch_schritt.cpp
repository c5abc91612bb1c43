// The minute step of the solar store system with heat-transfer stations, in
// the fixed order weather, solar circuit, stations, store, then the seven
// results.
#include <exception>

#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypa_spanisch.h"

namespace {

constexpr double cpWasser = 4180.0;           // [J/(kg K)]
constexpr double Speichersolltemperatur = 60.0;  // the store's fixed set temperature [°C]

}  // namespace

void TSAtypA_Spanisch::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypA_Spanisch::minutenschritt(const TSimZeit& zeit) {
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TWWEtageSchritt& stationen = m_schritt.Stationen;
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  SetzeKreiseingaben(kreis, speicher, raum);
  const double ruecklauf = kreis.TRuecklauf;
  m_solarkreis->rechne(zeit, &kreis);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the stations, which read nothing of the circuit, and the store
  // need not compute it.
  if (FeinschrittAngefordert()) return;

  // The stations draw from the store's top as it was after its last step;
  // a store in the solar role reports its draw connection as the mixed
  // outlet.
  stationen.Vorlauftemperatur = speicher.WWAustrittGemischt;
  m_stationen->rechne(zeit, &stationen);

  speicher.Umgebungstemperatur = raum;
  speicher.WWSolltemperatur = Speichersolltemperatur;
  speicher.Zapfmassenstrom = stationen.Zapfstrom;
  speicher.SolarVorlauf = kreis.TVorlauf;
  speicher.SolarMassenstrom = kreis.Massenstrom;
  speicher.NHVorlauf = 0.0;
  speicher.NHMassenstrom = 0.0;
  speicher.Kaltwassertemperatur = stationen.Kaltwassertemperatur;
  speicher.ZirkRuecklauf = 0.0;
  speicher.ZirkMassenstrom = 0.0;
  m_speicher->rechne(zeit, &speicher);

  // Step values [W]: the circuit's heat, the heat the stations took from
  // the store and the fuel power that heat saves at the reference
  // efficiency.
  const double sk = (kreis.TVorlauf - ruecklauf) * kreis.Massenstrom * cpWasser;
  const double q = (speicher.WWAustrittGemischt - speicher.Kaltwassertemperatur) * speicher.Zapfmassenstrom * cpWasser;
  const TSystemdaten& block = Systemdatenblock();
  const double heizwert = Einsparungsheizwert(block, m_brennstoff);
  // The reference efficiency divides the solar heat whether or not the
  // system has its own reference fuel: its heaters are the stations'.
  SetzeTypAErgebnisse(m_ergrecs, block, block.Referenznutzungsgrad, m_brennstoff,
                      {q, stationen.Heizwaerme, 0.0, kreis.Einstrahlung, heizwert});
  m_ergrecs[ErgZusatz]->Wert = stationen.Heizwaerme;
  m_ergrecs[ErgSK]->Wert = sk;

  const double massenstrom = kreis.Massenstrom;
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = massenstrom != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = massenstrom > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
