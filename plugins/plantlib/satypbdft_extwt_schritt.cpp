// The minute step of the directly fired system with the catalogue preheat
// tank, in the fixed order weather, circuit with its exchanger, consumer,
// preheat tank, standby store; no store exchange and no legionella
// protection.
#include "plugins/plantlib/satypbdft.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSAtypB_DFT_extWT::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  OrvatSpeicherdaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;

  Wetterkomponente->rechne(zeit, s.Wetter.data());

  // The circuit sees the tank's collector connection; the tank reports no
  // target temperature of its own, so the circuit keeps the one it started
  // with.
  TSolarkreisDaten& kreis = s.Kreis;
  kreis.TRaum = m_raum;
  kreis.TReferenz = solar.TKollEinAus;
  kreis.TRuecklauf = solar.TKollRuecklauf;
  kreis.Gesperrt = solar.KollUebertemperatur;
  kreis.TOben = solar.TLegSoll;
  const double ruecklauf = kreis.TRuecklauf;
  m_kreis->rechne(zeit, &kreis);
  if (FeinschrittAngefordert()) return;

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  verbraucherMinutenschritt(zeit, verbraucher, bereitschaft);

  // The exchanger's secondary side at the tank's bottom, the draw passing
  // through it.
  const double zapf = verbraucher.Zapfstrom;
  solar.TUmgebung = m_raum;
  solar.TKollVorlauf = kreis.TVorlauf;
  solar.mKoll = kreis.Massenstrom;
  solar.mEntAustritt = zapf;
  solar.mEntUnten = zapf;
  solar.TEntUnten = zapf > 0.0 ? verbraucher.Kaltwassertemperatur : 0.0;
  solar.TEntMitte = 0.0;
  solar.mEntMitte = 0.0;
  solar.TNHVorlauf = 0.0;
  solar.mNH = 0.0;
  solar.TNHSollVariabel = 0.0;
  m_solarspeicher->rechne(zeit, &solar);

  bereitschaftMinutenschritt(zeit, bereitschaft, verbraucher, verbraucher.Solltemperatur, solar.mEntAustritt,
                             solar.TEntAustritt);

  // The circuit's heat to the tank counts against the return it was
  // handed.
  const double anSpeicher = (kreis.TVorlauf - ruecklauf) * kreis.Massenstrom * cpWasser;
  setzeErgebnisse(solar.QEnt, anSpeicher, bereitschaft.Heizstableistung + bereitschaft.Brennerwaerme,
                  kreis.Einstrahlung);
  meldeSchrittzeiten(zeit, anSpeicher != 0.0, kreis.Massenstrom > 0.0);
}
