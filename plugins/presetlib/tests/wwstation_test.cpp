// The fresh-water station under a test owner: the tap temperature it can
// reach, the secondary side it hands its exchanger with the circulation
// inside or outside, the fixed kA of an "omniTAR" owner, the places and the
// records it takes, and what it reports.
#include "plugins/presetlib/wwstation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/fremdeklassengruppe.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/presetlib/tests/presetumgebung.h"
#include "plugins/presetlib/tests/stationsumgebung.h"
#include "plugins/presetlib/wwrechnung.h"

namespace {

// Builds the time of a full hour. The day counts from 1 but the minute of the year from 0, so day
// 2 at 7 o'clock is one day's minutes plus 420.
TSimZeit zeitAm(int32_t tag, int32_t stunde) {
  TSimZeit zeit;
  zeit.Schritt = 1;
  SetzeMinute((tag - 1) * MinutenProTag + stunde * 60, zeit);
  return zeit;
}

// Holds one station and the owner it was made for. The station refers to its owner, so it has to
// be freed first: neu() does that before replacing the owner, and TearDown() before the fixture's
// members are destroyed. The station factory is installed before a test makes its first station,
// and the factory found there is put back once the station is gone.
class WWStationTest : public PresetTest {
 protected:
  void SetUp() override {
    PresetTest::SetUp();
    m_fabrik = SetzeKomponentenFabrik(StationsFabrik);
  }
  void TearDown() override {
    if (station != nullptr) Freigeben(station);
    SetzeKomponentenFabrik(m_fabrik);
    PresetTest::TearDown();
  }
  // May be called repeatedly within a test. Each call frees the previous station, so references
  // taken earlier from ww() or wt() are dangling afterwards. The type given to the owner decides
  // whether the chosen station's kA is imposed on the exchanger.
  void neu(const char* eignertyp = "A1") {
    if (station != nullptr) Freigeben(station);
    eigner = std::make_unique<TTestEigner>(eignertyp);
    station = NeueStation(*eigner);
  }
  // The casts here and in wt() are unchecked: they rely on a filled place holding a component of
  // exactly this class.
  TWarmwasserverbraucher& ww() { return static_cast<TWarmwasserverbraucher&>(*station->Verbraucher()); }
  TSondenWT& wt() { return static_cast<TSondenWT&>(*station->Waermetauscher()); }
  // Brings the station to the start of a run: the advance pass first, then the design. Tests call
  // it again after changing a parameter that the design reads. The returned record carries both
  // the inputs set here and what the station wrote into it.
  TWWStationAuslegung vorbereiten(bool zirkAussen = false) {
    bool bereit = true;
    station->vorausrechne(nullptr, bereit, nullptr);
    TWWStationAuslegung a;
    a.Umgebungstemperatur = 20;
    a.ZirkulationAussen = zirkAussen ? 1 : 0;
    station->initrechne(true, &a);
    return a;
  }
  // Computes one hour's step from a fresh record, so a value found in the result was written by
  // this step or is the record's default. State inside the station, consumer and exchanger does
  // carry over between calls.
  TWWStationSchritt schritt(double vorlauf, int32_t tag = 2, int32_t stunde = 7) {
    TWWStationSchritt s;
    s.Vorlauftemperatur = vorlauf;
    station->rechne(zeitAm(tag, stunde), &s);
    return s;
  }

  std::unique_ptr<TTestEigner> eigner;
  TWWstation* station = nullptr;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TEST_F(WWStationTest, ANewStationHoldsTheConsumerAndTheExchangerAndItsDefaults) {
  neu();
  ASSERT_NE(station->Verbraucher(), nullptr);
  ASSERT_NE(station->Waermetauscher(), nullptr);
  EXPECT_EQ(station->getKennungPtr()->AnzahlUnterkomponenten, 2);
  EXPECT_EQ(station->Waermetauscher()->getKennungPtr()->Name.str(), "Externer WaErmetauscher");
  // The consumer models its cold water itself; the exchanger's results carry the key.
  EXPECT_EQ(ww().Parameter().mitKW, 1);
  std::string schluessel;
  int32_t index = 0;
  std::string klasse;
  station->Waermetauscher()->getKennungVon(station->Waermetauscher(), klasse, index, schluessel);
  EXPECT_EQ(schluessel, "TWW");

  const TWWStationParameter& p = station->Parameter();
  EXPECT_EQ(p.Station, 0);
  EXPECT_EQ(p.UngelesenTemperatur, 60.0);
  EXPECT_EQ(p.UngelesenZahl1, 900);
  EXPECT_EQ(p.UngelesenZahl2, 7200);
  EXPECT_EQ(p.UngelesenZahl3, 3600);
  EXPECT_TRUE(std::all_of(std::begin(p.UngelesenSchalter), std::end(p.UngelesenSchalter),
                          [](uint8_t b) { return b == 1; }));
}

TEST_F(WWStationTest, TheTapTemperatureIsTheSetTemperatureOrThreeKelvinBelowTheSupply) {
  neu();
  ww().Parameter().Solltemperatur = 60;
  // 160 l heated from 10 to 60 °C within two hours: 160 / 7,200 x 4,180 x 50 = 4,644.44 W.
  const TWWStationAuslegung a = vorbereiten();
  EXPECT_EQ(a.Solltemperatur, 60.0);
  EXPECT_NEAR(a.Auslegungsleistung, 4644.44, 0.01);  // 160 l a day
  struct Fall {
    double vorlauf, zapf;
  };
  // The tap temperature is the smaller of 60 and the supply less 3 K. At 63.5 the difference is
  // 60.5, so 60 holds; 63 is the edge where both agree; at 62 the supply limits it to 59.
  for (const Fall f : {Fall{70, 60}, Fall{63.5, 60}, Fall{63, 60}, Fall{62, 59}}) {
    SCOPED_TRACE(f.vorlauf);
    const TWWStationSchritt s = schritt(f.vorlauf);
    EXPECT_DOUBLE_EQ(wt().Schritt.TSekAus, f.zapf);
    EXPECT_DOUBLE_EQ(wt().Schritt.TPrimEin, f.vorlauf);
    EXPECT_EQ(wt().Schritt.SollTemp, ModusPrimaerstrom);
    EXPECT_GT(wt().Schritt.WpSekundaer, 0.0);
    // The exchanger's primary side goes back to the owner.
    EXPECT_DOUBLE_EQ(s.Primaerstrom, wt().Schritt.WpPrimaer / 4180.0);
    EXPECT_DOUBLE_EQ(s.Ruecklauftemperatur, wt().Schritt.TPrimAus);
    // The set temperature plus 5 K. It stays at 65 even for a supply of 62, because it follows the
    // wanted temperature and not the reachable one.
    EXPECT_DOUBLE_EQ(s.Mindestvorlauf, 65.0);
    EXPECT_GT(s.Waermebedarf, 0.0);
  }
}

TEST_F(WWStationTest, AfterADayWithoutOperationTheDesignSetTemperatureApplies) {
  neu();
  ww().Parameter().Solltemperatur = 60;
  // The array counts days from 0, so entry 1 is the day 2 that schritt() computes by default.
  ww().Parameter().Betriebstage[1] = 0;  // 2 January
  vorbereiten();
  // The second hour is the one that matters: a station that took over the consumer's 0 would then
  // ask for a far lower minimum supply than 60 + 5.
  for (int32_t stunde : {7, 8}) {  // the consumer wrote 0 in the first step
    SCOPED_TRACE(stunde);
    const TWWStationSchritt s = schritt(70, 2, stunde);
    EXPECT_DOUBLE_EQ(s.Mindestvorlauf, 65.0);
    EXPECT_DOUBLE_EQ(wt().Schritt.TSekAus, 60.0);
    EXPECT_EQ(s.Waermebedarf, 0.0);
  }
}

TEST_F(WWStationTest, TheCirculationOutsideIsTheOwnersAndInsideItIsMixedIntoTheInlet) {
  neu();
  ww().Parameter().Zirkulation = 1;
  ww().Parameter().Solltemperatur = 55;
  // Outside: the owner gets the circulation and the exchanger the draw alone.
  vorbereiten(true);
  const TWWStationSchritt aussen = schritt(70);
  // A copy, because the step with the circulation inside overwrites the exchanger's record.
  const TexternerWTSchritt nurZapfung = wt().Schritt;
  EXPECT_EQ(aussen.ZirkMarke, -1000000.0);
  EXPECT_GT(aussen.Zirkulationsstrom, 0.0);
  EXPECT_EQ(aussen.ZirkVorlauf, 55.0);
  // The return has cooled on its way round, but not below the 20 °C ambient temperature that
  // vorbereiten() sets.
  EXPECT_GT(aussen.ZirkRuecklauf, 20.0);
  EXPECT_LT(aussen.ZirkRuecklauf, 55.0);
  // The record holds the flow as a heat capacity rate in W/K; dividing by 4,180 J/(kg K) gives
  // kg/s. With the circulation outside, this is the draw alone and the inlet is plain cold water.
  const double zapfstrom = nurZapfung.WpSekundaer / 4180.0, kalt = nurZapfung.TSekEin;
  EXPECT_GT(zapfstrom, 0.0);

  // Inside: the same minute mixes the circulation return into the inlet.
  vorbereiten(false);
  const TWWStationSchritt innen = schritt(70);
  EXPECT_EQ(innen.ZirkMarke, 0.0);
  EXPECT_EQ(innen.Zirkulationsstrom, 0.0);
  EXPECT_EQ(innen.ZirkVorlauf, 0.0);
  EXPECT_EQ(innen.ZirkRuecklauf, 0.0);
  // The two flows add up, and the inlet temperature is their flow-weighted mean. For example, 0.03
  // kg/s at 10 °C and 0.01 kg/s at 50 °C give 0.8 / 0.04 = 20 °C.
  const double strom = zapfstrom + aussen.Zirkulationsstrom;
  EXPECT_NEAR(wt().Schritt.WpSekundaer, strom * 4180.0, 1e-9);
  EXPECT_NEAR(wt().Schritt.TSekEin, (zapfstrom * kalt + aussen.Zirkulationsstrom * aussen.ZirkRuecklauf) / strom,
              1e-9);

  // Without draw the inlet is the cold water, outside with no flow at all.
  ww().Parameter().Betriebstage[1] = 0;
  // Circulation is still switched on in the parameters, yet on a day without operation it must not
  // add flow in either arrangement. The zero flow also must not lead to a division by zero in the
  // mixed inlet temperature.
  for (bool zirkAussen : {true, false}) {
    SCOPED_TRACE(zirkAussen);
    vorbereiten(zirkAussen);
    schritt(70);
    EXPECT_EQ(wt().Schritt.WpSekundaer, 0.0);
    EXPECT_DOUBLE_EQ(wt().Schritt.TSekEin, coldWaterYear(10, 2)[1]);
  }
}

// The chosen station's kA reaches the exchanger before its design, so the
// first run after loading already uses it and a second run gives the same.
TEST_F(WWStationTest, AnOmniTAROwnerFixesTheExchangersKAFromTheFirstRunOn) {
  neu("OMNITAR");
  station->Parameter().Station = 1;
  std::vector<double> laeufe[2];
  // Each run starts with a new design and collects three values for each of three supplies. The
  // runs are compared for exact equality, so state left over from the first one would show.
  for (auto& lauf : laeufe) {
    vorbereiten();
    EXPECT_NEAR(wt().Start.kA, 812.78, 0.005);
    EXPECT_NEAR(station->WTAuslegung().kA, 812.78, 0.005);
    for (double vorlauf : {70.0, 62.0, 58.0}) {
      const TWWStationSchritt s = schritt(vorlauf);
      lauf.insert(lauf.end(), {s.Primaerstrom, s.Ruecklauftemperatur, s.Waermebedarf});
    }
  }
  EXPECT_EQ(laeufe[0], laeufe[1]);

  // Going back to the smaller station must replace the kA fixed before, not keep it.
  station->Parameter().Station = 0;
  vorbereiten();
  EXPECT_NEAR(wt().Start.kA, 580.56, 0.005);
}

TEST_F(WWStationTest, AnotherOwnerLeavesTheExchangersOwnSizing) {
  neu("A1");
  // The choice is set on purpose: for this owner it must have no effect. The exchanger then sizes
  // itself as design power over 5 K, 4,644.44 / 5 = 928.89 W/K, which matches neither station's
  // fixed value.
  station->Parameter().Station = 1;
  vorbereiten();
  const TexternerWTStart& a = wt().Start;
  EXPECT_EQ(wt().FesterKA, 0.0);
  EXPECT_NEAR(a.PMax, 4644.44, 0.01);
  EXPECT_DOUBLE_EQ(a.kA, a.PMax / 5.0);
  EXPECT_EQ(a.Beimischventil, 0);
  EXPECT_EQ(a.Drehzahlgeregelt, 0);
  EXPECT_EQ(a.MinVol, 10.0);
  EXPECT_EQ(a.MaxVol, 90.0);
}

TEST(WWStationVorschlag, TheLargerStationIsProposedAboveFiveKilowatts) {
  struct Fall {
    double liter, leistung;
    uint8_t station;
  };
  // The power is litres / 7,200 x 4,180 x 50, so 5,000 W corresponds to about 172.2 l. The 172 l
  // case lies just below that limit and keeps station 0.
  for (const Fall f : {Fall{160, 4644.4, 0}, Fall{172, 4992.8, 0}, Fall{200, 5805.6, 1}}) {
    SCOPED_TRACE(f.liter);
    EXPECT_NEAR(StationsAuslegungsleistung(f.liter), f.leistung, 0.05);
    EXPECT_EQ(VorgeschlageneStation(f.liter), f.station);
  }
  EXPECT_NEAR(StationsKA(StationsVolumenstroeme[0]), 580.56, 0.005);
  EXPECT_NEAR(StationsKA(StationsVolumenstroeme[1]), 812.78, 0.005);
}

TEST_F(WWStationTest, TheDetailIndexIsAnIntegerModuloHundredAndOtherRecordsAreRefused) {
  neu();
  // 1234 modulo 100 leaves 34.
  int32_t index = 1234;
  station->setparams(&index);
  std::string klasse, schluessel;
  int32_t detail = 0;
  station->getKennungVon(station, klasse, detail, schluessel);
  EXPECT_EQ(detail, 34);
  // The value 3 would make a valid index; it is the record's type that gets it refused, with the
  // class named in the message.
  double falsch = 3;
  try {
    station->setparams(&falsch);
    FAIL() << "a double was taken";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
    EXPECT_NE(std::string(e.what()).find("TWWstation"), std::string::npos) << e.what();
  }
}

TEST_F(WWStationTest, APlaceRefusesAComponentOfAnotherClassNamingThePlace) {
  neu();
  // The exchanger's place holds a load profile instead.
  TKomponentenpuffer geaendert;
  // Places are counted from 1 in the message, and the exchanger is the second one after the
  // consumer.
  MitFremderKlassengruppe(*station, "externerWT", "Lastgang", geaendert);
  ErwarteAbgelehntenPlatz<TWWstation>(geaendert, "Platz 2");
}

TEST_F(WWStationTest, TheBlockSavesAndLoadsByteEqualAndTheTemplateReplacesTheExchanger) {
  neu();
  station->Parameter().Station = 1;
  // A nonzero reserve byte shows that the whole block is carried through, including bytes without
  // a named meaning.
  station->Parameter().Reserve2[3] = 0xA5;
  TKomponentenpuffer puffer;
  station->speichern(puffer);
  // Made without the factory, so the component counter has to be raised by hand.
  auto* geladen = new TWWstation;
  ++Pfade().Urkompindex;
  // Loading has to start at the beginning of what was just written.
  puffer.ZurueckAuf(0);
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Parameter(), &station->Parameter(), sizeof(TWWStationParameter)), 0);
  ASSERT_NE(geladen->Waermetauscher(), nullptr);
  Freigeben(geladen);

  // The template names a station file of the fresh-water stations' folder.
  wt().FesterKA = 700;
  wt().getKennungPtr()->Typ = "Frischwasserstation 25";
  const std::string ordner = Pfade().Komponentenpfad + UnterOrdner().FrischwasserOrdner;
  std::filesystem::create_directories(ordner);
  SpeichereKomponentendatei(*station->Waermetauscher(), ordner + "Station.kom");
  // A new station drops the exchanger changed above, so the 700 and the type found below can only
  // have come from the file.
  neu();
  Vorgabesatz vorgabe{};
  // The bare file name; the station looks for it in the folder written to above.
  vorgabe.FWWStation = "Station.kom";
  station->setzedefaultwerte(4, &vorgabe);
  EXPECT_EQ(wt().FesterKA, 700.0);
  EXPECT_EQ(wt().getKennungPtr()->Typ.str(), "Frischwasserstation 25");
}

TEST_F(WWStationTest, MainInfoNamesTheExchangerAndTheReportTheStation) {
  neu();
  wt().getKennungPtr()->Hersteller = "Standard";
  wt().getKennungPtr()->Typ = "Frischwasserstation 25";
  vorbereiten();
  TMainInfo info{};
  station->getmaininfo(info);
  EXPECT_EQ(info.FrischwasserstationHersteller.str(), "Standard");
  EXPECT_EQ(info.FrischwasserstationTyp.str(), "Frischwasserstation 25");
  EXPECT_GT(info.WWVerbraucher[0].Tagesvolumen, 0.0);

  // The station gets other names than its exchanger, so a mix-up shows: the annual summary takes
  // the exchanger's, the report the station's own.
  station->getKennungPtr()->Hersteller = "Hersteller A";
  station->getKennungPtr()->Typ = "Typ B";
  const auto zeilen = berichtszeilen(*station);
  ASSERT_EQ(zeilen.size(), 2u);
  // Without a drawing backend there is no picture.
  EXPECT_EQ(zeilen[0], (std::vector<std::string>{"Titel", "Frischwasserstation", "LL_TEXT", "Bild", "-", "LL_IMAGE",
                                                  "leer1", "?", "LL_TEXT", "text", "Hersteller:", "LL_TEXT", "wert",
                                                  "Hersteller A", "LL_TEXT"}));
  EXPECT_EQ(zeilen[1], (std::vector<std::string>{"text", "Typ:", "LL_TEXT", "wert", "Typ B", "LL_TEXT"}));
}

// On the scheme the station's supply reaches its consumer: a pipe of the
// station's picture starts where the consumer's picture, drawn over it,
// takes its hot water, and the station draws within its picture.
TEST_F(WWStationTest, TheSupplyMeetsTheConsumersHotWaterPipe) {
  // Has to exist before initpaint(), since no picture is made without a drawing backend.
  TTestBackend backend;
  neu();
  TPunkt ende{};
  station->initpaint({100, 200}, ende, true);
  ASSERT_NE(station->getBild(), nullptr);
  // Both drawing positions are on the scheme. Their difference moves a point of the consumer's
  // picture into the station's: with the consumer at x 150, the station at 100 and a connection at
  // 10, the pipe's left edge lies at 150 - 100 + 10 - 2 = 58.
  const TKomponentenKennung &s = *station->getKennungPtr(), &v = *ww().getKennungPtr();
  const TTestFlaeche& f = static_cast<TTestBild&>(*station->getBild()).Flaeche;
  // zeichneRohr takes the pipe's left edge, two left of its middle.
  EXPECT_TRUE(f.EndetBei({v.ZeichenX - s.ZeichenX + WWVerbraucherAnschluss.X - 2,
                          v.ZeichenY - s.ZeichenY + WWVerbraucherAnschluss.Y}));
  EXPECT_TRUE(f.AlleLinienIn(station->getBild()->Breite(), station->getBild()->Hoehe()));
}

}  // namespace
