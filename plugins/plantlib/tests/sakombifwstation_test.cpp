// The combination-store system with fresh-water station with stand-ins for
// its seven components: what a new system holds, the station's consumer
// in the consumer's stead, the sizing, the boiler's priority, the store's
// kind, the split and the savings.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/sakombifwstation.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// Makes the system and stand-ins of its places, leaving out the classes
// named in `Fehlend`; the store is of the class `Speicherklasse`, the
// station holds a consumer.
struct TFWStationFabrik {
  static inline std::set<std::string> Fehlend;
  static inline const char* Speicherklasse = "TKombiSpWT";
  static constexpr const char* Anlagenklasse = "TSAKombiFWStation";

  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == Anlagenklasse)
      k = new TSAKombiFWStation;
    else if (klasse == "TKombiSpWT")
      k = new TAttrappeKombi(Speicherklasse);
    else if (klasse == "TWWstation")
      k = new TAttrappeStation;
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAKombiFWStationTest : public KombiAttrappenTest<TSAKombiFWStation, TFWStationFabrik> {
 protected:
  TAttrappeStation& station() { return platz<TAttrappeStation>(KombiPlatzVerbraucher); }
  // The station's consumer, with which the system exchanges the records.
  TAttrappeVerbraucher& stationsverbraucher() { return station().Verbraucher(); }
  TAttrappeFeld& feld() { return platz<TAttrappeFeld>(KombiPlatzKollektorfeld); }
};

TEST_F(SAKombiFWStationTest, ANewSystemHasItsIdentitySevenPlacesFourteenResultsAndDefaults) {
  TSAKombiFWStation& anlage = neueAnlage();
  TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "TSAKombiFWStation");
  EXPECT_EQ(int32_t{k.Klassenindex}, 18);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Name.str(), "Testanlage");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 152);
  Ladeinfo zeile;
  k.BildnameFest = 1;
  EXPECT_TRUE(anlage.getladeinfoZeile(zeile));
  EXPECT_EQ(k.Typ.str(), "A11");
  EXPECT_EQ(int32_t{k.BildnameFest}, 0);
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("A11")), "") << "no energy-flow picture";

  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SAKombiFWStationPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  EXPECT_EQ(plaetze[KombiPlatzVerbraucher]->getKennungPtr()->Klassenname.str(), "TWWstation");
  EXPECT_STREQ(SAKombiFWStationPlaetze[KombiPlatzVerbraucher].Name, "Warmwasserverbrauch");

  const char* const namen[] = {"Einsp. HeizoEl",    "Verm. CO2-Emissionen", "Deckung Ges.", "Deckung WW",
                               "Deckung Hzg",       "Nutzungsgrad",         "E Solar WW",   "E Solar Hzg",
                               "E-Kess WW",         "E-Kess Hzg",           "E-ZusatzHzg",  "E-Solar",
                               "E-Kessel-Speicher", "E-Kessel-Hzg"};
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(namen));
  for (size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i]->Kurzname.str(), namen[i]) << i;

  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  const double raum = anlage.Parameter().Raumtemperatur;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ(anlage.Parameter().WWVorrang, 1);
  EXPECT_EQ(anlage.Parameter().Reserve8[0], 0xAB) << "the other bytes stay as they were";
}

// Defaults from a template set the tank flag by the template's store kind
// (1, a tank-in-tank store) and change nothing else.
TEST_F(SAKombiFWStationTest, TheTemplatesStoreKindSetsTheTankFlag) {
  const std::pair<int32_t, uint8_t> faelle[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}};
  for (const auto& [art, tank] : faelle) {
    SCOPED_TRACE(art);
    TSAKombiFWStation& anlage = neueAnlage();
    anlage.Parameter().Tank = 1 - tank;
    anlage.Parameter().WWVorrang = 0;
    Vorgabesatz vorgabe{};
    vorgabe.SpTank = art;
    anlage.setzedefaultwerte(4, &vorgabe);
    EXPECT_EQ(anlage.Parameter().Tank, tank);
    EXPECT_EQ(anlage.Parameter().WWVorrang, 0);
  }
}

// The store gets the combination store's settings and "Puff=0", also for
// a manufacturer the combination-store system takes the code of; the
// records go to the station's consumer, which models its cold water, and
// the station itself is neither set up nor stepped by the system.
TEST_F(SAKombiFWStationTest, TheStationsConsumerTakesTheConsumersPartAndTheStationsExchangerStaysOut) {
  neueAnlage().getKennungPtr()->Hersteller = "Dressel & CO";
  anlage().setzekomponenten();
  EXPECT_EQ(speicher().Einstellung.Detail.str(), "");
  EXPECT_EQ(speicher().Einstellung.mitExternemKreis, 1);
  EXPECT_EQ(speicher().Anzeigename, "Puff=0");
  std::string firma = "(keine)";
  anlage().getSystemFirmenkennung(firma);
  EXPECT_EQ(firma, "");
  stationsverbraucher().Zirkulation = 1;
  bereiteVor();
  TLaufsatz lauf{};
  anlage().getparams(&lauf);
  EXPECT_EQ(lauf.Weitere[0], 1) << "the station flag: the station's consumer has a circulation";
  anlage().rechne(zeitpunkt(720, 1), nullptr);
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(780, 60), &summe);
  EXPECT_TRUE(station().Eingaben.empty());
  ASSERT_EQ(speicher().Eingaben.size(), 2u);
  EXPECT_DOUBLE_EQ(speicher().Eingaben[0].mWW, stationsverbraucher().Zapfstrom);
  EXPECT_EQ(speicher().Eingaben[0].TWWSoll, stationsverbraucher().Solltemperatur);
}

// The boiler heats the peak day's volume from 10 °C within two hours at a
// 10 K spread: 0.2 m³ × 1000/7200 × 4180 × 50; the 0.8 m³ store turned
// over in ten hours would need less.
TEST_F(SAKombiFWStationTest, SizesTheBoilersLoadingFromTheStationsDraw) {
  neueAnlage();
  stationsverbraucher().Tagesvolumen = 0.2;
  stationsverbraucher().Solltemperatur = 60.0;
  speicher().Volumen = 0.8;
  bereiteVor();
  EXPECT_NEAR(anlage().Ladeleistung(), 5805.6, 0.05);
  EXPECT_NEAR(anlage().Ladekreis(), 0.13889, 5e-6);
  EXPECT_EQ(speicher().Auslegung.Tagesverbrauch, 0.2);
}

// With priority, a store that asks keeps the boiler from the heating: the
// circuits are offered 0 °C and the boiler heats the standby part to the
// store's set temperature.
TEST_F(SAKombiFWStationTest, PriorityWithTheStoreAskingLeavesTheHeatingCold) {
  neueAnlage();
  stationsverbraucher().Tagesvolumen = 0.2;
  stationsverbraucher().Solltemperatur = 60.0;
  bereiteVor();
  speicher().Fordert = true;
  heizkreis().Antwort = Heizkreisschnittstelle{};
  heizkreis().Antwort.MassenstromHT = 0.05;
  heizkreis().Antwort.RuecklaufHT = 30.0;
  heizkreis().Antwort.VorlaufSollHT = 45.0;
  TSimZeit zeit = zeitpunkt(720, 1);
  anlage().rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  anlage().rechne(zeit, nullptr);
  ASSERT_EQ(heizkreis().Eingaben.size(), 2u);
  EXPECT_EQ(heizkreis().Eingaben[1].QuelleHT, 0.0);
  EXPECT_EQ(heizkreis().Eingaben[1].QuelleNT, 0.0);
  const TKesselSchritt k = kessel().Eingaben[1];
  EXPECT_NEAR(k.Volumenstrom, 0.138889, 1e-6);
  EXPECT_EQ(k.Solltemperatur, 62.0);
  EXPECT_EQ(speicher().Eingaben[1].mHzg, 0.0);
}

// A store of another class than the one with an internal exchanger is a
// tank-in-tank store from the next set-up on.
TEST_F(SAKombiFWStationTest, AStoreOfAnotherClassSetsTheTankFlagAtTheNextSetUp) {
  TFWStationFabrik::Speicherklasse = "TKombiSpTank";
  TSAKombiFWStation& anlage = neueAnlage();
  EXPECT_EQ(anlage.Parameter().Tank, 0);
  bereiteVor();
  EXPECT_EQ(anlage.Parameter().Tank, 1);
  EXPECT_EQ(anlage.getKennungPtr()->Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=1");
}

// A test-bench marker switches the six split records off, even where the
// store would allow the split; the summary then counts the whole solar
// heat for hot water.
TEST_F(SAKombiFWStationTest, ATestBenchMarkerSwitchesTheSplitOff) {
  for (uint8_t marker : {0, 1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE(int{marker});
    const bool trennung = marker == 0 || marker == 6;
    TSAKombiFWStation& anlage = neueAnlage();
    anlage.getKennungPtr()->Markierung = marker;
    bereiteVor();
    EXPECT_EQ(anlage.trennungMoeglich(), trennung);
    for (size_t i : {3u, 4u, 6u, 7u, 8u, 9u}) EXPECT_EQ(IstAktiv(ergebnis(i)), trennung) << i;
    anlage.getErgrecListe()[TSAKombi::ErgSolar]->Jahr = 2000.0;
    anlage.getErgrecListe()[TSAKombi::ErgSolarWW]->Jahr = 1200.0;
    TMainInfo info{};
    anlage.getmaininfo(info);
    EXPECT_EQ(info.TrennungWW_hzg_nichtmgl, !trennung);
    EXPECT_EQ(info.ESolarWW, trennung ? 1200.0 : 2000.0);
    EXPECT_TRUE(info.Warmwasservorrang);
  }
}

// The hour writes every result, the split ones too where the minute step
// leaves them out: the store's accepted solar heat less its share to the
// heating goes to the hot water, the boiler's two heats to their rows.
TEST_F(SAKombiFWStationTest, TheHourWritesEveryResultAlsoWithoutTheSplit) {
  TSAKombiFWStation& a = neueAnlage();
  a.getKennungPtr()->Markierung = 1;
  bereiteVor();
  ASSERT_FALSE(a.trennungMoeglich());
  feld().Leistung = 2000.0;
  feld().Einstrahlung = 5000.0;
  heizkreis().Antwort.LeistungNT = 4000.0;
  heizkreis().Antwort.MassenstromNT = 0.1;
  heizkreis().Antwort.RuecklaufNT = 30.0;
  for (size_t i = 0; i < a.getErgrecListe().size(); ++i) a.getErgrecListe()[i]->Wert = -1.0;
  Kurzbilanz summe{};
  a.kurzrechne(zeitpunkt(720, 60), &summe);
  for (size_t i = 0; i < a.getErgrecListe().size(); ++i) EXPECT_NE(ergebnis(i).Wert, -1.0) << i;
  const double solar = ergebnis(TSAKombi::ErgSolar).Wert, hzg = ergebnis(TSAKombi::ErgSolarHzg).Wert;
  EXPECT_GT(solar, 0.0);
  EXPECT_EQ(ergebnis(TSAKombi::ErgSolarWW).Wert, solar - hzg);
  EXPECT_EQ(ergebnis(TSAKombi::ErgKesselWW).Wert, ergebnis(TSAKombi::ErgKesselSpeicher).Wert);
  EXPECT_EQ(ergebnis(TSAKombi::ErgKesselHzg).Wert, ergebnis(TSAKombi::ErgKesselHeizung).Wert);
  EXPECT_GT(ergebnis(TSAKombi::ErgKesselHzg).Wert, 0.0);
}

// A minute the year loop computes again starts from the records the first
// attempt started from; the system keeps no copies of its own.
TEST_F(SAKombiFWStationTest, ARepeatedMinuteStartsFromTheSameRecords) { pruefeWiederholteMinute(); }

// 2000 W of solar heat at the boiler's 80 % over the test oil's lower
// heating value (36 MJ/l), whatever the system data ask for.
TEST_F(SAKombiFWStationTest, TheSavingsAlwaysCountOnTheLowerHeatingValue) {
  for (uint8_t bezugHu : {0, 1}) {
    SCOPED_TRACE(int{bezugHu});
    neueAnlage();
    bereiteVor();
    anlage().Systemdatenblock().Referenzflag = 0;
    anlage().Systemdatenblock().BezugHu = bezugHu;
    feld().Leistung = 2000.0;
    anlage().rechne(zeitpunkt(720, 1), nullptr);
    EXPECT_DOUBLE_EQ(ergebnis(TSAKombi::ErgEinsparung).Wert, 2000.0 / 0.8 / 36e6);
    EXPECT_EQ(ergebnis(TSAKombi::ErgSolar).Wert, 2000.0);
  }
}

// A station without its consumer refuses the run like an empty place.
TEST_F(SAKombiFWStationTest, AStationWithoutConsumerRefusesTheRun) {
  neueAnlage();
  TAbstractKomp* verbraucher = &stationsverbraucher();
  station().entferneUnterkomponente(verbraucher);
  anlage().setzekomponenten();
  meldungen.Meldungen.clear();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Warmwasserverbraucher"), std::string::npos);
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeitpunkt(720, 1), nullptr);
  EXPECT_TRUE(speicher().Eingaben.empty());
}

// The combination-store system's scheme with the station right of the
// store's hot-water pipe: the hot water turns from the top of the store's
// pipe into the station's supply, the station's return runs down into the
// store's cold-water inlet, and the heating circuit and the boiler stand
// right of the station (140 x 110 as in the program, 118 wide with the
// circulation's symbol); each of the family's pipes still meets its
// connection.
TEST_F(SAKombiFWStationTest, TheSchemesPipesMeetTheComponentsConnections) {
  const TPunkt o{10, 20};
  for (const OrvatAnschlussorte& orte : Speicheranschluesse()) {
    SCOPED_TRACE(orte.Entladung.Vorhanden ? "mit Heizungsanschluss" : "ohne");
    TTestBackend backend;
    const TTestFlaeche* flaeche = pruefeKombischema(orte, o);
    if (flaeche == nullptr) continue;
    const TPunkt s = speicher().Gezeichnet, w = station().Gezeichnet;
    pruefeRohrende(*flaeche, o, {s.X + 126, s.Y}, "the store's hot-water pipe");
    pruefeRohrende(*flaeche, o, {s.X + 130, s.Y + 170}, "the store's cold-water inlet");
    pruefeRohrende(*flaeche, o, {w.X, w.Y + 58}, "the station's supply");
    pruefeRohrende(*flaeche, o, {w.X, w.Y + 98}, "the station's return");
    EXPECT_EQ(w.Y + 58, s.Y) << "level with the top of the store's pipe";
    EXPECT_GT(w.X, s.X + 130);
    EXPECT_GE(heizkreis().Gezeichnet.X, w.X + 118);
    EXPECT_GE(kessel().Gezeichnet.X, heizkreis().Gezeichnet.X + 46);
    EXPECT_EQ(stationsverbraucher().Gezeichnet.X, -1) << "the station draws its consumer itself";
  }
}

// A saved system loads byte-equal, the kept bytes among them, and binds the
// station's consumer again: its draw sizes the store at the next set-up.
TEST_F(SAKombiFWStationTest, ASavedSystemLoadsByteEqualAndBindsTheStationsConsumerAgain) {
  TSAKombiFWStation& a = neueAnlage();
  a.Parameter().WWVorrang = 0;
  a.Parameter().Raumtemperatur = 17.0;
  a.Parameter().Reserve45[3] = 0x5A;
  std::vector<uint8_t> vorher(sizeof a.Parameter());
  std::memcpy(vorher.data(), &a.Parameter(), vorher.size());
  const std::string datei = pfad("kombifws.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAKombiFWStation&>(*platz);
  std::vector<uint8_t> nachher(sizeof b.Parameter());
  std::memcpy(nachher.data(), &b.Parameter(), nachher.size());
  EXPECT_EQ(nachher, vorher);
  ASSERT_EQ(b.getUnterkomponenten().size(), 7u);
  TAbstractKomp& station = *b.getUnterkomponenten()[KombiPlatzVerbraucher];
  ASSERT_EQ(station.getUnterkomponenten().size(), 1u);
  auto& verbraucher = static_cast<TAttrappeVerbraucher&>(*station.getUnterkomponenten().front());
  verbraucher.Tagesvolumen = 0.3;
  bool bereit = true;
  b.vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  b.initrechne(true, nullptr);
  auto& speicher = static_cast<TAttrappeKombi&>(*b.getUnterkomponenten()[KombiPlatzSpeicher]);
  EXPECT_EQ(speicher.Auslegung.Tagesverbrauch, 0.3);
  EXPECT_EQ(speicher.Anzeigename, "Puff=0");
}

}  // namespace
