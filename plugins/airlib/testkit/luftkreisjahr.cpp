#include "plugins/airlib/testkit/luftkreisjahr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/satz.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/solarbasis/verschattung.h"

TAbstractKomp* Luftkreisfabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* neu = nullptr;
  if (GleichOhneGross(klasse, "QuelarAirCollector"))
    neu = new QuelarAirCollector;
  else if (GleichOhneGross(klasse, "TVerschattung"))
    neu = new TVerschattung;
  else if (GleichOhneGross(klasse, "QuelarAirCircuit"))
    neu = new QuelarAirCircuit;
  if (neu) ++Pfade().Urkompindex;
  return neu;
}

TLuftkreisjahr::TLuftkreisjahr(const std::string& wetterdatei) : m_wetter(new TWetter) {
  ++Pfade().Urkompindex;
  m_wetter->init(true, "Wetter", nullptr, nullptr, 0, 0);
  // The component looks for a relative name among the program's weather.
  m_wetter->Parameter().Wetterdatei = std::filesystem::absolute(wetterdatei).string();
  bool wetter = false;
  m_wetter->vorausrechne(nullptr, wetter, nullptr);
  m_wetter->getparams(&m_daten);
  m_kreis = new QuelarAirCircuit;
  ++Pfade().Urkompindex;
  m_kreis->init(true, "Luftkreis", nullptr, nullptr, 0, 0);
  if (!wetter) return;
  TSatz wettersatz(&m_daten);
  m_bereit = true;
  m_kreis->vorausrechne(&wettersatz, m_bereit, nullptr);
}

TLuftkreisjahr::~TLuftkreisjahr() {
  TAbstractKomp* k = m_kreis;
  GibKomponenteFrei(k);
  k = m_wetter;
  GibKomponenteFrei(k);
}

void TLuftkreisjahr::Starte() {
  Luftkreisregelung regelung;
  TSatz regelsatz(&regelung);
  m_kreis->initrechne(true, &regelsatz);
}

void TLuftkreisjahr::SetzeEingaben(int32_t minute, Luftkreiszustand& s) const {
  const TStundenwerte& stunden = **m_daten.Stundenwerte;
  s.TAussen = s.TEin = stunden[static_cast<size_t>(ReiheTemperatur * StundenImJahr + minute / 60)];
  s.TRaum = s.TReferenz = 20.0;
  s.xAussen = s.xEin = 0.005;
  s.pEin = 101325.0;
  s.Bedarf = true;
  s.dTEin = 6.0;
  s.dTAus = 4.0;
}

TLuftkreisjahressummen TLuftkreisjahr::RechneJahr() {
  Starte();
  const TErgrecListe& k = m_kreis->Kollektor()->getErgrecListe();
  const TErgrecListe& e = m_kreis->getErgrecListe();
  const auto wert = [](const TErgrecListe& liste, size_t i) { return liste[i]->Wert; };

  TLuftkreisjahressummen j;
  Luftkreiszustand s;
  TSatz schritt(&s);
  TSimZeit zeit;
  zeit.Schritt = 1;
  for (int32_t minute = 0; minute < MinutenProJahr; ++minute) {
    SetzeMinute(minute, zeit);
    SetzeEingaben(minute, s);
    m_kreis->rechne(zeit, &schritt);

    const double g = wert(k, QuelarAirCollector::ErgGBezug);
    const double r = g - wert(k, QuelarAirCollector::ErgOptVerlust) - wert(k, QuelarAirCollector::ErgThermVerlust) -
                     wert(k, QuelarAirCollector::ErgSpeicher) - wert(k, QuelarAirCollector::ErgDHLuft);
    j.GroessterRest = std::max(j.GroessterRest, std::abs(r));
    j.Einstrahlung += g / 60;
    j.Rest += r / 60;
    j.Luft += wert(k, QuelarAirCollector::ErgDHLuft) / 60;
    for (size_t i = QuelarAirCircuit::ErgVerlustGK; i <= QuelarAirCircuit::ErgVerlustNachWT; ++i)
      j.Kanaele += wert(e, i) / 60;
    j.Kreiswaerme += wert(e, QuelarAirCircuit::ErgDHLuft) / 60;
    j.Laufminuten += wert(e, QuelarAirCircuit::ErgVent);
  }
  return j;
}
