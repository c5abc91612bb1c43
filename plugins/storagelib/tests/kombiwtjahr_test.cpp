// Years of the exchanger combination tank in the test system with the
// stand-ins of its store: the heat that entered (collector, boiler) equals
// the heat that left (heating, hot water, circulation), the losses and the
// change of content; repeated minutes leave no trace and a second run gives
// the same year. Weeks with the external hot-water exchanger, and the hourly
// quick run, whose parts close their balance every hour.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "foundation/kern/meldungen.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/tests/kombiwtjahr.h"

namespace {

constexpr int32_t JahresEnde = 524160;
constexpr int32_t WochenEnde = 6 * 1440;

class KombiWTJahr : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    anlage = NeueTestAnlage();
    betrieb = anlage->Neu<TKombiWTBetrieb>("Betrieb");
    tank = anlage->Neu<TJahresKombiWT>("Kombispeicher");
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
  void lauf(int32_t ende) {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf l;
    l.Stopp = &stopp;
    l.Ergebnisse = &strom;
    l.Ausgabeintervall = 60;
    l.Endminute = ende;
    anlage->simuliere(l);
  }
  // Two runs in quality mode: the balance closes within 0.1 % of the heat
  // passed through, no check speaks, and the second run equals the first.
  TKombiWTBilanz zweiLaeufe(int32_t ende) {
    Pfade().Qualitaetsmodus = true;
    std::vector<uint8_t> block(sizeof(TKombiWTParameter));
    lauf(ende);
    std::memcpy(block.data(), &tank->WTParameter(), block.size());
    const TKombiWTBilanz b = tank->Bilanz;
    const double inhalt = (tank->Inhalt() - 20 * tank->Volumen * 1000 * 4180) * tank->AnzahlSpeicher;
    EXPECT_NEAR(b.Kollektor + b.Kessel, b.Heizung + b.Warmwasser + b.Zirkulation + b.Verluste + inhalt,
                1e-3 * b.Durchsatz);
    EXPECT_GT(b.Kollektor, 0);
    EXPECT_GT(b.Kessel, 0);
    EXPECT_GT(b.Warmwasser, 0);
    EXPECT_NE(b.Heizung, 0);
    EXPECT_GT(b.Verluste, 0);
    EXPECT_TRUE(tank->getFehlerliste().empty());
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;

    const int32_t aufrufe = tank->Aufrufe;
    lauf(ende);
    const TKombiWTBilanz c = tank->Bilanz;
    EXPECT_EQ(c.Kollektor, b.Kollektor);
    EXPECT_EQ(c.Kessel, b.Kessel);
    EXPECT_EQ(c.Heizung, b.Heizung);
    EXPECT_EQ(c.Warmwasser, b.Warmwasser);
    EXPECT_EQ(c.Zirkulation, b.Zirkulation);
    EXPECT_EQ(c.Verluste, b.Verluste);
    EXPECT_EQ(tank->Aufrufe, 2 * aufrufe);
    // The run changes the block only by the share of zone 2 it derives.
    EXPECT_EQ(std::memcmp(block.data(), &tank->WTParameter(), block.size()), 0);
    std::printf(
        "Waermen [kWh]: Kollektor %.1f, Kessel %.1f, Heizung %.1f, Warmwasser %.1f, Zirkulation %.1f, "
        "Verluste %.1f\n",
        b.Kollektor / 3.6e6, b.Kessel / 3.6e6, b.Heizung / 3.6e6, b.Warmwasser / 3.6e6, b.Zirkulation / 3.6e6,
        b.Verluste / 3.6e6);
    return b;
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TTestAnlage* anlage = nullptr;
  TKombiWTBetrieb* betrieb = nullptr;
  TJahresKombiWT* tank = nullptr;
};

// The immersed exchanger with circulation, heating and boiler in six-minute
// steps; the corrected outlets ask for one-minute passes, which are computed
// and discarded without a trace.
TEST_F(KombiWTJahr, SixMinuteStepsKeepTheBalance) {
  RichteJahresWTEin(*tank, betrieb->Auslegung, false);
  const TKombiWTBilanz b = zweiLaeufe(JahresEnde);
  EXPECT_GT(b.Warmwasser, 3e9);
  EXPECT_GT(b.Zirkulation, 1e8);
  EXPECT_GT(tank->Aufrufe, 2 * 87600);
}

TEST_F(KombiWTJahr, TheRefinedModelInOneMinuteStepsKeepsTheBalance) {
  RichteJahresWTEin(*tank, betrieb->Auslegung, true);
  const TKombiWTBilanz b = zweiLaeufe(JahresEnde);
  EXPECT_GT(b.Warmwasser, 3e9);
  EXPECT_EQ(tank->Aufrufe, 2 * 525600);
}

// A week each with the external exchanger: the drinking water through the
// tank, and the exchanger that seeks its tank-side flow.
TEST_F(KombiWTJahr, AWeekWithTheExternalExchanger) {
  for (const double tau : {0.99, 0.001}) {
    SCOPED_TRACE(tau);
    tank->Aufrufe = 0;
    RichteJahresWTEin(*tank, betrieb->Auslegung, false);
    TKombiParameter& p = tank->WTParameter().Kombi;
    p.WTWWExtern = 1;
    p.TauWWWT = tau;
    p.KoKAfest = 3000;
    zweiLaeufe(WochenEnde);
  }
}

// The hourly run of the year tank: the four parts take in the collector
// heat and the backup and give the hot water, the heating, the circulation
// and the losses, each hour.
TEST_F(KombiWTJahr, TheHourlyRunClosesItsBalanceEveryHour) {
  RichteJahresWTEin(*tank, betrieb->Auslegung, false);
  betrieb->initrechne(true, nullptr);
  tank->initrechne(true, nullptr);
  TKombiSchnittstelle& r = betrieb->Schritt;
  const auto inhalt = [&] {  // [J]
    double summe = 0;
    for (const auto& t : tank->Zonenmodell()) summe += t.Inhalt * t.Temperatur;
    return summe * 4180;
  };
  double kollektor = 0, kessel = 0, heizung = 0, warmwasser = 0, zirkulation = 0, verluste = 0;
  TSimZeit zeit;
  SetzeMinute(0, zeit);
  zeit.Schritt = 60;
  for (int32_t stunde = 0; stunde < 8760; ++stunde) {
    betrieb->rechne(zeit, nullptr);
    const double vorher = inhalt(), oben = tank->Zonenmodell()[0].Temperatur;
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
