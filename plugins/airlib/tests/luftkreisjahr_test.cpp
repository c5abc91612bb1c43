// A year of the air-collector circuit with its collector row on the bundled
// weather (45° N, 8° E) in one-minute steps, driven as an air system drives
// it: fresh air from outdoors, the room and the fan's reference at 20 °C,
// the building asking for heat throughout, the defaults (two collectors of
// 1.809 m² in the row, 300 m³/h, 45° south).
//
// A hand estimate (an hourly quasi-steady model of the same collector on
// this weather, without ducts, leakage or thermal mass) gives 3,670 kWh of
// heat and 2,480 fan hours a year. The year here gives more, some
// 4,500 kWh in 2,930 hours: the mass stores what standing air gains, so the
// fan starts (some 2,400 times a year) and delivers that heat also on
// winter days, when the quasi-steady outlet never reaches the switch-on
// difference (Nov to Feb bring about 1,070 kWh). The heat is held between
// 2,500 kWh and what the collectors' optics let through, η0 times the
// irradiation on their reference area; the fan hours between 1,800 and
// 3,000.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/satz.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/airlib/tests/luftumgebung.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

// The circuit's collector and shading, and a liquid collector loop with its
// flat-plate collector to compare the irradiance with.
TAbstractKomp* Jahresfabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* neu = nullptr;
  if (klasse == "QuelarAirCollector")
    neu = new QuelarAirCollector;
  else if (GleichOhneGross(klasse, "TVerschattung"))
    neu = new TVerschattung;
  else if (klasse == "TFlachKollektor")
    neu = new TFlachKollektor;
  else if (klasse == "TKollektorkreis")
    neu = new TKollkreis;
  if (neu) ++Pfade().Urkompindex;
  return neu;
}

class LuftkreisjahrTest : public LuftUmgebung {
 protected:
  void SetUp() override {
    LuftUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(Jahresfabrik);
    wetter = new TWetter;
    ++Pfade().Urkompindex;
    wetter->init(true, "Wetter", nullptr, nullptr, 0, 0);
    wetter->Parameter().Wetterdatei =
        std::filesystem::absolute(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv").string();
    bool bereit = false;
    wetter->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    wetter->getparams(&daten);
    kreis = new QuelarAirCircuit;
    ++Pfade().Urkompindex;
    kreis->init(true, "Luftkreis", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = kreis;
    GibKomponenteFrei(k);
    k = wetter;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(m_fabrik);
    LuftUmgebung::TearDown();
  }

  TWetter* wetter = nullptr;
  TWetterDaten daten;
  QuelarAirCircuit* kreis = nullptr;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TEST_F(LuftkreisjahrTest, AYearClosesItsBalancesWithinTheHandEstimate) {
  TSatz wettersatz(&daten);
  bool bereit = true;
  kreis->vorausrechne(&wettersatz, bereit, nullptr);
  ASSERT_TRUE(bereit);
  Luftkreisregelung regelung;
  TSatz regelsatz(&regelung);
  kreis->initrechne(true, &regelsatz);

  const TErgrecListe& k = kreis->Kollektor()->getErgrecListe();
  const TErgrecListe& e = kreis->getErgrecListe();
  const auto wert = [](const TErgrecListe& liste, size_t i) { return liste[i]->Wert; };
  const TStundenwerte& stunden = **daten.Stundenwerte;
  const size_t n = static_cast<size_t>(kreis->Kollektor()->Parameter().Kollektoranzahl);

  // Energies of the year [Wh] and the largest residual of a step [W].
  double einstrahlung = 0, rest = 0, groessterRest = 0, luft = 0, kanaele = 0, kreiswaerme = 0, laufminuten = 0;
  Luftkreiszustand s;
  TSatz schritt(&s);
  TSimZeit zeit;
  zeit.Schritt = 1;
  for (int32_t minute = 0; minute < MinutenProJahr; ++minute) {
    SetzeMinute(minute, zeit);
    const double aussen = stunden[static_cast<size_t>(ReiheTemperatur * StundenImJahr + zeit.MinuteDesJahres / 60)];
    s.TAussen = s.TEin = aussen;
    s.TRaum = s.TReferenz = 20.0;
    s.xAussen = s.xEin = 0.005;
    s.pEin = Normaldruck;
    s.Bedarf = true;
    s.dTEin = 6.0;
    s.dTAus = 4.0;
    kreis->rechne(zeit, &schritt);

    const double g = wert(k, QuelarAirCollector::ErgGBezug);
    const double r = g - wert(k, QuelarAirCollector::ErgOptVerlust) - wert(k, QuelarAirCollector::ErgThermVerlust) -
                     wert(k, QuelarAirCollector::ErgSpeicher) - wert(k, QuelarAirCollector::ErgDHLuft);
    groessterRest = std::max(groessterRest, std::abs(r));
    einstrahlung += g / 60;
    rest += r / 60;
    luft += wert(k, QuelarAirCollector::ErgDHLuft) / 60;
    for (size_t i = QuelarAirCircuit::ErgVerlustGK; i <= QuelarAirCircuit::ErgVerlustNachWT; ++i)
      kanaele += wert(e, i) / 60;
    kreiswaerme += wert(e, QuelarAirCircuit::ErgDHLuft) / 60;
    laufminuten += wert(e, QuelarAirCircuit::ErgVent);
  }
  EXPECT_TRUE(kreis->getFehlerliste().empty());
  EXPECT_TRUE(kreis->Kollektor()->getFehlerliste().empty());

  // The irradiance on the reference area goes into the losses, the stored
  // heat and the air, to within the bisection's 0.5 W per collector in
  // every step and 0.1 % over the year.
  EXPECT_LE(groessterRest, 0.5 * n + 1e-9);
  EXPECT_LT(std::abs(rest), 1e-3 * einstrahlung);
  // What the air takes in the collectors leaves the circuit but for the
  // ducts' losses.
  EXPECT_LT(std::abs(luft - kanaele - kreiswaerme), 0.01 * luft);
  EXPECT_GT(kreiswaerme, 2500e3);
  EXPECT_LT(kreiswaerme, kreis->Kollektor()->Parameter().eta0 * einstrahlung);
  EXPECT_GT(laufminuten / 60, 1800);
  EXPECT_LT(laufminuten / 60, 3000);
  // The plane's irradiation of the year [Wh/m²] is the liquid collector
  // loop's at the same tilt and azimuth.
  TKollkreis* fluessig = static_cast<TKollkreis*>(Jahresfabrik("", "TKollektorkreis"));
  fluessig->init(true, "Kollektorkreis", nullptr, nullptr, 0, 0);
  TKollkreisEinstellung lage;
  lage.Standort = &daten;
  lage.MitAusrichtung = 1;
  lage.Anzahl = 1;
  lage.Azimut = kreis->Parameter().Azimut;
  lage.Neigung = kreis->Parameter().Neigung;
  fluessig->setparams(&lage);
  fluessig->vorausrechne(nullptr, bereit, nullptr);
  const double ebene = fluessig->Tabelle().SummeGGeneigt;
  TAbstractKomp* frei = fluessig;
  GibKomponenteFrei(frei);
  EXPECT_GT(ebene, 1500e3);
  EXPECT_NEAR(kreis->Parameter().SummeGEbene, ebene, 0.03 * ebene);
  EXPECT_NEAR(einstrahlung, kreis->Parameter().SummeGEbeneVerschattet * 2 * 1.809, 1e-6 * einstrahlung);
}

}  // namespace
