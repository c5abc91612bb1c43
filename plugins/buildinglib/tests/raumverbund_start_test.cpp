#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/kern/fehler.h"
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
#include "plugins/buildinglib/testkit/gebaeudedokument.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"

namespace {

// Rooms with outside walls of concrete (λ 2.0, ρ 2400, c 1000), heated to
// 20 °C by radiators of 50 W/m² and cooled by a split unit of 30 W/m², with
// night ventilation; a dark weather year.
class RaumverbundStartTest : public RaumverbundUmgebung {
protected:
  void SetUp() override {
    RaumverbundUmgebung::SetUp();
    GebaeudeModulzustand().AnzahlDetailergebnisse = 0;
    p.Initialisieren();
    p.TDesignWinter = -12.0;
    dokument.Beton();
    dokument.Konstruktion("Wand", "Beton", 2, 0.1);
    dokument.Konstruktion("Zehnschichtig", "Beton", 10, 0.02);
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
  // A room of length × width × height [m] with 1.5 air changes per hour of
  // night ventilation.
  void raum(double l, double b, double h, const std::string& konstruktion) {
    TXMLRaeume r = dokument.Raum(l, b, h, 2, konstruktion);
    r.MechanischerLuftwechsel().SetWert(1.5 / 3600.0);  // the document holds rates per second
    r.MechanischerLuftwechsel().SetProfilID("999999");
  }
  TSimZeit zeit(int32_t zaehler, int32_t schritt) {
    TSimZeit z;
    z.Zaehler = zaehler;
    z.Schritt = schritt;
    z.Monat = 7;
    z.Stunde = static_cast<uint16_t>(zaehler / 60 % 24);
    z.MinuteDesTages = zaehler % 1440;
    return z;
  }

  TRaumverbund& gruppe() {
    TRaumverbund& r = neueGruppe("0");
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

private:
  std::unique_ptr<TStundenwerte> m_dunkel = std::make_unique<TStundenwerte>();
  const TStundenwerte* m_stundenwerte = m_dunkel.get();
};

}  // namespace

// The start of a run builds the network, sets the rooms' start values and
// limits and reports the ventilation figures; the group then steps. One
// room of 5 × 4 × 2.5 m: 20 m² of floor, 50 m³.
TEST_F(RaumverbundStartTest, BuildsItsNetworkFromTheDocumentAndRuns) {
  raum(5.0, 4.0, 2.5, "Wand");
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
  s.TZuluft = 5.0;  // night ventilation blows outside air
  s.THeizungSoll = 20.0;
  s.Kuehlperiode = 1;
  for (int32_t minute = 0; minute < 120; ++minute) g.rechne(zeit(minute, 1), &s);
  EXPECT_TRUE(g.getFehlerliste().empty()) << g.getFehlerliste().front().Meldung;
  EXPECT_EQ(c.coolingByPower, 1);
  EXPECT_EQ(c.coolingEnabled, 0);
  EXPECT_LT(s.TLuft[0], 22.0);
  g.nachrechne(0);
  EXPECT_EQ(g.Netz(), nullptr);
}

// In the heating season the radiators heat the room by power up to its
// limit of 1,000 W, and that heat closes every step's balance.
TEST_F(RaumverbundStartTest, RadiatorsHeatWithinTheRoomsBalance) {
  raum(5.0, 4.0, 2.5, "Wand");
  TRaumverbund& g = gruppe();
  g.initrechne(true, &start);
  TRaumverbundSchritt s;
  s.Heizperiode = s.HeizungAn = 1;
  s.TAussen = s.TZuluft = -5.0;
  s.THeizungSoll = 24.0;
  double waerme = 0.0;  // [Wh]
  for (int32_t n = 0; n < 60; ++n) {
    g.rechne(zeit(720 + n, 1), &s);
    waerme += s.PHeizungSumme / 60.0;
    EXPECT_LE(s.PHeizungSumme, 1000.0);
  }
  EXPECT_TRUE(g.getFehlerliste().empty()) << g.getFehlerliste().front().Meldung;
  EXPECT_GT(waerme, 100.0);
  EXPECT_EQ(s.PHeizung[0], s.PHeizungSumme);
  EXPECT_EQ(s.PKuehlungSumme, 0.0);
}

// The explicit step at 360 s overshoots in the air of a room of 4.5 × 4.5
// × 2.5 m (61,300 J/K against 85.5 m² of surfaces at 3.6 W/(m² K)) and in
// the inner layers of a wall of ten 20 mm concrete layers (48,000 J/K per
// m² against 200 W/(m² K)), which a 20 m cube's air does not hide: its
// 9.7 MJ/K against 2,400 m² at 3.9 W/(m² K), the free 0.2 air changes per
// hour and the night ventilation's 5, which the check counts though it is
// off at noon, give 0.87 at 360 s (a 10 m cube's air would give 1.22); at
// 60 s both are stable.
TEST_F(RaumverbundStartTest, AStepTooLongForTheBuiltNetworkFailsNamingTheNode) {
  struct Fall {
    const char* name;
    double kante;  // [m]
    const char* konstruktion;
    int32_t schritt;     // [min]
    const char* knoten;  // the node named, or nullptr
  };
  const Fall faelle[] = {
      {"room air at 360 s", 4.5, "Wand", 6, "R0"},
      {"room air at 60 s", 4.5, "Wand", 1, nullptr},
      {"ten concrete layers at 360 s", 20.0, "Zehnschichtig", 6, "R0C0L1"},
      {"ten concrete layers at 60 s", 20.0, "Zehnschichtig", 1, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (dokument.Raumverbund().Raeume().Count() > 0) dokument.Raumverbund().Raeume().Delete(0);
    raum(f.kante, f.kante, f.kante == 4.5 ? 2.5 : f.kante, f.konstruktion);
    TRaumverbund& g = gruppe();
    g.initrechne(true, &start);
    TRaumverbundSchritt s;
    s.TAussen = 5.0;
    s.TZuluft = 5.0;
    s.THeizungSoll = 20.0;
    // At noon, so that the night ventilation's flow does not count.
    for (int32_t n = 0; n < 3; ++n) g.rechne(zeit(720 + n * f.schritt, f.schritt), &s);
    if (f.knoten == nullptr) {
      EXPECT_TRUE(g.getFehlerliste().empty()) << g.getFehlerliste().front().Meldung;
    } else {
      ASSERT_EQ(g.getFehlerliste().size(), 1u);
      EXPECT_EQ(g.getFehlerliste().front().Meldung,
                std::string("Zeitschritt zu lang fuEr das Netz des Raumverbunds 0 (Knoten ") + f.knoten + ", 360 s)");
    }
  }
}

// What the document lacks reaches the owner.
TEST_F(RaumverbundStartTest, AMissingHeatingSetPointFailsTheStart) {
  raum(5.0, 4.0, 2.5, "Wand");
  dokument.Energietechnik().Heizung().Knoten().remove_child("Solltemperatur");
  TRaumverbund& g = gruppe();
  try {
    g.initrechne(true, &start);
    ADD_FAILURE() << "started without a set point";
  } catch (const QuelException& fehler) {
    EXPECT_NE(std::string(fehler.what()).find("Heizung/Solltemperatur"), std::string::npos) << fehler.what();
  }
}
