// The type-A system with space heating with stand-ins for its eight
// components: what a new system holds and how it binds its places.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/tests/testordner.h"
#include "plugins/plantlib/satypa_hzg.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace {

// Keeps the options record and the display name its system hands it.
class TAttrappeTank : public TAttrappe {
 public:
  TAttrappeTank(const char* gruppe, const char* klasse) : TAttrappe(gruppe, klasse, {"WV-SP"}) {}
  std::string Detail = "(nie gesetzt)";
  std::string Anzeigename = "(nie gesetzt)";
  void setparams(TSatz daten) override {
    if (auto* v = empfangeSatz<TWWSpeicherVorgabe>(daten)) Detail = v->Name.str();
  }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
};

// Keeps what its system handed it before a run, in the order of the calls.
class TAttrappeVorbereitung : public TAttrappe {
 public:
  using TAttrappe::TAttrappe;
  static inline std::vector<std::string> Aufrufe;
  TKollektorfeld2WTKonfig Konfig{};
  const TWetterDaten* Wetter = nullptr;
  void setparams(TSatz daten) override {
    if (daten.Ist<TKollektorfeld2WTKonfig>()) Konfig = *empfangeSatz<TKollektorfeld2WTKonfig>(daten);
    if (daten.Ist<TWetterDaten>()) Wetter = empfangeSatz<TWetterDaten>(daten);
  }
  void vorausrechne(void*, bool&, void*) override { Aufrufe.push_back(getKennungPtr()->Klassenname.str()); }
};

// Makes this system and stand-ins of its places, leaving out the classes
// named in `Fehlend`.
struct THzgFabrik {
  static inline std::set<std::string> Fehlend;

  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "Tsatypa_hzg")
      k = new TSAtypA_Hzg;
    else if (klasse == "THeizwaerme" || klasse == "THeizkreis" || klasse == "TKollektorfelder2WT")
      k = new TAttrappeVorbereitung(SATypAHzgPlaetze[platzVon(klasse)].Klassengruppe, SATypAHzgPlaetze[platzVon(klasse)].Klassenname,
                        {});
    else if (klasse == "TWWspbiv" || klasse == "Thzgpuffersp")
      k = new TAttrappeTank(SATypAHzgPlaetze[platzVon(klasse)].Klassengruppe,
                            SATypAHzgPlaetze[platzVon(klasse)].Klassenname);
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
  static size_t platzVon(const std::string& klasse) {
    for (size_t i = 0; i < SATypAHzgPlaetze.size(); ++i)
      if (klasse == SATypAHzgPlaetze[i].Klassenname) return i;
    return 0;
  }
};

class SATypAHzgTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    THzgFabrik::Fehlend.clear();
    m_vorherigeFabrik = SetzeKomponentenFabrik(&THzgFabrik::Erzeuge);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }

  TSAtypA_Hzg& neueAnlage() {
    m_anlage = ErzeugeKomponente("Solaranlagen", "Tsatypa_hzg");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    return static_cast<TSAtypA_Hzg&>(*m_anlage);
  }
  TAttrappeTank& tank(size_t i) { return static_cast<TAttrappeTank&>(*m_anlage->getUnterkomponenten()[i]); }

  TAbstractKomp* m_anlage = nullptr;
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

TEST_F(SATypAHzgTest, ANewSystemHasItsIdentityEightPlacesElevenResultsAndDefaults) {
  TSAtypA_Hzg& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "Tsatypa_hzg");
  EXPECT_EQ(k.Klassenindex, 2);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Name.str(), "Testanlage");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  EXPECT_EQ(k.Parametergroesse, 48);

  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SATypAHzgPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }

  struct Erwartet {
    int32_t art;
    const char* kurzname;
  };
  const Erwartet ergebnisse[] = {{6, "Einsp. HeizoEl"}, {10, "Verm. CO2-Emissionen"}, {5, "Deckung WW"},
                                 {5, "Deckung Hzg"},    {5, "Deckung Ges."},         {5, "Nutzungsgrad"},
                                 {1, "E Solar WW"},     {1, "E Solar Hzg"},          {1, "E-Kess WW"},
                                 {1, "E-Kess Hzg"},     {1, "E-ZusatzHzg"}};
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(ergebnisse));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(ergebnisse[i].kurzname);
    EXPECT_EQ(liste[i]->Kurzname.str(), ergebnisse[i].kurzname);
    EXPECT_EQ(liste[i]->Einheit, ergebnisse[i].art);
    EXPECT_TRUE(IstAktiv(*liste[i]));
  }

  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  EXPECT_EQ(anlage.Parameter().TUmgebung, 20.0);
  EXPECT_EQ(anlage.Parameter().WWVorrang, 1);
}

// The buffer's results carry the detail key "P" and it lists the firm's
// tanks; the store lists those with both heat exchangers.
TEST_F(SATypAHzgTest, BindsTheBufferWithItsDetailKeyAndTheStoreWithBothExchangers) {
  neueAnlage();
  EXPECT_EQ(tank(HzgPlatzPuffer).Detail, "P");
  EXPECT_EQ(tank(HzgPlatzPuffer).Anzeigename, "");
  EXPECT_EQ(tank(HzgPlatzSpeicher).Detail, "");
  EXPECT_EQ(tank(HzgPlatzSpeicher).Anzeigename, "WTU=1;WTO=1");
}

TEST_F(SATypAHzgTest, APlaceThatCannotBeMadeStaysEmptyAndTheOthersAreBound) {
  THzgFabrik::Fehlend = {"THeizkreis"};
  neueAnlage();
  const auto& plaetze = m_anlage->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  EXPECT_FALSE(plaetze[HzgPlatzHeizkreis]);
  EXPECT_EQ(tank(HzgPlatzPuffer).Detail, "P");
}

TEST_F(SATypAHzgTest, TheRoomTemperatureComesThroughId26) {
  TSAtypA_Hzg& anlage = neueAnlage();
  double raum = 16.5;
  anlage.seturkompdata(26, &raum);
  EXPECT_EQ(anlage.Parameter().TUmgebung, 16.5);
}

// The fractions are the quotients of the two annual series (left as they
// were without a reference), the tank losses the sum of store and buffer.
TEST_F(SATypAHzgTest, TheAnnualSummaryTakesTheFractionsTheFlagsAndBothTanksLosses) {
  TSAtypA_Hzg& anlage = neueAnlage();
  anlage.Parameter().WWVorrang = 0;
  const auto jahr = [&](const char* kurzname, double wert, double bezug) {
    Ergrec& e = *anlage.findeErgrecKurz(kurzname);
    e.Jahr = wert;
    e.Jahr2 = bezug;
  };
  jahr("Deckung WW", 600.0, 1000.0);
  jahr("Deckung Hzg", 200.0, 0.0);
  jahr("Deckung Ges.", 800.0, 3200.0);
  jahr("Nutzungsgrad", 800.0, 2000.0);
  jahr("E Solar WW", 600.0, 0.0);
  jahr("E Solar Hzg", 200.0, 0.0);
  tank(HzgPlatzSpeicher).E("WV-SP").Jahr = 70.0;
  tank(HzgPlatzPuffer).E("WV-SP").Jahr = 30.0;

  TMainInfo info{};
  info.DeckungHzg = -7.0;
  info.EHeizstab = -1.0;
  info.Heizungohne = true;
  info.PufferSpohne = true;
  anlage.getmaininfo(info);
  EXPECT_DOUBLE_EQ(info.DeckungWW, 0.6);
  EXPECT_DOUBLE_EQ(info.DeckungHzg, -7.0);
  EXPECT_DOUBLE_EQ(info.DeckungGes, 0.25);
  EXPECT_DOUBLE_EQ(info.Nutzungsgrad, 0.4);
  EXPECT_DOUBLE_EQ(info.ESolarWW, 600.0);
  EXPECT_DOUBLE_EQ(info.ESolarHzg, 200.0);
  EXPECT_DOUBLE_EQ(info.ESpeicherverluste, 100.0);
  EXPECT_FALSE(info.Warmwasservorrang);
  EXPECT_FALSE(info.Heizungohne);
  EXPECT_FALSE(info.PufferSpohne);
  EXPECT_TRUE(info.WWSp2ohne);
  EXPECT_FALSE(info.WWSpHeizstab);
}

TEST_F(SATypAHzgTest, BeforeARunHeatDemandThenFieldLearnTheWeatherAndTheFieldLosesBothExchangers) {
  TSAtypA_Hzg& anlage = neueAnlage();
  TAttrappeVorbereitung::Aufrufe.clear();
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  EXPECT_TRUE(bereit);
  EXPECT_EQ(TAttrappeVorbereitung::Aufrufe, (std::vector<std::string>{"THeizwaerme", "TKollektorfelder2WT"}));
  auto& waerme = static_cast<TAttrappeVorbereitung&>(*m_anlage->getUnterkomponenten()[HzgPlatzHeizwaerme]);
  auto& feld = static_cast<TAttrappeVorbereitung&>(*m_anlage->getUnterkomponenten()[HzgPlatzKollektorfeld]);
  ASSERT_NE(waerme.Wetter, nullptr);
  EXPECT_EQ(feld.Konfig.Wetter, waerme.Wetter);
  EXPECT_EQ(feld.Konfig.WTOptionWW, WTOptionOhne);
  EXPECT_EQ(feld.Konfig.WTOptionHzg, WTOptionOhne);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// An empty place or weather without hourly values refuses the run with a
// warning before any component is prepared.
TEST_F(SATypAHzgTest, AnEmptyPlaceOrMissingClimateRefusesTheRun) {
  struct Fall {
    const char* name;
    const char* fehlend;
    bool klimadaten;
    const char* text;
  };
  const Fall faelle[] = {
      {"no heating circuit", "THeizkreis", true, "Heizkreis"},
      {"no buffer", "Thzgpuffersp", true, "hzgPufferspeicher"},
      {"no climate", "", false, "Klimadaten nicht gefunden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    THzgFabrik::Fehlend = {f.fehlend};
    GibKomponenteFrei(m_anlage);
    TSAtypA_Hzg& anlage = neueAnlage();
    static_cast<TAttrappeWetter&>(*m_anlage->getUnterkomponenten()[HzgPlatzWetter]).MitKlimadaten = f.klimadaten;
    TAttrappeVorbereitung::Aufrufe.clear();
    meldungen.Meldungen.clear();
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    EXPECT_TRUE(TAttrappeVorbereitung::Aufrufe.empty());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find(f.text), std::string::npos);
  }
}

}  // namespace
