// The type-B system with stand-ins for its six components: the sizing of
// the boiler loop, the store exchange and legionella protection in the
// minute step, the hour, a repeated minute, the energy-balance record and
// check, the scheme codes, the conversion of old stored blocks and the
// scheme.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// Switching on the previous step's top temperatures with the default
// differences of 10 K on and 3 K off.
TEST(SATypBUmschichtung, StartsAtTheSwitchOnDifferenceAndStopsAboveTheSwitchOffDifference) {
  struct Fall {
    const char* name;
    bool aktiv;
    double oben, solar;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"starts where the top plus 10 K equals the solar outflow", false, 50.0, 60.0, true},
      {"stays off just below that", false, 50.0, 59.99, false},
      {"runs on where the top plus 3 K equals the outflow", true, 57.0, 60.0, true},
      {"stops where the top plus 3 K exceeds it", true, 57.01, 60.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Umschichtung(f.aktiv, f.oben, f.solar, 10.0, 3.0), f.erwartet);
  }
}

class SATypBTest : public AttrappenAnlageTest {
 protected:
  TSAtypB& neueAnlage() {
    erzeugeAnlage("Tsatypb", BPlatzKessel);
    m_anlage->setzedefaultwerte(0, nullptr);
    return anlage();
  }
  TSAtypB& anlage() { return static_cast<TSAtypB&>(*m_anlage); }
  TAttrappeWetter& wetter() { return platz<TAttrappeWetter>(BPlatzWetter); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(BPlatzVerbraucher); }
  TAttrappeFeld& feld() { return platz<TAttrappeFeld>(BPlatzKollektorfeld); }
  TAttrappeMono& bereitschaft() { return platz<TAttrappeMono>(BPlatzBereitschaftsspeicher); }
  TAttrappeMono& solar() { return platz<TAttrappeMono>(BPlatzSolarspeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(BPlatzKessel); }
};

TEST_F(SATypBTest, IsMadeWithItsSixPlacesAndBindsBothStoresToTheirRoles) {
  neueAnlage();
  const TKomponentenKennung& k = *anlage().getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypb");
  EXPECT_EQ(k.Klassenindex, 3);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=0;SB=0;WWSpAlt=1;KombiSp=0;Puffer=0");
  EXPECT_EQ(k.Parametergroesse, 120);
  ASSERT_EQ(anlage().getUnterkomponenten().size(), 6u);
  EXPECT_EQ(bereitschaft().Optionen.Nachheizanschluss, 1);
  EXPECT_EQ(bereitschaft().Optionen.WTUnten, -1);
  EXPECT_EQ(bereitschaft().Optionen.Name.str(), "");
  EXPECT_EQ(solar().Optionen.Kollektoranschluss, 1);
  EXPECT_EQ(solar().Optionen.WTOben, -1);
  EXPECT_EQ(solar().Optionen.Name.str(), "S");
  const TSAtypBdata& p = anlage().Parameter();
  EXPECT_EQ(double{p.Umgebungstemperatur}, 20.0);
  EXPECT_EQ(p.Speicherumschichtung, 0);
  EXPECT_EQ(p.SpeicherumschichtungEin, 10.0);
  EXPECT_EQ(p.SpeicherumschichtungAus, 3.0);
  EXPECT_EQ(p.SpeicherumschichtungZeit, 3600.0);
  EXPECT_EQ(p.Legionellen.Schutztemperatur, 60.0);
  EXPECT_EQ(p.Legionellen.Startzeit, 900);
  EXPECT_EQ(p.Legionellen.MaxDauer, 7200);
  EXPECT_EQ(p.Legionellen.Haltezeit, 3600);

  // A manufacturer with a firm tag leads both stores' filter with it.
  anlage().getKennungPtr()->Hersteller = "Halvorn";
  anlage().setzekomponenten();
  std::string kennung;
  anlage().getSystemFirmenkennung(kennung);
  EXPECT_EQ(kennung, "HAL");
}

// The peak day of 0.2 m³ heated from 10 to 60 °C in two hours is
// 0.2 × 1000 / 7200 × 4180 × 50 = 5805.6 W, 0.1389 kg/s at a 10 K spread.
// A standby store holding more than that flow moves in an hour takes its
// content in an hour, 0.6 m³ / 3600 s = 0.1667 kg/s, which needs
// 6966.7 W: only a boiler that has them gets the larger flow.
TEST_F(SATypBTest, SizesTheBoilerLoopByThePeakDayAndTheStandbyStore) {
  struct Fall {
    const char* name;
    double volumen, nennleistung, massenstrom;
  };
  const Fall faelle[] = {
      {"a store of 0.3 m³ leaves the flow", 0.3, 0.0, 0.13889},
      {"0.6 m³ with the boiler sized at 5805.6 W leaves it", 0.6, 0.0, 0.13889},
      {"0.6 m³ with a boiler of 10 kW takes it in an hour", 0.6, 10000.0, 0.16667},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    verbraucher().Tagesvolumen = 0.2;
    verbraucher().Solltemperatur = 60.0;
    bereitschaft().Volumen = f.volumen;
    kessel().Nennleistung = f.nennleistung;
    bereiteVor();
    EXPECT_NEAR(anlage().Kesselmassenstrom(), f.massenstrom, 1e-5);
    EXPECT_EQ(anlage().Bereitschaftsauslegung().Reserve, 0.2) << "the standby store gets the peak day";
    EXPECT_EQ(anlage().Solarspeicherauslegung().Kollektorflaeche, 6.0);
    EXPECT_EQ(anlage().Solarspeicherauslegung().Tagesverbrauch, 0.0);
  }
  EXPECT_NEAR(AuslegeZusatzkreis(0.2, 60.0, 0.0).Leistung, 5805.56, 0.01);
}

// The exchange flow is the solar store's 0.24 m³ over the exchange time;
// the stores' exchange connection shows only with a flow. A step at 15:00
// on a day with protection starts a phase: the group circulates at the
// exchange flow and the standby store's set temperature rises to 60 °C.
TEST_F(SATypBTest, CirculatesTheExchangeFlowOnlyWhenThereIsOne) {
  struct Fall {
    const char* name;
    uint8_t umschichtung, legionellen;
    double zeit;
    double strom;       // the full exchange flow [kg/s]
    double schrittstrom;  // that of the step at 15:00 [kg/s]
  };
  const Fall faelle[] = {
      {"exchange on with time 0: no flow", 1, 0, 0.0, 0.0, 0.0},
      {"protection with the exchange off uses the flow", 0, 1, 3600.0, 0.24 / 3600 * 1000, 0.24 / 3600 * 1000},
      {"protection with time 0 heats the standby store alone", 0, 1, 0.0, 0.0, 0.0},
      {"neither: no flow", 0, 0, 3600.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    solar().Volumen = 0.24;
    solar().Oben = bereitschaft().Oben = 45.0;  // no exchange by temperature
    TSAtypBdata& p = anlage().Parameter();
    p.Speicherumschichtung = f.umschichtung;
    p.Legionellenschaltung = f.legionellen;
    p.SpeicherumschichtungZeit = f.zeit;
    bereiteVor();
    EXPECT_NEAR(anlage().Umschichtmassenstrom(), f.strom, 1e-12);
    const uint8_t pumpe = f.strom > 0.0 ? 1 : 0;
    EXPECT_EQ(anlage().Solarspeicherauslegung().PumpeUndSteuerleitung, pumpe);
    EXPECT_EQ(anlage().Bereitschaftsauslegung().PumpeUndSteuerleitung, pumpe);

    anlage().rechne(zeitpunkt(900, 6), nullptr);
    const TWWSpeicherRechendaten& s = solar().Eingaben.back();
    const TWWSpeicherRechendaten& b = bereitschaft().Eingaben.back();
    EXPECT_NEAR(s.Zapfmassenstrom, 0.0019 + f.schrittstrom, 1e-12);
    EXPECT_EQ(b.Zapfmassenstrom, s.Zapfmassenstrom) << "the same water passes both stores";
    EXPECT_EQ(b.WWSolltemperatur, f.legionellen ? 60.0 : 50.0);
    EXPECT_TRUE(std::isfinite(s.Kaltwassertemperatur));
    EXPECT_EQ(anlage().Schrittsaetze().Legionellen.PhaseLaeuft, f.legionellen == 1);
  }
}

// Two steps: the first leaves the solar store at 60 °C and the standby
// store at 45 °C, so the second starts the exchange; the solar store's
// inlet mixes the cold water with the standby store's top water.
TEST_F(SATypBTest, TheExchangeMixesTheStandbyStoresTopWaterIntoTheSolarStoresInlet) {
  neueAnlage();
  solar().Volumen = 0.3;
  solar().Oben = 60.0;
  bereitschaft().Oben = 45.0;
  anlage().Parameter().Speicherumschichtung = 1;
  bereiteVor();
  anlage().rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_EQ(solar().Eingaben.back().Zapfmassenstrom, 0.0019) << "the stores reported 20 °C at the start";
  anlage().rechne(zeitpunkt(606, 6), nullptr);
  const double umschicht = 0.3 * 1000 / 3600;
  const TWWSpeicherRechendaten& s = solar().Eingaben.back();
  EXPECT_NEAR(s.Zapfmassenstrom, 0.0019 + umschicht, 1e-12);
  EXPECT_NEAR(s.Kaltwassertemperatur, (0.0019 * 10.0 + umschicht * 45.0) / (0.0019 + umschicht), 1e-9);
  EXPECT_EQ(bereitschaft().Eingaben.back().Kaltwassertemperatur, 60.0) << "the solar store's outflow";

  // Without draw and exchange the solar store's inlet is 0.
  anlage().Parameter().Speicherumschichtung = 0;
  verbraucher().Zapfstrom = 0.0;
  bereiteVor();
  anlage().rechne(zeitpunkt(612, 6), nullptr);
  EXPECT_EQ(solar().Eingaben.back().Kaltwassertemperatur, 0.0);
  EXPECT_EQ(solar().Eingaben.back().Zapfmassenstrom, 0.0);
}

TEST_F(SATypBTest, ProtectionRaisesTheStandbyStoresSetTemperatureOnlyWhenItIsBelow) {
  const std::pair<double, double> faelle[] = {{50.0, 60.0}, {65.0, 65.0}};
  for (const auto& [soll, erwartet] : faelle) {
    SCOPED_TRACE(soll);
    neueAnlage();
    verbraucher().Solltemperatur = soll;
    anlage().Parameter().Legionellenschaltung = 1;
    bereiteVor();
    anlage().rechne(zeitpunkt(900, 6), nullptr);
    EXPECT_EQ(bereitschaft().Eingaben.back().WWSolltemperatur, erwartet);
  }
}

// A phase of 10 minutes from 15:00 ends in the step at 15:12. An exchange
// that runs on by its temperatures keeps its flow after it; without one
// the group stops.
TEST_F(SATypBTest, TheExchangeFlowAfterAProtectionPhaseFollowsTheExchange) {
  struct Fall {
    const char* name;
    double solarOben;  // the solar store's top [°C]
    bool umschichtung;
    double strom;  // the exchange flow of the step at 15:18 [kg/s]
  };
  const double umschicht = 0.3 * 1000 / 3600;
  const Fall faelle[] = {
      {"an exchange running on keeps its flow", 60.0, true, umschicht},
      {"without exchange the group stops", 45.0, false, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    solar().Volumen = 0.3;
    solar().Oben = f.solarOben;
    bereitschaft().Oben = 45.0;
    TSAtypBdata& p = anlage().Parameter();
    p.Speicherumschichtung = 1;
    p.Legionellenschaltung = 1;
    p.Legionellen.MaxDauer = 600;
    bereiteVor();
    TSimZeit zeit = zeitpunkt(888, 6);
    for (int i = 0; i < 6; ++i) {  // 14:48 to 15:18
      anlage().rechne(zeit, nullptr);
      NaechsterSchritt(zeit);
    }
    const auto& s = solar().Eingaben;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(s[3].Zapfmassenstrom, 0.0019 + umschicht, 1e-12) << "the phase circulates the group";
    EXPECT_FALSE(anlage().Schrittsaetze().Legionellen.PhaseLaeuft);
    EXPECT_EQ(anlage().Schrittsaetze().UmschichtungAktiv != 0, f.umschichtung);
    EXPECT_NEAR(s[5].Zapfmassenstrom, 0.0019 + f.strom, 1e-12);
  }
}

// The field keeps the address of the system's collector area from its
// set-up and reads it during the run.
TEST_F(SATypBTest, TheCollectorAreaOutlivesTheSetUp) {
  neueAnlage();
  bereiteVor();
  for (int32_t minute = 600; minute < 660; minute += 6) anlage().rechne(zeitpunkt(minute, 6), nullptr);
  EXPECT_EQ(anlage().Kollektorflaeche(), 6.0);
  EXPECT_EQ(feld().Kollektorflaeche(), 6.0);
}

// The summary's electric element is the standby store's, which the solar
// store's summary must not overwrite.
TEST_F(SATypBTest, TheSummaryShowsTheStandbyStoresElement) {
  for (const double heizstab : {3000.0, 0.0}) {
    SCOPED_TRACE(heizstab);
    neueAnlage();
    bereitschaft().Heizstab = heizstab;
    bereitschaft().E("E-el HS").Jahr = 500.0;
    TMainInfo info{};
    anlage().getmaininfo(info);
    EXPECT_EQ(info.WWSpHeizstab, heizstab > 0.0);
    EXPECT_EQ(info.HeizstabLeistung, heizstab);
    EXPECT_EQ(info.EHeizstab, heizstab > 0.0 ? 500.0 : -1.0);
  }
}

// One step: the solar heat is what the draw took from the solar store
// (160 l a day warmed from 10 to 45 °C); the auxiliary heat adds the
// standby store's element in the minute step only.
TEST_F(SATypBTest, CountsTheSolarStoresHeatInBothRuns) {
  const double esol = 35.0 * 0.0019 * 4180.0;
  for (bool stuendlich : {false, true}) {
    SCOPED_TRACE(stuendlich ? "hour" : "minute");
    neueAnlage();
    anlage().Systemdatenblock().BezugHu = 0;
    bereiteVor();
    feld().Leistung = 800.0;
    feld().Einstrahlung = 4000.0;
    kessel().Waerme = 300.0;
    Kurzbilanz summe{};
    if (stuendlich)
      anlage().kurzrechne(zeitpunkt(720, 60), &summe);
    else
      anlage().rechne(zeitpunkt(720, 6), nullptr);
    EXPECT_NEAR(wert(4), esol, 1e-9);
    EXPECT_NEAR(wert(2), esol, 1e-9);
    EXPECT_NEAR(wert2(2), esol + 300.0, 1e-9);
    EXPECT_EQ(wert2(3), 4000.0);
    EXPECT_EQ(wert(5), 300.0) << "set in both runs";
    const double heizwert = stuendlich ? 36e6 : 38e6;  // the hour always on the lower value
    EXPECT_NEAR(wert(0), esol / 0.8 / heizwert, 1e-15);
    if (stuendlich) {
      EXPECT_NEAR(summe[1], esol, 1e-9);
      EXPECT_EQ(summe[4], 300.0);
      EXPECT_EQ(anlage().Feldsatz().Leistung, 0.0) << "the stand-in store took all";
    }
  }
}

TEST_F(SATypBTest, TellsTheBoilerItsHeatingSeasonBelowFourteenDegrees) {
  const std::pair<double, uint8_t> faelle[] = {{13.99, 1}, {14.0, 0}};
  for (const auto& [tagesmittel, heiztag] : faelle) {
    SCOPED_TRACE(tagesmittel);
    neueAnlage();
    wetter().Tagesmittel = tagesmittel;
    bereiteVor();
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    ASSERT_EQ(kessel().Eingaben.size(), 1u);
    EXPECT_EQ(kessel().Eingaben[0].Heiztag, heiztag);
  }
}

// The phase starts at 15:00 at most once a day: a minute computed again
// must start it again from the state before its first pass, and hand the
// stores what the first pass handed them.
TEST_F(SATypBTest, ARepeatedMinuteStartsFromTheFirstAttemptsState) {
  neueAnlage();
  anlage().Parameter().Legionellenschaltung = 1;
  bereiteVor();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(894, 6);
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const auto& s = solar().Eingaben;
  const auto& b = bereitschaft().Eingaben;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_GT(s[1].Zapfmassenstrom, s[0].Zapfmassenstrom) << "the phase started at 15:00";
  EXPECT_EQ(s[2].Zapfmassenstrom, s[1].Zapfmassenstrom);
  EXPECT_EQ(b[2].WWSolltemperatur, b[1].WWSolltemperatur);
  EXPECT_EQ(b[2].NachheizungEin, b[1].NachheizungEin);
  EXPECT_EQ(kessel().Eingaben[2].TVorlauf, kessel().Eingaben[1].TVorlauf);
  EXPECT_EQ(anlage().Laufsummen().Schrittminuten, 6 + 1);
}

// Annual values put into the stand-ins [Wh]: in = E-KK + E-Kess + E-el HS
// − both contents' change, out = E-TWW + E-Zirk + both stores' losses.
TEST_F(SATypBTest, ChecksTheBalanceOverBothStores) {
  neueAnlage();
  kessel().Brennstoff.VerbrauchKurz = "E-Kess";
  bereiteVor();
  feld().Kreis().E("G Bezug, Versch.").Jahr = 9000;
  feld().E("E-KK").Jahr = 3000;
  feld().E("Nutz Koll").Jahr = 0.4;
  kessel().E("E-Kess").Jahr = 1000;
  kessel().E("PE-WaErmeerzeuger").Jahr = 1200;
  bereitschaft().E("WV-SP").Jahr = 300;
  bereitschaft().E("E-SP Inhalt").Jahr = 20;
  bereitschaft().E("E-el HS").Jahr = 100;
  solar().getErgrecListe()[0]->Jahr = 200;  // its losses, named with its detail key
  solar().getErgrecListe()[1]->Jahr = 30;
  verbraucher().E("E-TWW").Jahr = 3250;
  verbraucher().E("E-Zirk").Jahr = 300;
  anlage().getErgrecListe()[4]->Jahr = 2500;

  Bilanzpruefsatz satz;
  anlage().bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "Tsatypb");
  EXPECT_EQ(satz.Einstrahlung, 9000);
  EXPECT_EQ(satz.Kollektorkreiswaerme, 3000);
  EXPECT_EQ(satz.Solarwaerme, 2500);
  EXPECT_EQ(satz.Kesselwaerme, 1000);
  EXPECT_EQ(satz.Heizstabenergie, 100);
  EXPECT_EQ(satz.PrimaerenergieErzeuger, 1200);
  EXPECT_EQ(satz.WWEnergie, 3250);
  EXPECT_EQ(satz.Zirkulation, 300);
  EXPECT_EQ(satz.Speicherverluste[0], 300);
  EXPECT_EQ(satz.Speicherverluste[1], 200);
  EXPECT_EQ(satz.Speicherverluste[2], 0);
  EXPECT_EQ(satz.Inhaltsaenderung[0], 20);
  EXPECT_EQ(satz.Inhaltsaenderung[1], 30);
  EXPECT_EQ(satz.Gesamtverluste, 500);
  EXPECT_EQ(satz.EnergieEin, 3000 + 1000 + 100 - 50);
  EXPECT_EQ(satz.EnergieAus, 3250 + 300 + 500);
  EXPECT_EQ(satz.Differenz, 0.0);
  EXPECT_EQ(satz.Heizwaermebedarf, 0.0);
  EXPECT_EQ(satz.Kollektornutzungsgrad, 0.4);

  TEnergiebilanz werte{};
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  EXPECT_EQ(werte[13], 3000) << "the field's heat";
  EXPECT_EQ(werte[6], 0.0);
  EXPECT_EQ(werte[14], 200) << "the solar store's losses";
  EXPECT_EQ(werte[15], 2500) << "the solar heat to hot water";
  EXPECT_EQ(werte[7], 300);
  EXPECT_EQ(werte[12], 100);
  EXPECT_EQ(werte[8], 300);
  EXPECT_EQ(werte[11], 3250);
  EXPECT_EQ(werte[3], 3000);
  EXPECT_EQ(werte[0], 9000);

  // A solar store without its losses record: nothing is written.
  solar().getErgrecListe().erase(solar().getErgrecListe().begin());
  TEnergiebilanz unberuehrt;
  unberuehrt.fill(-7.0);
  TEnergiebilanz ziel = unberuehrt;
  EXPECT_THROW(anlage().geturkompdata(DatenIdEnergiebilanz, ziel.data()), QuelException);
  EXPECT_EQ(ziel, unberuehrt);
}

TEST_F(SATypBTest, NamesItsSchemeByManufacturerAndTheSolarStoresLance) {
  struct Fall {
    const char* name;
    const char* klasse;
    const char* hersteller;
    uint8_t lanze;
    const char* bisher;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"standard", "Tsatypb", "Standard", 0, "", "A2-Alt"},
      {"with a lance", "Tsatypb", "Standard", 1, "", "A2.1"},
      {"Dressel", "Tsatypb", "Dressel & CO", 0, "", "DRE A2"},
      {"a lance wins over a manufacturer", "Tsatypb", "Dressel & CO", 1, "", "A2.1"},
      {"Marbeck", "Tsatypb", "Marbeck International KG", 0, "", "Marbeck A2"},
      {"Bramwick", "Tsatypb", "BRAMWICK", 0, "", "BRA A2"},
      {"Solvinor", "Tsatypb", "Solvinor", 0, "", "SVN A2"},
      {"Corvell keeps the stored code", "Tsatypb", "Corvell GmbH", 0, "X 2", "X 2"},
      {"Brisset with an empty code", "Tsatypb", "Brisset Loval", 0, "", "A2-Alt"},
      {"Brisset with a code", "Tsatypb", "Brisset Loval", 0, "BL", "BL"},
      {"a derived class keeps its code", "Tsatypb_hzg", "Dressel & CO", 1, "A2.2", "A2.2"},
  };
  neueAnlage();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKomponentenKennung& kennung = *anlage().getKennungPtr();
    kennung.Klassenname = f.klasse;
    kennung.Hersteller = f.hersteller;
    kennung.Typ = f.bisher;
    anlage().Parameter().SolarspLanze = f.lanze;
    Ladeinfo zeilen;
    anlage().getladeinfoZeile(zeilen);
    EXPECT_EQ(kennung.Typ.str(), f.erwartet);
  }
}

// A block of format 1001 held the record from the legionella flag on: it
// lands from byte 60, the first 60 bytes keep their defaults.
TEST_F(SATypBTest, ReadsAFormat1001BlockFromByte60) {
  neueAnlage();
  TKomponentenKennung kennung = *anlage().getKennungPtr();
  kennung.Version = 1001;
  kennung.Systemblockgroesse = 0;
  kennung.AnzahlErgrecs = 0;
  kennung.AnzahlUnterkomponenten = 0;
  kennung.Parametergroesse = 60 + 100;  // and old system data behind it
  std::vector<uint8_t> alt(60 + 100, 0xAB);
  alt[0] = 1;  // legionella protection on
  const double schutz = 70.0;
  std::memcpy(&alt[4], &schutz, sizeof schutz);
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung);
  puffer.Schreibe(alt.data(), alt.size());
  const size_t ende = puffer.Position();
  puffer.ZurueckAuf(0);

  TSAtypB geladen;
  ++Pfade().Urkompindex;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(puffer.Position(), ende);
  EXPECT_EQ(geladen.Parameter().Legionellenschaltung, 1);
  EXPECT_EQ(geladen.Parameter().Legionellen.Schutztemperatur, 70.0);
  EXPECT_EQ(geladen.Parameter().Umgebungstemperatur, 20.0);
  EXPECT_EQ(geladen.Parameter().SpeicherumschichtungZeit, 3600.0);
  EXPECT_EQ(geladen.Systemdatenblock().Referenznutzungsgrad, 0.78);
  geladen.done();
}

TEST_F(SATypBTest, TellsItsControlsThroughTheRunRecord) {
  neueAnlage();
  verbraucher().Zirkulation = 1;
  anlage().Parameter().Legionellenschaltung = 1;
  bereiteVor();
  TLaufsatz lauf{};
  anlage().getparams(&lauf);
  EXPECT_EQ(lauf.Weitere[0], 1);
  EXPECT_EQ(lauf.Weitere[1], 0);
  EXPECT_EQ(lauf.Weitere[2], 1);
}

// The scheme: the field 190 pixels below the origin, the solar store 110
// above the field's end, the standby store on it (the stand-ins' layouts
// reach 100 right and 60 down), the boiler 26 right of them (room for the
// pipes between) 20 below the solar store's top, the consumer as far right
// of the standby store at its top.
TEST_F(SATypBTest, DrawsItsComponentsWhereTheSchemePutsThem) {
  neueAnlage();
  TPunkt ende;
  anlage().initpaint({10, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage().getPosition(breite, hoehe);
  EXPECT_EQ(breite, 400);
  EXPECT_EQ(hoehe, 280);
  const auto an = [](const TAttrappe& k) { return std::pair{k.Gezeichnet.X, k.Gezeichnet.Y}; };
  EXPECT_EQ(an(feld()), std::pair(10, 190));
  EXPECT_EQ(an(solar()), std::pair(110, 140));
  EXPECT_EQ(an(bereitschaft()), std::pair(110, 80));
  EXPECT_EQ(an(kessel()), std::pair(236, 160));
  EXPECT_EQ(an(verbraucher()), std::pair(236, 80));
}

// The pipes between the parts, on the stand-ins' places (pictures of
// 100 x 60): the solar store's hot water into the standby store's inlet,
// the standby store's reheating pair into the boiler's flow and return at
// its left edge, the standby store's hot water into the consumer's pipe
// from below. A pair or drinking water the store does not report draws no
// pipe.
TEST_F(SATypBTest, ThePipesJoinTheStoresTheBoilerAndTheConsumer) {
  OrvatAnschlussorte vorwaerm{}, voll{};
  vorwaerm.Trinkwasser = {true, {100, 17}, {100, 54}};
  voll.Trinkwasser = {true, {96, 0}, {100, 54}};
  voll.Nachheizung = {true, {100, 20}, {100, 30}};
  OrvatAnschlussorte ohnePaar = voll, ohneWasser = voll;
  ohnePaar.Nachheizung = {};
  ohneWasser.Trinkwasser = {};
  struct Fall {
    const char* name;
    const OrvatAnschlussorte& bereitschaft;
  };
  for (const Fall& fall : {Fall{"both stores", voll}, Fall{"no reheating pair", ohnePaar},
                           Fall{"no drinking water", ohneWasser}}) {
    SCOPED_TRACE(fall.name);
    TTestBackend backend;
    neueAnlage();
    solar().Orte = vorwaerm;
    bereitschaft().Orte = fall.bereitschaft;
    const TPunkt o{10, 0};
    TPunkt ende;
    anlage().initpaint(o, ende, true);
    ASSERT_NE(anlage().getBild(), nullptr);
    const TTestFlaeche& f = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
    const auto endet = [&](TPunkt teil, TPunkt p) { return f.EndetBei({teil.X + p.X - o.X, teil.Y + p.Y - o.Y}); };
    const TPunkt s = solar().Gezeichnet, b = bereitschaft().Gezeichnet, k = kessel().Gezeichnet,
                 v = verbraucher().Gezeichnet;
    const OrvatAnschlussorte& orte = fall.bereitschaft;
    const bool wasser = orte.Trinkwasser.Vorhanden, paar = orte.Nachheizung.Vorhanden;
    EXPECT_EQ(endet(s, vorwaerm.Trinkwasser.Oben), wasser) << "the solar store's hot water";
    EXPECT_EQ(endet(b, vorwaerm.Trinkwasser.Unten), wasser) << "the standby store's inlet";
    EXPECT_EQ(endet(b, voll.Trinkwasser.Oben), wasser) << "the standby store's hot water";
    EXPECT_EQ(endet(v, {10, 70}), wasser) << "the consumer's pipe";
    EXPECT_EQ(endet(b, voll.Nachheizung.Oben), paar) << "the reheating flow";
    EXPECT_EQ(endet(b, voll.Nachheizung.Unten), paar) << "the reheating return";
    EXPECT_EQ(endet(k, {0, 13}), paar) << "the boiler's flow";
    EXPECT_EQ(endet(k, {0, 73}), paar) << "the boiler's return";
    EXPECT_TRUE(f.AlleLinienIn(400, 280));
  }
}

class TAbgeleiteteAnlageB : public TSAtypB {};

TEST_F(SATypBTest, AClassBuiltOnItBuildsAndDrawsNothing) {
  auto* abgeleitet = new TAbgeleiteteAnlageB;
  m_anlage = abgeleitet;
  abgeleitet->init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  EXPECT_TRUE(abgeleitet->getUnterkomponenten().empty());
  TPunkt ende;
  abgeleitet->initpaint({10, 0}, ende, true);
  Ladeinfo zeilen;
  abgeleitet->getKennungPtr()->Typ = "X";
  abgeleitet->getladeinfoZeile(zeilen);
  EXPECT_EQ(abgeleitet->getKennungPtr()->Typ.str(), "X");
}

}  // namespace
