// The type-A system with heating through a heat exchanger towards the load
// dialog, the design assistant and the scheme, with stand-ins for its eight
// components: its scheme code, its quick design and what its class (and a
// class built on it) draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/plantlib/satypa_wthzg.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

// A class built on the system, which can take components into its places.
class TAbgeleitet : public TSAtypA_WTHzg {
 public:
  void haenge(TAbstractKomp* k) { fuegeUnterkomponenteHinzu(k); }
};

// The catalogue buffer takes its connections record, whose detail key
// renames its results.
class TAttrappeKatalogpuffer : public TAttrappeTank {
 public:
  TAttrappeKatalogpuffer() : TAttrappeTank("Pufferspeicher", "Tpufferspeicherorvat") {}
  void setparams(TSatz daten) override {
    TWWSpeicherOptionen optionen{};
    optionen.Name = empfangeSatz<OrvatKonfiguration>(daten)->Detail;
    TAttrappeTank::setparams(&optionen);
  }
};

// Makes the system and stand-ins of its places.
TAbstractKomp* erzeuge(const std::string& gruppe, const std::string& klasse) {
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

class SATypAWTHzgAuslegungTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_vorherigeFabrik = SetzeKomponentenFabrik(&erzeuge);
    m_anlage = ErzeugeKomponente("Solaranlagen", "Tsatypa_WThzg");
    m_anlage->init(true, "Typ A WT Heizung", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    TestMitOrdner::TearDown();
  }
  TSAtypA_WTHzg& anlage() { return static_cast<TSAtypA_WTHzg&>(*m_anlage); }
  TAttrappe& platz(size_t i) { return static_cast<TAttrappe&>(*m_anlage->getUnterkomponenten()[i]); }
  // The component of that place saved under a new parameter-set name.
  std::string speichere(size_t i, const std::string& name) {
    TKomponentenKennung& kennung = *platz(i).getKennungPtr();
    const ShortString<255> alt = kennung.Name;
    kennung.Name = name;
    const std::string datei = pfad(name + ".kom");
    SpeichereKomponentendatei(platz(i), datei);
    kennung.Name = alt;
    return datei;
  }

  TAbstractKomp* m_anlage = nullptr;
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

// "A3.2" for the standard system and "DRE A3.2" for its firm, the maker
// compared in upper case; any other maker keeps the stored code.
TEST_F(SATypAWTHzgAuslegungTest, TheSchemeCodeFollowsTheMaker) {
  struct Fall {
    const char* name;
    const char* hersteller;
    const char* bisher;
    const char* erwartet;
  };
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

// The firm's tag follows the maker in any letter case, so that the load
// dialog offers the firm's stores.
TEST_F(SATypAWTHzgAuslegungTest, TheFirmInLowerCaseGetsItsTag) {
  anlage().getKennungPtr()->Hersteller = "dressel & co";
  anlage().setzekomponenten();
  std::string tag;
  anlage().getSystemFirmenkennung(tag);
  EXPECT_EQ(tag, "Dressel & CO");
}

// The class itself draws its components into the scheme of 460 x 350
// pixels (stand-ins of 100 x 60, each layout continuing where the one
// before ended); a class built on it gets the same frame but none of the
// drawing, even with components in every place.
TEST_F(SATypAWTHzgAuslegungTest, OnlyTheClassItselfDrawsItsComponents) {
  const auto gezeichnet = [](TAbstractKomp& anlage) {
    TPunkt ende;
    anlage.initpaint({10, 0}, ende, true);
    int32_t breite = 0, hoehe = 0;
    anlage.getPosition(breite, hoehe);
    EXPECT_EQ(std::pair(breite, hoehe), std::pair(460, 350));
    std::vector<std::pair<int32_t, int32_t>> orte;
    for (const auto& k : anlage.getUnterkomponenten()) {
      const TPunkt p = static_cast<TAttrappe&>(*k).Gezeichnet;
      orte.emplace_back(p.X, p.Y);
    }
    return orte;
  };
  // Weather, consumer, heat demand, field, store, boiler, circuits, buffer.
  const std::vector<std::pair<int32_t, int32_t>> erwartet = {{-1, -1},  {130, 10},  {-1, -1},   {10, 190},
                                                             {110, 80}, {210, 100}, {330, -20}, {230, 130}};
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
TEST_F(SATypAWTHzgAuslegungTest, TheQuickDesignOffersHeatingWithBoilerAndStore) {
  auto d = std::make_unique<TQUEL_assiData>();
  anlage().TSSchnellauslegung(1, d.get());
  EXPECT_EQ(d->Variantenname.str(), "Typ A WT Heizung");
  EXPECT_EQ(d->Merkmale.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  EXPECT_EQ(d->Auslegungswert, 0.2);
  EXPECT_EQ(std::tuple(d->MitHeizung, d->MitWarmwasser, d->MitSchwimmbad), std::tuple(1, 1, 0));
  EXPECT_EQ(d->Kesseldatei.str(), platz(WTHzgPlatzKessel).getKennungPtr()->Typ.str());
  EXPECT_EQ(d->Speicherdatei.str(), platz(WTHzgPlatzSpeicher).getKennungPtr()->Typ.str());
  EXPECT_EQ(d->SpeicherVorhanden, 0);
}

// Mode 2 takes the assistant's name and replaces the catalogue buffer from
// its file (unless kept), the hot-water store and the boiler (unless
// kept); a file that does not exist leaves its component and says so; the
// places are bound again, so the new buffer has its selection filter.
TEST_F(SATypAWTHzgAuslegungTest, TheQuickDesignReplacesBufferStoreAndBoiler) {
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
  const std::string puffer = speichere(WTHzgPlatzPuffer, "Neuer Puffer");
  const std::string speicher = speichere(WTHzgPlatzSpeicher, "Neuer Speicher");
  const std::string kessel = speichere(WTHzgPlatzKessel, "Neuer Kessel");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "Tsatypa_WThzg");
    m_anlage->init(true, "Typ A WT Heizung", nullptr, nullptr, 0, 0);
    auto d = std::make_unique<TQUEL_assiData>();
    d->Variantenname = "Entwurf";
    d->Pufferdatei = f.pufferdateiFehlt ? pfad("fehlt.kom") : puffer;
    d->BivSpeicherdatei = speicher;
    d->Kesseldatei = kessel;
    d->PufferBehalten = f.pufferBehalten;
    d->KesselBehalten = f.kesselBehalten;
    meldungen.Meldungen.clear();
    anlage().TSSchnellauslegung(2, d.get());
    EXPECT_EQ(anlage().getKennungPtr()->Name.str(), "Entwurf");
    EXPECT_EQ(platz(WTHzgPlatzPuffer).getKennungPtr()->Name.str(), f.puffer);
    EXPECT_EQ(platz(WTHzgPlatzSpeicher).getKennungPtr()->Name.str(), "Neuer Speicher");
    EXPECT_EQ(platz(WTHzgPlatzKessel).getKennungPtr()->Name.str(), f.kessel);
    EXPECT_EQ(static_cast<TAttrappeTank&>(platz(WTHzgPlatzPuffer)).Anzeigename, "WTO=0;WTU=0");
    EXPECT_EQ(meldungen.Meldungen.size(), f.meldungen);
  }
}

}  // namespace
