// The type-A system with space heating through a heat exchanger with
// stand-ins for its eight components: what a new system holds, how it binds
// the catalogue buffer, and who gets heat in its steps.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <tuple>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/tests/testordner.h"
#include "plugins/plantlib/satypa_wthzg.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

// The catalogue buffer: keeps its connection record and every step's
// inputs, answers the return sensors and the outlet the test sets.
class TAttrappeKatalogpuffer : public TAttrappe {
 public:
  TAttrappeKatalogpuffer() : TAttrappe("Pufferspeicher", "Tpufferspeicherorvat", {"WV-SP", "E-SP Inhalt"}) {}
  OrvatKonfiguration Konfiguration{};
  std::string Anzeigename;
  OrvatAuslegung Auslegung{};
  double Sensor = 40.0;    // both heating-return sensors [°C]
  double Austritt = 38.0;  // the heating return's outlet [°C]
  std::vector<OrvatSpeicherdaten> Eingaben;

  void setparams(TSatz daten) override {
    if (const auto* k = daten.Als<OrvatKonfiguration>("TAttrappeKatalogpuffer")) Konfiguration = *k;
  }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
  void initrechne(bool, void* daten) override {
    Auslegung = *static_cast<OrvatAuslegung*>(daten);
    static_cast<OrvatAuslegung*>(daten)->Gesamtvolumen = 0.5;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<OrvatSpeicherdaten*>(schritt);
    Eingaben.push_back(s);
    s.TEntREin = s.TEntRAus = Sensor;
    s.TEntRAustritt = Austritt;
    s.QEntR = s.mEntR * 4180.0 * (Austritt - s.TEntRRuecklauf);
  }
};

struct TWTHzgFabrik {
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == "Tsatypa_WThzg")
      k = new TSAtypA_WTHzg;
    else if (klasse == "TWWspbiv")
      k = new TAttrappeTank("WWspbiv", "TWWspbiv");
    else if (klasse == "Tpufferspeicherorvat")
      k = new TAttrappeKatalogpuffer;
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

// A class built on this one, which can take components into its places.
class TAbgeleitet : public TSAtypA_WTHzg {
 public:
  void haenge(TAbstractKomp* k) { fuegeUnterkomponenteHinzu(k); }
};

class SATypAWTHzgTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    m_vorherigeFabrik = SetzeKomponentenFabrik(&TWTHzgFabrik::Erzeuge);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }

  TSAtypA_WTHzg& neueAnlage(const char* hersteller = "Standard") {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "Tsatypa_WThzg");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    m_anlage->setzedefaultwerte(0, nullptr);
    m_anlage->getKennungPtr()->Hersteller = hersteller;
    anlage().setzekomponenten();
    return anlage();
  }
  TSAtypA_WTHzg& anlage() { return static_cast<TSAtypA_WTHzg&>(*m_anlage); }
  template <typename T>
  T& platz(size_t i) {
    return static_cast<T&>(*m_anlage->getUnterkomponenten()[i]);
  }
  TAttrappeTank& speicher() { return platz<TAttrappeTank>(HzgPlatzSpeicher); }
  TAttrappeKatalogpuffer& puffer() { return platz<TAttrappeKatalogpuffer>(HzgPlatzPuffer); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(HzgPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(HzgPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(HzgPlatzHeizwaerme); }
  TAttrappeFeld2WT& feld() { return platz<TAttrappeFeld2WT>(HzgPlatzKollektorfeld); }

  TSAtypA_WTHzg& eingerichteteAnlage() {
    neueAnlage();
    kessel().Brennstoff = Testoel();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    anlage().initrechne(true, nullptr);
    return anlage();
  }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt) {
    TSimZeit zeit;
    SetzeMinute(minute, zeit);
    zeit.Schritt = schritt;
    return zeit;
  }
  double wert(size_t i) { return anlage().getErgrecListe()[i]->Wert; }
  double wert2(size_t i) { return anlage().getErgrecListe()[i]->Wert2; }

  TAbstractKomp* m_anlage = nullptr;
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

TEST_F(SATypAWTHzgTest, ANewSystemHasItsIdentityEightPlacesAndTheBuffersConnections) {
  TSAtypA_WTHzg& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypa_WThzg");
  EXPECT_EQ(int32_t{k.Klassenindex}, 7);
  EXPECT_EQ(int32_t{k.Parametergroesse}, 48);
  const auto& plaetze = a.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SATypAWTHzgPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  // Only the catalogue buffer reads the buffer's step record.
  EXPECT_FALSE(PasstInPlatz(SATypAWTHzgPlaetze[HzgPlatzPuffer], "Pufferspeicher", "TPufferspeicher"));
  EXPECT_EQ(double{a.Parameter().TUmgebung}, 20.0);
  EXPECT_EQ(a.Parameter().WWVorrang, 1);
  EXPECT_EQ(a.getErgrecListe().size(), 11u);

  // The connection record: exactly bytes 4, 7, 18, 19, 26 and 27 set and
  // the detail key "P" at byte 29.
  const OrvatKonfiguration& konfiguration = puffer().Konfiguration;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&konfiguration);
  const std::set<size_t> gesetzt = {4, 7, 18, 19, 26, 27};
  for (size_t i = 0; i < 29; ++i) EXPECT_EQ(bytes[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
  EXPECT_EQ(konfiguration.Detail.str(), "P");
  for (size_t i = 29 + 2; i < sizeof konfiguration; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
  EXPECT_EQ(puffer().Anzeigename, "WTO=0;WTU=0");
  EXPECT_EQ(speicher().Anzeigename, "WTU=1;WTO=1");
  EXPECT_EQ(speicher().Detail, "");
}

// The manufacturer decides the firm tag, whatever its letter case; the
// tanks' loading lists then offer that firm's tanks.
TEST_F(SATypAWTHzgTest, TheManufacturerGivesTheFirmTag) {
  struct Fall {
    const char* hersteller;
    const char* filter;
  };
  const Fall faelle[] = {
      {"dressel & co", "FA=Dressel;"},
      {"Halvorn", "FA=Halvorn;"},
      {"MARBECK INTERNATIONAL KG", "FA=Marbeck;"},
      {"Standard", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hersteller);
    neueAnlage(f.hersteller);
    std::string filter;
    anlage().getFirmenkennungFilter(filter);
    EXPECT_EQ(filter, f.filter);
    EXPECT_EQ(puffer().Anzeigename, std::string(f.filter) + "WTO=0;WTU=0");
  }
}

TEST_F(SATypAWTHzgTest, AClassBuiltOnItMakesNoPlaces) {
  TAbgeleitet abgeleitet;
  abgeleitet.init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  EXPECT_TRUE(abgeleitet.getUnterkomponenten().empty());
  EXPECT_EQ(abgeleitet.getErgrecListe().size(), 11u);
}

// A 1 m³ store drawn 0.05 m³ a day at 50 °C: the daily volume heated in two
// hours needs 0.0278 kg/s, the store turned over in six hours 0.0463 kg/s,
// which the boiler's loop gets.
TEST_F(SATypAWTHzgTest, TheSetUpSizesTheBoilerLoopAndStartsFromRest) {
  neueAnlage();
  speicher().Volumen = 1.0;
  platz<TAttrappeVerbraucher>(HzgPlatzVerbraucher).Tagesvolumen = 0.05;
  kessel().Brennstoff = Testoel();
  anlage().initrechne(true, nullptr);
  EXPECT_NEAR(anlage().Zusatzmassenstrom(), 1.0 * 1000 / 21600, 1e-12);
  EXPECT_EQ(puffer().Auslegung.Kollektorflaeche, 10.0);
  EXPECT_EQ(anlage().Parameter().Heizkreisflag1, 1);
  EXPECT_EQ(anlage().Parameter().Heizkreisflag2, 0);
  EXPECT_EQ(anlage().Systemdatenblock().DienstWW, 1);
  EXPECT_EQ(anlage().Systemdatenblock().DienstHzg, 1);
  const auto& s = anlage().Schrittsaetze();
  EXPECT_EQ(s.Kessel.TVorlauf, 40.0);
  EXPECT_EQ(s.Kessel.Anforderung, 0);
  EXPECT_EQ(s.Puffer.TKollEinAus, 20.0);
  EXPECT_EQ(s.Puffer.TEntREin, 20.0);
  EXPECT_EQ(s.Puffer.TEntRAus, 20.0);
  EXPECT_EQ(s.Puffer.TLegSoll, 65.0);
  EXPECT_EQ(s.Kollektorfeld.AnforderungWW, 0);
}

// Two steps: the first leaves the boiler asked for heat (or not), the
// second shows who is served. The stand-in boiler warms by 1 K a step, so
// it offers 41 °C in the second; the store asks for 63 °C and returns 45 °C
// while its water flows; the circuits return at 35 and 28 °C at 0.1 and
// 0.2 kg/s (30.33 °C mixed) and ask for 70 and 48 °C; the buffer hands the
// return on at 38 °C.
TEST_F(SATypAWTHzgTest, WhoGetsHeatAndWhereTheHeatingReturnFlows) {
  struct Fall {
    const char* name;
    bool vorrang, speicherFordert, heizungFordert;
    double kreisstrom;  // share of the circuits' flows [-]
    double sensor;      // the buffer's return sensors [°C]
    double bedarf;      // heat demand [W]
    // The second step: offered to the circuits, through the buffer, the
    // boiler's return and set temperature, the boiler's and the buffer's
    // heat to the heating.
    double quelle, pufferstrom, kesselRuecklauf, soll, kesselHzg, solarHzg;
  };
  const double m = 0.16 * 1000 / 7200 * 40 / 10;  // the design flow through the store [kg/s]
  const double gemischt = (0.1 * 35 + 0.2 * 28) / 0.3;
  const Fall faelle[] = {
      {"priority: the store alone, the circuits offered 0 °C", true, true, true, 1, 40, 5000,  //
       0.0, 0.0, 45.0, 63.0, 0.0, 0.0},
      {"without priority both, the largest set temperature", false, true, true, 1, 40, 5000,  //
       41.0, 0.3, (45.0 * m + 38.0 * 0.3) / (m + 0.3), 70.0, (41.0 - 38.0) * 0.3 * 4180,
       (38.0 - gemischt) * 0.3 * 4180},
      {"a buffer colder than the return passes nothing", false, false, true, 1, 30, 5000,  //
       41.0, 0.0, gemischt, 70.0, (41.0 - gemischt) * 0.3 * 4180, 0.0},
      {"no circuit flows: the mixed return is 0", false, false, true, 0, 40, 5000,  //
       41.0, 0.0, 0.0, 70.0, 0.0, 0.0},
      {"no heat demand: the store alone", true, true, false, 1, 40, 0,  //
       0.0, 0.0, 45.0, 63.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    eingerichteteAnlage();
    anlage().Parameter().WWVorrang = f.vorrang ? 1 : 0;
    heizwaerme().Bedarf = f.bedarf;
    puffer().Sensor = f.sensor;
    Heizkreisschnittstelle& h = heizkreis().Antwort;
    h.MassenstromHT = 0.1 * f.kreisstrom;
    h.RuecklaufHT = 35.0;
    h.MassenstromNT = 0.2 * f.kreisstrom;
    h.RuecklaufNT = 28.0;
    h.VorlaufSollHT = f.heizungFordert ? 70.0 : 0.0;
    h.VorlaufSollNT = f.heizungFordert ? 48.0 : 0.0;
    speicher().Fordert = f.speicherFordert;
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    // The first step serves nobody; the store sees the boiler's preset.
    EXPECT_EQ(heizkreis().Eingaben[0].QuelleHT, 0.0);
    EXPECT_EQ(speicher().Eingaben[0].NHVorlauf, 40.0);
    EXPECT_EQ(speicher().Eingaben[0].NHMassenstrom, 0.0);
    anlage().rechne(zeitpunkt(726, 6), nullptr);

    ASSERT_EQ(heizkreis().Eingaben.size(), 2u);
    EXPECT_EQ(heizkreis().Eingaben[1].QuelleHT, f.quelle);
    EXPECT_EQ(heizkreis().Eingaben[1].QuelleNT, f.quelle);
    const OrvatSpeicherdaten& p = puffer().Eingaben[1];
    EXPECT_DOUBLE_EQ(p.mEntR, f.pufferstrom);
    EXPECT_DOUBLE_EQ(p.TEntRRuecklauf, f.pufferstrom > 0 ? gemischt : 0.0);
    const TKesselSchritt& k = kessel().Eingaben[1];
    EXPECT_DOUBLE_EQ(k.TRuecklauf, f.kesselRuecklauf);
    EXPECT_EQ(k.Solltemperatur, f.soll);
    EXPECT_EQ(k.Heiztag, f.bedarf > 0 ? 1 : 0);
    EXPECT_NEAR(wert(ErgKesselHzg), f.kesselHzg, 1e-9);
    EXPECT_NEAR(wert(ErgSolarHzg), f.solarHzg, 1e-9);
    EXPECT_NEAR(wert2(ErgDeckungHzg), f.kesselHzg + f.solarHzg, 1e-9);
  }
}

// The field charges the store from the store's sensors and the buffer
// through its heating exchanger, which aims at 50 °C, while the buffer is
// not too hot; the buffer takes the exchanger's secondary side.
TEST_F(SATypAWTHzgTest, TheFieldChargesTheBufferThroughItsExchanger) {
  eingerichteteAnlage();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_EQ(feld().Konfig.WTOptionWW, WTOptionOhne);
  EXPECT_EQ(feld().Konfig.WTOptionHzg, WTOptionMit);
  anlage().initrechne(true, nullptr);
  feld().Antwort.TVorlaufHzg = 47.0;
  feld().Antwort.MassenstromHzg = 0.05;
  feld().Antwort.LeistungHzg = 900.0;
  anlage().rechne(zeitpunkt(720, 6), nullptr);
  const TKollektorfeld2WTDaten& d = feld().Eingaben[0];
  EXPECT_EQ(d.TZielHzg, 50.0);
  EXPECT_EQ(d.TReferenzHzg, 20.0);
  EXPECT_EQ(d.TRuecklaufHzg, 20.0);
  EXPECT_EQ(d.AnforderungHzg, 1);
  EXPECT_EQ(d.AnforderungWW, 0);
  EXPECT_EQ(puffer().Eingaben[0].TKollVorlauf, 47.0);
  EXPECT_EQ(puffer().Eingaben[0].mKoll, 0.05);
  // The step's solar minutes count a charge of either side.
  EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis, 6);
}

// The hour runs both services: the circuits are offered the buffer's
// outlet (the boiler's while it had its day), the boiler's hour gets the
// store's and the heating's heat.
TEST_F(SATypAWTHzgTest, TheHourServesHotWaterAndHeating) {
  eingerichteteAnlage();
  heizwaerme().Bedarf = 5000.0;
  heizkreis().Antwort.MassenstromNT = 0.2;
  heizkreis().Antwort.RuecklaufNT = 28.0;
  puffer().Sensor = 40.0;
  puffer().Austritt = 33.0;
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);
  EXPECT_EQ(heizkreis().Eingaben[0].QuelleHT, 20.0) << "the buffer's outlet at the start";
  anlage().kurzrechne(zeitpunkt(780, 60), &summe);
  EXPECT_EQ(heizkreis().Eingaben[1].QuelleHT, QuelleKessel) << "the boiler had its day";
  const double solar = (33.0 - 28.0) * 0.2 * 4180;
  EXPECT_NEAR(wert(ErgSolarHzg), solar, 1e-9);
  EXPECT_NEAR(wert(ErgKesselHzg), 5000.0 - solar, 1e-9);
  EXPECT_GE(kessel().Eingaben.size(), 2u);
}

// A record of another size handed to the system is refused.
TEST_F(SATypAWTHzgTest, ARecordOfTheWrongSizeIsRefused) {
  neueAnlage();
  double falsch[2] = {};
  EXPECT_THROW(anlage().getparams(&falsch), QuelException);
}

// "A3.2" for the standard system and "DRE A3.2" for its firm, the maker
// compared in upper case; any other maker keeps the stored code.
TEST_F(SATypAWTHzgTest, TheSchemeCodeFollowsTheMaker) {
  struct Fall {
    const char* name;
    const char* hersteller;
    const char* bisher;
    const char* erwartet;
  };
  neueAnlage();
  const Fall faelle[] = {
      {"standard", "Standard", "", "A3.2"},
      {"standard in other letter case", "STANDARD", "X", "A3.2"},
      {"the firm in lower case", "dressel & co", "", "DRE A3.2"},
      {"another maker keeps its code", "Marbeck International KG", "M 3", "M 3"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKomponentenKennung& kennung = *anlage().getKennungPtr();
    kennung.Hersteller = f.hersteller;
    kennung.Typ = f.bisher;
    Ladeinfo zeilen;
    anlage().getladeinfoZeile(zeilen);
    EXPECT_EQ(kennung.Typ.str(), f.erwartet);
  }
}

// The class itself draws its components into the scheme of 460 x 380
// pixels (stand-ins of 100 x 60, each layout continuing where the one
// before ended): the buffer where the boiler ends and 10 below the
// consumer's end, the circuits 30 left of the buffer's end and 90 above the consumer's. A
// class built on it gets the same frame but none of the drawing, even with
// components in every place.
TEST_F(SATypAWTHzgTest, OnlyTheClassItselfDrawsItsComponents) {
  const auto gezeichnet = [](TAbstractKomp& anlage) {
    TPunkt ende;
    anlage.initpaint({10, 0}, ende, true);
    int32_t breite = 0, hoehe = 0;
    anlage.getPosition(breite, hoehe);
    EXPECT_EQ(std::pair(breite, hoehe), std::pair(460, 380));
    std::vector<std::pair<int32_t, int32_t>> orte;
    for (const auto& k : anlage.getUnterkomponenten()) {
      const TPunkt p = static_cast<TAttrappe&>(*k).Gezeichnet;
      orte.emplace_back(p.X, p.Y);
    }
    return orte;
  };
  neueAnlage();
  // Weather, consumer, heat demand, field, store, boiler, circuits, buffer.
  const std::vector<std::pair<int32_t, int32_t>> erwartet = {{-1, -1},  {196, 11},  {-1, -1},   {10, 190},
                                                             {110, 80}, {218, 106}, {388, -19}, {318, 81}};
  EXPECT_EQ(gezeichnet(anlage()), erwartet);

  TAbgeleitet abgeleitet;
  abgeleitet.init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  EXPECT_TRUE(abgeleitet.getUnterkomponenten().empty()) << "a derived class builds its own places";
  for (const TPlatzregel& regel : SATypAWTHzgPlaetze) {
    TAbstractKomp* k = ErzeugeKomponente(regel.Klassengruppe, regel.Klassenname);
    k->init(true, regel.Name, nullptr, &abgeleitet, 0, 0);
    abgeleitet.haenge(k);
  }
  abgeleitet.setzekomponenten();
  const std::vector<std::pair<int32_t, int32_t>> nichts(8, {-1, -1});
  EXPECT_EQ(gezeichnet(abgeleitet), nichts);
}

// Mode 1 offers the system as one for heating and hot water at the design
// fraction 0.2 with its boiler and store as the choices.
TEST_F(SATypAWTHzgTest, TheQuickDesignOffersHeatingWithBoilerAndStore) {
  neueAnlage();
  auto d = std::make_unique<TQUEL_assiData>();
  anlage().TSSchnellauslegung(1, d.get());
  EXPECT_EQ(d->Variantenname.str(), "Testanlage");
  EXPECT_EQ(d->Merkmale.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  EXPECT_EQ(double{d->Auslegungswert}, 0.2);
  EXPECT_EQ(std::tuple(d->MitHeizung, d->MitWarmwasser, d->MitSchwimmbad), std::tuple(1, 1, 0));
  EXPECT_EQ(d->Kesseldatei.str(), kessel().getKennungPtr()->Typ.str());
  EXPECT_EQ(d->Speicherdatei.str(), speicher().getKennungPtr()->Typ.str());
  EXPECT_EQ(d->SpeicherVorhanden, 0);
}

// Mode 2 takes the assistant's name and replaces the catalogue buffer from
// its file (unless kept), the hot-water store and the boiler (unless
// kept); a file that does not exist leaves its component and says so; the
// places are bound again, so the new buffer has its selection filter.
TEST_F(SATypAWTHzgTest, TheQuickDesignReplacesBufferStoreAndBoiler) {
  struct Fall {
    const char* name;
    uint8_t pufferBehalten, kesselBehalten;
    bool pufferdateiFehlt;
    const char* puffer;
    const char* kessel;
    size_t meldungen;
  };
  const Fall faelle[] = {
      {"all from their files", 0, 0, false, "Neuer Puffer", "Neuer Kessel", 0},
      {"buffer and boiler kept", 1, 1, false, "Heizungspufferspeicher", "Kessel", 0},
      {"a missing buffer file", 0, 1, true, "Heizungspufferspeicher", "Kessel", 1},
  };
  // The component of that place saved under a new parameter-set name.
  const auto speichere = [&](TAbstractKomp& k, const std::string& name) {
    TKomponentenKennung& kennung = *k.getKennungPtr();
    const ShortString<255> alt = kennung.Name;
    kennung.Name = name;
    SpeichereKomponentendatei(k, pfad(name + ".kom"));
    kennung.Name = alt;
    return pfad(name + ".kom");
  };
  neueAnlage();
  const std::string pufferdatei = speichere(puffer(), "Neuer Puffer");
  const std::string speicherdatei = speichere(speicher(), "Neuer Speicher");
  const std::string kesseldatei = speichere(kessel(), "Neuer Kessel");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    auto d = std::make_unique<TQUEL_assiData>();
    d->Variantenname = "Entwurf";
    d->Pufferdatei = f.pufferdateiFehlt ? pfad("fehlt.kom") : pufferdatei;
    d->BivSpeicherdatei = speicherdatei;
    d->Kesseldatei = kesseldatei;
    d->PufferBehalten = f.pufferBehalten;
    d->KesselBehalten = f.kesselBehalten;
    meldungen.Meldungen.clear();
    anlage().TSSchnellauslegung(2, d.get());
    EXPECT_EQ(anlage().getKennungPtr()->Name.str(), "Entwurf");
    EXPECT_EQ(puffer().getKennungPtr()->Name.str(), f.puffer);
    EXPECT_EQ(speicher().getKennungPtr()->Name.str(), "Neuer Speicher");
    EXPECT_EQ(kessel().getKennungPtr()->Name.str(), f.kessel);
    EXPECT_EQ(puffer().Anzeigename, "WTO=0;WTU=0");
    EXPECT_EQ(meldungen.Meldungen.size(), f.meldungen);
  }
}

}  // namespace

namespace {

// The energy balance needs every record it names: the stand-in buffer has
// no "WV-SP (P)", so the record is refused and the caller's stays as it was.
TEST_F(SATypAWTHzgTest, TheEnergyBalanceRefusesAMissingRecordAndLeavesTheCallersRecord) {
  neueAnlage();
  std::array<double, 69> werte;
  werte.fill(7.0);
  EXPECT_THROW(anlage().geturkompdata(7, werte.data()), QuelException);
  for (double w : werte) EXPECT_EQ(w, 7.0);
}

}  // namespace
