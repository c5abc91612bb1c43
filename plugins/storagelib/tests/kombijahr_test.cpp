// Years of the tank-in-tank combination tank in the test system with the
// stand-ins of its store: the heat that entered (collector, boiler) equals
// the heat that left (heating, hot water, circulation), the losses and the
// change of content of the outer water and the inner zones; repeated
// minutes leave no trace and a second run gives the same year. And the
// hourly quick run of the same tank, whose parts and zones close their
// balance every hour.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "foundation/kern/meldungen.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/tests/kombijahr.h"

namespace {

class KombiJahr : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    anlage = NeueTestAnlage();
    betrieb = anlage->Neu<TKombibetrieb>("Betrieb");
    tank = anlage->Neu<TJahreskombi>("Kombispeicher");
    tank->Betrieb = betrieb;
    tank->setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    Pfade().Qualitaetsmodus = false;
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    SetzeMeldungsAusgabe(vorher);
    BrennstoffUmgebung::TearDown();
  }
  void jahr() {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Ausgabeintervall = 60;
    anlage->simuliere(lauf);
  }
  // Two years in quality mode: the balance closes within 0.1 % of the heat
  // passed through, no check speaks, and the second year equals the first.
  TKombibilanz zweiJahre() {
    Pfade().Qualitaetsmodus = true;
    std::vector<uint8_t> block(sizeof(TKombiTankParameter));
    std::memcpy(block.data(), &tank->TankParameter(), block.size());
    jahr();
    const TKombibilanz b = tank->Bilanz;
    const double n = tank->AnzahlSpeicher;
    const double inhalt = (tank->Inhalt() - 20 * (tank->Volumen + tank->Innentank.Volumen()) * 1000 * 4180) * n;
    EXPECT_NEAR(b.Kollektor + b.Kessel, b.Heizung + b.Warmwasser + b.Zirkulation + b.Verluste + inhalt,
                1e-3 * b.Durchsatz);
    // Every part worked.
    EXPECT_GT(b.Kollektor, 1e9);
    EXPECT_GT(b.Kessel, 1e8);
    EXPECT_GT(b.Warmwasser, 3e9);
    EXPECT_GT(b.Zirkulation, 1e8);
    EXPECT_NE(b.Heizung, 0);
    EXPECT_GT(b.Verluste, 0);
    EXPECT_TRUE(tank->getFehlerliste().empty());
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
    // The run keeps the stored block as it was.
    EXPECT_EQ(std::memcmp(block.data(), &tank->TankParameter(), block.size()), 0);

    const int32_t aufrufe = tank->Aufrufe;
    jahr();
    const TKombibilanz c = tank->Bilanz;
    EXPECT_EQ(c.Kollektor, b.Kollektor);
    EXPECT_EQ(c.Kessel, b.Kessel);
    EXPECT_EQ(c.Heizung, b.Heizung);
    EXPECT_EQ(c.Warmwasser, b.Warmwasser);
    EXPECT_EQ(c.Zirkulation, b.Zirkulation);
    EXPECT_EQ(c.Verluste, b.Verluste);
    EXPECT_EQ(tank->Aufrufe, 2 * aufrufe);
    std::printf(
        "Jahreswaermen [kWh]: Kollektor %.1f, Kessel %.1f, Heizung %.1f, Warmwasser %.1f, Zirkulation %.1f, "
        "Verluste %.1f\n",
        b.Kollektor / 3.6e6, b.Kessel / 3.6e6, b.Heizung / 3.6e6, b.Warmwasser / 3.6e6, b.Zirkulation / 3.6e6,
        b.Verluste / 3.6e6);
    return b;
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TTestAnlage* anlage = nullptr;
  TKombibetrieb* betrieb = nullptr;
  TJahreskombi* tank = nullptr;
};

// Return raising in six-minute steps; the corrected outlets ask for
// one-minute passes, which are computed and discarded without a trace.
TEST_F(KombiJahr, SixMinuteStepsWithReturnRaisingKeepTheBalance) {
  RichteJahreskombiEin(*tank, betrieb->Auslegung, false);
  zweiJahre();
  EXPECT_GT(tank->Aufrufe, 2 * 87600);
}

// The refined model in one-minute steps, the collector charging the inner
// tank and the boiler heating it through its exchanger.
TEST_F(KombiJahr, TheRefinedModelInOneMinuteStepsKeepsTheBalance) {
  RichteJahreskombiEin(*tank, betrieb->Auslegung, true);
  anlage->Minutenmodus = true;
  zweiJahre();
  EXPECT_TRUE(tank->mitTankWT);
  EXPECT_TRUE(tank->Tankladung);
  EXPECT_EQ(tank->Aufrufe, 2 * 525600);
}

// The hourly run of the year tank: the four parts and the inner zones take
// in the collector heat and the backup and give the hot water, the heating,
// the circulation and the losses, each hour.
TEST_F(KombiJahr, TheHourlyRunClosesItsBalanceEveryHour) {
  RichteJahreskombiEin(*tank, betrieb->Auslegung, false);
  betrieb->initrechne(true, nullptr);
  tank->initrechne(true, nullptr);
  TKombiSchnittstelle& r = betrieb->Schritt;
  const TInnentank& innen = tank->Innentank;
  const auto inhalt = [&] {  // [J]
    double summe = 1000 * (innen.V1 * innen.T1 + innen.V2 * innen.T2 + innen.V34 * tank->T34Stuendlich());
    for (const auto& t : tank->Tankmodell()) summe += t.Liter * t.Temperatur;
    return summe * 4180;
  };
  double kollektor = 0, kessel = 0, heizung = 0, warmwasser = 0, zirkulation = 0, verluste = 0;
  TSimZeit zeit;
  SetzeMinute(0, zeit);
  zeit.Schritt = 60;
  for (int32_t stunde = 0; stunde < 8760; ++stunde) {
    betrieb->rechne(zeit, nullptr);
    const double vorher = inhalt(), oben = tank->Tankmodell()[0].Temperatur;
    tank->kurzrechne(zeit, &r);
    const double zirk = r.mZirk * 4180 * (oben - r.TZirkRL);
    const double leistung = r.QKollAngebot + r.PNachheizung - r.PWW - r.PHzg - zirk - tank->Ergebnis(0);  // [W]
    ASSERT_NEAR(inhalt() - vorher, leistung * 3600, 1e-6 * std::fabs(vorher)) << "hour " << stunde;
    kollektor += r.QKollAngebot * 3600;
    kessel += r.PNachheizung * 3600;
    heizung += r.PHzg * 3600;
    warmwasser += r.PWW * 3600;
    zirkulation += zirk * 3600;
    verluste += tank->Ergebnis(0) * 3600;
    NaechsterSchritt(zeit);
  }
  EXPECT_GT(kollektor, 1e9);
  EXPECT_GT(kessel, 1e8);
  EXPECT_GT(warmwasser, 3e9);
  EXPECT_GT(heizung, 1e8);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  std::printf(
      "Stundenlauf, Jahreswaermen [kWh]: Kollektor %.1f, Kessel %.1f, Heizung %.1f, Warmwasser %.1f, "
      "Zirkulation %.1f, Verluste %.1f\n",
      kollektor / 3.6e6, kessel / 3.6e6, heizung / 3.6e6, warmwasser / 3.6e6, zirkulation / 3.6e6, verluste / 3.6e6);
}

}  // namespace
