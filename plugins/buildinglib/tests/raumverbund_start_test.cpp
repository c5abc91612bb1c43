#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/kern/fehler.h"
#include "plugins/basis/tests/basisumgebung.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/tests/gebaeudedokument.h"

namespace {

// One room of 5 × 4 × 2.5 m (20 m² of floor, 50 m³) with outside walls of
// two 100 mm concrete layers, heated to 20 °C by radiators of 50 W/m² and
// cooled by a split unit of 30 W/m², with night ventilation of 1.5 air
// changes per hour; a dark weather year.
class RaumverbundStartTest : public BasisUmgebung {
protected:
  void SetUp() override {
    BasisUmgebung::SetUp();
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    GebaeudeModulzustand().AnzahlDetailergebnisse = 0;
    std::filesystem::create_directories(pfad("temp"));
    p.Initialisieren();
    p.TDesignWinter = -12.0;
    dokument.Beton();
    dokument.Konstruktion("Wand", "Beton", 2, 0.1);
    TXMLRaeume raum = dokument.Raum(5.0, 4.0, 2.5, 2, "Wand");
    raum.MechanischerLuftwechsel().SetWert(1.5 / 3600.0);  // the document holds rates per second
    raum.MechanischerLuftwechsel().SetProfilID("999999");
    const TXMLEnergietechnik technik = dokument.Energietechnik();
    technik.Heizung().SetSolltemperatur(20.0);
    technik.Heizung().Waermeverteilung().Radiatoren().SetSpezLeistung(50.0);
    technik.Kaelte().Solltemperatur().SetWert(26.0);
    technik.Kaelte().Solltemperatur().SetIsKonstant(true);
    technik.Kaelte().Kaeltequelle().SplitGeraet().SetMaxSpezLeistung(30.0);
    technik.Lueftung().RLTAnlage().SetSommernachtlueftung(true);
    TWetterDaten wetter;
    wetter.Stundenwerte = &m_stundenwerte;
    ausrichtungen.SetLocation(wetter);
  }
  void TearDown() override {
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    BasisUmgebung::TearDown();
  }

  TRaumverbund& gruppe() {
    auto& g = gruppen.emplace_back(new TRaumverbund);
    g->init(true, "", nullptr, nullptr, 0, 0);
    ShortString<255> n("0");
    g->setparams(&n);
    auto& r = static_cast<TRaumverbund&>(*g);
    r.setEinstrahlungsliste(&ausrichtungen);
    r.setProfile(&profile);
    r.setPCMListe(&pcm);
    r.Raumverbundknoten = dokument.Raumverbund();
    r.Technikknoten = dokument.Energietechnik();
    r.Datensatzknoten = dokument.Datensaetze();
    start.Parameter = &p;
    start.Summenlueftung = 1;
    start.TAuslegungSommer = 30.0;
    return r;
  }

  Gebaeudedokument dokument;
  TCalcParams p;
  TEinstrahlungsListe ausrichtungen;
  TProfiles profile;
  TPCMList pcm;
  TRaumverbundStart start;
  std::vector<TKomponentenPlatz> gruppen;

private:
  std::unique_ptr<TStundenwerte> m_dunkel = std::make_unique<TStundenwerte>();
  const TStundenwerte* m_stundenwerte = m_dunkel.get();
};

}  // namespace

// The start of a run builds the network, sets the rooms' start values and
// limits and reports the ventilation figures; the group then steps.
TEST_F(RaumverbundStartTest, BuildsItsNetworkFromTheDocumentAndRuns) {
  TRaumverbund& g = gruppe();
  g.initrechne(true, &start);
  const TConditions& c = *g.Bedingungen();
  const TRoom& raum = g.Raeume()->Room(0);
  const double volumenstrom = 50.0 * 1.5 / 3600.0;  // [m³/s]; the document's numbers are single precision
  EXPECT_NEAR(start.Nachtlueftungskapazitaet, volumenstrom, 1e-7 * volumenstrom);
  EXPECT_NEAR(start.Lueftungskapazitaetsstrom, volumenstrom * rhoCAir, 1e-7 * volumenstrom * rhoCAir);
  EXPECT_EQ(c.THeatingSetpoint, 20.0);
  EXPECT_EQ(raum.airNode->GetTemperature(false), 22.0);  // set point + 2 K hysteresis
  EXPECT_EQ(c.maxHeatingPower[0], 20.0 * 50.0);
  EXPECT_EQ(c.maxCoolingPower[0], 20.0 * 30.0);
  EXPECT_EQ(c.summerNightVentilation, 1);
  EXPECT_EQ(c.TDesignSummer, 30.0);
  EXPECT_EQ(c.nFreeAirChange, p.NFreeAirChange);
  EXPECT_EQ(g.Bodenflaeche(), 20.0);
  EXPECT_TRUE(std::filesystem::exists(g.Listendatei()));

  // Two hours of a cold summer night without the heating season: the split
  // unit is on, set-point cooling is off, every step closes its balance.
  TRaumverbundSchritt s;
  s.TAussen = 5.0;
  s.TZuluft = -1000.0;
  s.THeizungSoll = 20.0;
  s.Kuehlperiode = 1;
  for (int32_t minute = 0; minute < 120; ++minute) {
    TSimZeit zeit;
    zeit.Zaehler = minute;
    zeit.Schritt = 1;
    zeit.Monat = 7;
    zeit.Stunde = static_cast<uint16_t>(minute / 60);
    zeit.MinuteDesTages = minute;
    g.rechne(zeit, &s);
  }
  EXPECT_TRUE(g.getFehlerliste().empty()) << g.getFehlerliste().front().Meldung;
  EXPECT_EQ(c.coolingByPower, 1);
  EXPECT_EQ(c.coolingEnabled, 0);
  EXPECT_LT(s.TLuft[0], 22.0);
  g.nachrechne(0);
  EXPECT_EQ(g.Netz(), nullptr);
}

// What the document lacks reaches the owner.
TEST_F(RaumverbundStartTest, AMissingHeatingSetPointFailsTheStart) {
  dokument.Energietechnik().Heizung().Knoten().remove_child("Solltemperatur");
  TRaumverbund& g = gruppe();
  try {
    g.initrechne(true, &start);
    ADD_FAILURE() << "started without a set point";
  } catch (const QuelException& fehler) {
    EXPECT_NE(std::string(fehler.what()).find("Heizung/Solltemperatur"), std::string::npos) << fehler.what();
  }
}
