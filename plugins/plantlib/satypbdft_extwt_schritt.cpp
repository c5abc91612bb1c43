// The minute step of the directly fired system with the catalogue preheat
// tank, in the fixed order weather, consumer, circuit with its exchanger,
// preheat tank, standby store; no store exchange and no legionella
// protection.
#include <exception>

#include "plugins/plantlib/satypbdft.h"

void TSAtypB_DFT_extWT::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypB_DFT_extWT::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  OrvatSpeicherdaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  const double raum = m_raum;

  Wetterkomponente->rechne(zeit, s.Wetter.data());

  // No boiler reports an operating day: the consumer mixes by its second
  // limit.
  TWWSchnittstelle& verbraucher = s.Verbraucher;
  verbraucher.MischgrenzeA = 0;
  verbraucher.Vorlauftemperatur = bereitschaft.WWAustritt;
  verbraucher.Umgebungstemperatur = raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  // The circuit sees the tank's collector connection; the tank reports no
  // target temperature of its own, so the circuit keeps the one it started
  // with.
  TSolarkreisDaten& kreis = s.Kreis;
  kreis.TRaum = raum;
  kreis.TReferenz = solar.TKollEinAus;
  kreis.TRuecklauf = solar.TKollRuecklauf;
  kreis.Gesperrt = solar.KollUebertemperatur;
  kreis.TOben = solar.TLegSoll;
  m_kreis->rechne(zeit, &kreis);
  if (FeinschrittAngefordert()) return;

  // The exchanger's secondary side at the tank's bottom, the draw passing
  // through it.
  const double zapf = verbraucher.Zapfstrom;
  solar.TUmgebung = raum;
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

  bereitschaft.Umgebungstemperatur = raum;
  bereitschaft.WWSolltemperatur = verbraucher.Solltemperatur;
  bereitschaft.SolarVorlauf = 0.0;
  bereitschaft.SolarMassenstrom = 0.0;
  bereitschaft.NHVorlauf = 0.0;
  bereitschaft.NHMassenstrom = 0.0;
  bereitschaft.NHLeistung = 0.0;
  bereitschaft.Kaltwassertemperatur = solar.TEntAustritt;
  bereitschaft.Zapfmassenstrom = solar.mEntAustritt;
  bereitschaft.ZirkRuecklauf = verbraucher.ZirkRuecklauftemperatur;
  bereitschaft.ZirkMassenstrom = verbraucher.Zirkulationsstrom;
  m_bereitschaftsspeicher->rechne(zeit, &bereitschaft);

  // Savings and efficiency count the heat the circuit delivered, as the
  // tank took it at its connection: the tank's outlet of this step, not
  // the one the circuit was handed, closes the balance.
  const double anSpeicher = solar.QKoll;
  setzeErgebnisse(anSpeicher, solar.QEnt, anSpeicher, bereitschaft.Heizstableistung + bereitschaft.Brennerwaerme,
                  kreis.Einstrahlung);

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = anSpeicher != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = kreis.Massenstrom > 0.0 ? zeit.Schritt : 0.0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
