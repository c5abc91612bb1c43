// The year tests of the combination tanks in the test system with the
// stand-ins of their store: the fixture with its runs, and the hourly quick
// run hour by hour through a year.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/tests/kombijahr.h"

// A year tank `Jahrestank` (TJahreskombi, TJahresKombiWT) and its store in
// the test system; the messages of a run are recorded.
template <typename Jahrestank>
class TKombiJahrTest : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    anlage = NeueTestAnlage();
    betrieb = anlage->template Neu<TKombibetrieb>("Betrieb");
    tank = anlage->template Neu<Jahrestank>("Kombispeicher");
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
  // A run up to the day of minute `ende`.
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
  // passed through, with `wasser()` [m3] the water whose content counts
  // after the run; no check speaks, and the second run equals the first.
  // `nachErstemLauf` is called between the runs. Answers the first run's
  // sums.
  template <typename W, typename F>
  TKombibilanz zweiLaeufe(int32_t ende, W wasser, F nachErstemLauf) {
    Pfade().Qualitaetsmodus = true;
    lauf(ende);
    const TKombibilanz b = tank->Bilanz;
    const double inhalt = (tank->Inhalt() - 20 * wasser() * 1000 * 4180) * tank->AnzahlSpeicher;
    EXPECT_NEAR(b.Kollektor + b.Kessel, b.Heizung + b.Warmwasser + b.Zirkulation + b.Verluste + inhalt,
                1e-3 * b.Durchsatz);
    // Every part worked.
    EXPECT_GT(b.Kollektor, 0);
    EXPECT_GT(b.Kessel, 0);
    EXPECT_GT(b.Warmwasser, 0);
    EXPECT_NE(b.Heizung, 0);
    EXPECT_GT(b.Verluste, 0);
    EXPECT_TRUE(tank->getFehlerliste().empty());
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
    nachErstemLauf();

    const int32_t aufrufe = tank->Aufrufe;
    lauf(ende);
    const TKombibilanz c = tank->Bilanz;
    EXPECT_EQ(c.Kollektor, b.Kollektor);
    EXPECT_EQ(c.Kessel, b.Kessel);
    EXPECT_EQ(c.Heizung, b.Heizung);
    EXPECT_EQ(c.Warmwasser, b.Warmwasser);
    EXPECT_EQ(c.Zirkulation, b.Zirkulation);
    EXPECT_EQ(c.Verluste, b.Verluste);
    EXPECT_EQ(tank->Aufrufe, 2 * aufrufe);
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
  TKombibetrieb* betrieb = nullptr;
  Jahrestank* tank = nullptr;
};

// Every hour the model's content (`inhalt()`, [J]) changes by the heat that
// entered (collector heat taken, backup) less the heat that left (hot
// water, heating, the circulation from the top part at `oben()` [°C] when
// the hour starts, losses); over the year every kind of heat flowed.
template <typename Speicher, typename Inhalt, typename Oben>
void PruefeStundenjahr(TKombibetrieb& betrieb, Speicher& tank, Inhalt inhalt, Oben oben) {
  betrieb.initrechne(true, nullptr);
  tank.initrechne(true, nullptr);
  TKombiSchnittstelle& r = betrieb.Schritt;
  double kollektor = 0, kessel = 0, heizung = 0, warmwasser = 0, zirkulation = 0, verluste = 0;
  TSimZeit zeit;
  SetzeMinute(0, zeit);
  zeit.Schritt = 60;
  for (int32_t stunde = 0; stunde < 8760; ++stunde) {
    betrieb.rechne(zeit, nullptr);
    const double vorher = inhalt(), tOben = oben();
    tank.kurzrechne(zeit, &r);
    const double zirk = r.mZirk * 4180 * (tOben - r.TZirkRL);
    const double leistung = r.QKollAngebot + r.PNachheizung - r.PWW - r.PHzg - zirk - tank.Ergebnis(0);  // [W]
    ASSERT_NEAR(inhalt() - vorher, leistung * 3600, 1e-6 * std::fabs(vorher)) << "hour " << stunde;
    kollektor += r.QKollAngebot * 3600;
    kessel += r.PNachheizung * 3600;
    heizung += r.PHzg * 3600;
    warmwasser += r.PWW * 3600;
    zirkulation += zirk * 3600;
    verluste += tank.Ergebnis(0) * 3600;
    NaechsterSchritt(zeit);
  }
  EXPECT_GT(kollektor, 1e9);
  EXPECT_GT(kessel, 1e8);
  EXPECT_GT(warmwasser, 3e9);
  EXPECT_GT(heizung, 1e8);
  std::printf(
      "Stundenlauf, Jahreswaermen [kWh]: Kollektor %.1f, Kessel %.1f, Heizung %.1f, Warmwasser %.1f, "
      "Zirkulation %.1f, Verluste %.1f\n",
      kollektor / 3.6e6, kessel / 3.6e6, heizung / 3.6e6, warmwasser / 3.6e6, zirkulation / 3.6e6, verluste / 3.6e6);
}
