// The manufacturer's buffer-store system with stand-ins for its components
// and the manufacturer's own buffer tank: what a new system holds, how it
// configures the tank and its type ids.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <set>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saseravon1.h"
#include "plugins/plantlib/tests/pufferanlagentest.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/pufferspeicher.h"

namespace {

// The consumer keeps the set-up it was handed last.
class TAttrappeEinstellungsverbraucher : public TAttrappeVerbraucher {
 public:
  std::vector<TWWVerbraucherEinstellung> Einstellungen;
  void setparams(TSatz daten) override {
    if (const auto* e = empfangeSatz<TWWVerbraucherEinstellung>(daten)) Einstellungen.push_back(*e);
  }
};

// The heater answers the step the test sets and keeps its inputs.
class TAttrappeBereiter : public TAttrappe {
 public:
  TAttrappeBereiter() : TAttrappe("WWbereiter", "TWWbereiter", {}) {}
  TWWBereitungSchritt Antwort{};
  std::vector<TWWBereitungSchritt> Eingaben;
  void rechne(const TSimZeit&, void* schritt) override {
    auto& b = *static_cast<TWWBereitungSchritt*>(schritt);
    Eingaben.push_back(b);
    b.MPrimaer = Antwort.MPrimaer;
    b.TPrimaerRueck = Antwort.TPrimaerRueck;
    b.TWarmAus = Antwort.TWarmAus;
    b.LadungEin = Antwort.LadungEin;
  }
};

// The field keeps its inputs.
class TAttrappeSeravonFeld : public TAttrappeFeld {
 public:
  std::vector<TKollektorfeldDaten> Eingaben;
  void rechne(const TSimZeit& zeit, void* schritt) override {
    Eingaben.push_back(*static_cast<TKollektorfeldDaten*>(schritt));
    TAttrappeFeld::rechne(zeit, schritt);
  }
};

struct TSeravonFabrik {
  static inline std::set<std::string> Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSASeravon1")
      k = new TSASeravon1;
    else if (klasse == "TPufferspeicher")
      k = new TPufferSpeicher;
    else if (klasse == "TWarmwasserverbraucher")
      k = new TAttrappeEinstellungsverbraucher;
    else if (klasse == "TWWbereiter")
      k = new TAttrappeBereiter;
    else if (klasse == "TKollektorfelder1")
      k = new TAttrappeSeravonFeld;
    else
      return TPufferFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SASeravon1Test : public TPufferanlagenTest<TSASeravon1, TSeravonFabrik> {
 protected:
  void TearDown() override {
    RegistriereKomponentendialog(DialogSolaranlage, nullptr);
    TPufferanlagenTest::TearDown();
  }
  TSASeravon1& neueAnlage() { return erzeugePufferanlage("TSASeravon1", "Seravon", SeravonPlatzKessel); }
  TPufferSpeicher& speicher() { return platz<TPufferSpeicher>(SeravonPlatzSpeicher); }
  TAttrappeEinstellungsverbraucher& verbraucher() {
    return platz<TAttrappeEinstellungsverbraucher>(SeravonPlatzVerbraucher);
  }
};

TEST_F(SASeravon1Test, ANewSystemHasTheDefaultsItsIdentityAndEightBoundPlaces) {
  TSASeravon1& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSASeravon1");
  EXPECT_EQ(int32_t{k.Klassenindex}, 11);
  EXPECT_EQ(k.Typ.str(), "Seravon 1");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);
  ASSERT_EQ(a.getUnterkomponenten().size(), 8u);
  const std::vector<TAbstractKomp*> gebunden = {a.verbraucher,    a.heizwaerme, a.heizkreis, a.kollfeld,
                                                a.pufferspeicher, a.kessel,     a.wwbereiter};
  for (size_t i = 0; i < gebunden.size(); ++i) {
    EXPECT_EQ(gebunden[i], a.getUnterkomponenten()[i + 1].get()) << "place " << i + 1;
    EXPECT_NE(gebunden[i], nullptr) << "place " << i + 1;
  }
  EXPECT_EQ(a.FWstation, nullptr);
  EXPECT_EQ(a.getkollektorkreis1_obj(), a.kollfeld);
  EXPECT_EQ(a.Platzregeln().size(), 8u);
  EXPECT_EQ(std::string(a.Platzregeln()[SeravonPlatzSpeicher].Klassengruppe), "Seravonpufferspeicher");
  EXPECT_FALSE(a.hatStundenmodell());

  const auto& e = a.getErgrecListe();
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[PufferErgSolar]->Kurzname.str(), "E-Solar");
  EXPECT_EQ(e[SeravonErgDeckungWW]->Kurzname.str(), "Deckung WW+Zirk");
  EXPECT_EQ(int{e[SeravonErgDeckungWW]->Einheit}, 5);

  const TSASeravon1data& p = a.Parameter();
  EXPECT_EQ(double{p.Umgebungstemperatur}, 20.0);
  EXPECT_EQ((std::array<int, 7>{p.HTAnbindung, p.NTAnbindung, p.WWAnbindung, p.Heizzweig1, p.Heizzweig2, p.Merker16,
                                p.WWVorrang}),
            (std::array<int, 7>{1, 2, 1, 1, 1, 1, 0}));

  // Data id 26 sets the room the tank and the heater stand in.
  double raum = 14.5;
  a.seturkompdata(26, &raum);
  EXPECT_EQ(double{a.Parameter().Umgebungstemperatur}, 14.5);
}

// The tank's configuration: collector diverter steered by the reference
// temperature, the stored boiler and return diverters kept, the detail "P"
// and the boiler connected (without the boiler flag the tank would drop its
// boiler connections and the boiler would never run).
TEST_F(SASeravon1Test, TheTankIsConfiguredWithItsDivertersAndTheBoiler) {
  const TPufferKonfiguration k = SeravonSpeicherkonfiguration();
  const auto* b = reinterpret_cast<const uint8_t*>(&k);
  EXPECT_EQ((std::array<int, 5>{b[0], b[1], b[2], b[3], b[4]}), (std::array<int, 5>{1, 2, 1, 1, 'P'}));
  EXPECT_EQ(b[offsetof(TPufferKonfiguration, mitKessel)], 1);
  EXPECT_EQ(b[offsetof(TPufferKonfiguration, Reserve)], 0);

  TSASeravon1& a = neueAnlage();
  TPufferparameter& p = speicher().Parameter();
  p.StatusKUV = 0;
  p.StatusBUV = 3;
  p.StatusRLUV = 2;
  a.setzekomponenten();
  EXPECT_EQ(int32_t{p.StatusKUV}, 2);
  EXPECT_EQ(int32_t{p.StatusBUV}, 3);
  EXPECT_EQ(int32_t{p.StatusRLUV}, 2);
  EXPECT_TRUE(speicher().mitKessel);
  std::string detail;
  speicher().getDetailschluessel(detail);
  EXPECT_EQ(detail, "P");
  EXPECT_EQ(a.Speicherkonfiguration().Name.str(), "P");

  // The consumer models its cold water itself.
  ASSERT_FALSE(verbraucher().Einstellungen.empty());
  EXPECT_EQ(int{verbraucher().Einstellungen.back().mitKW}, 1);
  EXPECT_EQ(int{verbraucher().Einstellungen.back().KeineZirkulation}, 0);
}

// The tank gets its configuration again after the load: the diverter's
// mode follows the system, not the file.
TEST_F(SASeravon1Test, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSASeravon1& a = neueAnlage();
  a.Parameter().WWVorrang = 1;
  a.Parameter().Heizzweig1 = 0;
  a.Parameter().Reserve17[5] = 7;
  a.Parameter().Basisoptionen[2] = 9;
  speicher().Parameter().StatusKUV = 3;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("seravon.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSASeravon1&>(*platz.get());
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  EXPECT_EQ(b.verbraucher, plaetze[SeravonPlatzVerbraucher].get());
  EXPECT_EQ(b.kollfeld, plaetze[SeravonPlatzKollektorfeld].get());
  EXPECT_EQ(b.pufferspeicher, plaetze[SeravonPlatzSpeicher].get());
  EXPECT_EQ(b.wwbereiter, plaetze[SeravonPlatzWWBereiter].get());
  EXPECT_EQ(int32_t{static_cast<TPufferSpeicher&>(*plaetze[SeravonPlatzSpeicher]).Parameter().StatusKUV}, 2);
  // The type id follows the loaded branches.
  EXPECT_EQ(b.getKennungPtr()->Typ.str(), "Seravon 1.2");
}

TEST_F(SASeravon1Test, TheTypeIdFollowsTheBranchesThatTakePart) {
  struct Fall {
    uint8_t HT, NT;
    const char* Typ;
  };
  const Fall faelle[] = {{1, 1, "Seravon 1"}, {1, 0, "Seravon 1.1"}, {0, 1, "Seravon 1.2"}, {0, 0, "Seravon 1.3"}};
  TSASeravon1& a = neueAnlage();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Typ);
    a.Parameter().Heizzweig1 = f.HT;
    a.Parameter().Heizzweig2 = f.NT;
    Ladeinfo info;
    a.getladeinfoZeile(info);
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.Typ);
  }
}

// Hand-computed: 45 °C asked for gives 55 °C, the sensor at 60 °C 68 °C;
// a higher high-temperature requirement wins.
TEST_F(SASeravon1Test, TheCollectorReferenceIsTheLargestOfTheThreeNeeds) {
  struct Fall {
    double HT, WW, Fuehler, Referenz;
  };
  const Fall faelle[] = {{50.0, 45.0, 60.0, 68.0}, {70.0, 45.0, 60.0, 70.0}, {0.0, 45.0, 40.0, 55.0},
                         {68.0, 45.0, 60.0, 68.0}};
  for (const Fall& f : faelle)
    EXPECT_EQ(SeravonKollektorreferenz(f.HT, f.WW, f.Fuehler), f.Referenz) << f.HT << " " << f.WW << " " << f.Fuehler;
}

// High-temperature return 40 °C at 0.1 kg/s, low-temperature 30 °C at
// 0.2 kg/s, the heater's 20 °C at 0.1 kg/s; a circuit not present has no
// flow.
TEST_F(SASeravon1Test, TheReturnsEnterTheTankByDiverterAndCircuitsPresent) {
  struct Fall {
    bool RLUV, HT, NT;
    std::array<double, 6> Erwartet;  // A, B, C as temperature and flow
  };
  const Fall faelle[] = {
      {true, true, true, {30.0, 0.2, 30.0, 0.2, 0.0, 0.0}},
      {true, true, false, {30.0, 0.0, 30.0, 0.2, 0.0, 0.0}},
      {true, false, true, {0.0, 0.0, 80.0 / 3.0, 0.3, 0.0, 0.0}},
      {true, false, false, {30.0, 0.0, 20.0, 0.1, 0.0, 0.0}},
      {false, true, true, {30.0, 0.2, 0.0, 0.0, 30.0, 0.2}},
      {false, false, true, {30.0, 0.2, 0.0, 0.0, 20.0, 0.1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.RLUV << f.HT << f.NT);
    const TSeravonRuecklauf ht{40.0, f.HT ? 0.1 : 0.0}, nt{30.0, f.NT ? 0.2 : 0.0}, bereiter{20.0, 0.1};
    TPufferdaten s{};
    s.TRLoben = s.mRLoben = 99.0;  // what a step left is overwritten
    VerteileSeravonRuecklaeufe(s, f.RLUV, f.HT, f.NT, ht, nt, bereiter);
    const std::array<double, 6> ist = {s.TRLunten, s.mRLunten, s.TRLUV, s.mRLUV, s.TRLoben, s.mRLoben};
    for (size_t i = 0; i < ist.size(); ++i) EXPECT_NEAR(ist[i], f.Erwartet[i], 1e-12) << "value " << i;
  }
  // Without any flow the mix is 0 °C.
  TPufferdaten s{};
  VerteileSeravonRuecklaeufe(s, true, true, true, {40.0, 0.0}, {30.0, 0.0}, {20.0, 0.0});
  EXPECT_EQ(s.TRLUV, 0.0);
}

// A place left empty refuses the run with a message naming it; the set-up
// and the step then do nothing.
TEST_F(SASeravon1Test, ARunWithAnEmptyPlaceIsRefused) {
  for (const char* fehlt : {"TWWbereiter", "TPufferspeicher", "TWarmwasserverbraucher"}) {
    SCOPED_TRACE(fehlt);
    TSeravonFabrik::Fehlend = {fehlt};
    neueAnlage();
    meldungen.Meldungen.clear();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    EXPECT_EQ(meldungen.Meldungen.size(), 1u);
    anlage().initrechne(true, nullptr);
    anlage().rechne(zeitpunkt(600, 6), nullptr);
  }
  TSeravonFabrik::Fehlend.clear();
}

// The manufacturer's filter goes to the first component of the group on
// each level of the first branch, whatever the letter case; a tree without
// one is left alone.
TEST_F(SASeravon1Test, TheFilterGoesToTheFirstTankOfTheGroupDownTheFirstBranch) {
  struct TKnoten : TAttrappe {
    TKnoten(const char* gruppe) : TAttrappe(gruppe, "TKnoten", {}) {}
    void setAnzeigename(const std::string& name) override { Filter = name; }
    std::string Filter;
  };
  const auto knoten = [](const char* gruppe) {
    auto* k = new TKnoten(gruppe);
    ++Pfade().Urkompindex;
    k->init(true, "", nullptr, nullptr, 0, 0);
    return k;
  };
  // heater -> {exchanger -> {wwsporvat}, WWsporvat, WWsporvat}
  TAbstractKomp* wurzel = knoten("WWbereiter");
  auto* wt = knoten("externerWT");
  auto* tief = knoten("wwsporvat");
  auto* erster = knoten("WWsporvat");
  auto* zweiter = knoten("WWsporvat");
  wt->haenge(tief);
  static_cast<TKnoten*>(wurzel)->haenge(wt);
  static_cast<TKnoten*>(wurzel)->haenge(erster);
  static_cast<TKnoten*>(wurzel)->haenge(zweiter);
  EXPECT_TRUE(SetzeFilterImErstenZweig(wurzel, "WWsporvat", SeravonSpeicherfilter));
  EXPECT_EQ(erster->Filter, "FA=Seravon;WTU=0;WTO=0");
  EXPECT_EQ(zweiter->Filter, "");
  EXPECT_EQ(tief->Filter, "");
  // Without one on the first level, the first branch's next level.
  erster->getKennungPtr()->Klassengruppe = "Anderes";
  zweiter->getKennungPtr()->Klassengruppe = "Anderes";
  EXPECT_TRUE(SetzeFilterImErstenZweig(wurzel, "WWsporvat", SeravonSpeicherfilter));
  EXPECT_EQ(tief->Filter, "FA=Seravon;WTU=0;WTO=0");
  EXPECT_EQ(zweiter->Filter, "");
  tief->getKennungPtr()->Klassengruppe = "Anderes";
  EXPECT_FALSE(SetzeFilterImErstenZweig(wurzel, "WWsporvat", SeravonSpeicherfilter));
  EXPECT_FALSE(SetzeFilterImErstenZweig(nullptr, "WWsporvat", SeravonSpeicherfilter));
  GibKomponenteFrei(wurzel);
}

// A block stored before format 1002: the parameter block, then old system
// data. The parameters are read, the rest is passed over through a scratch
// block, and the system block keeps its defaults.
TEST_F(SASeravon1Test, ReadsAFormat1001BlockThroughAScratchBlock) {
  neueAnlage();
  TKomponentenKennung kennung = *anlage().getKennungPtr();
  kennung.Version = 1001;
  kennung.Systemblockgroesse = 0;
  kennung.AnzahlErgrecs = 0;
  kennung.AnzahlUnterkomponenten = 0;
  constexpr size_t Altdaten = 1320 + 100;
  kennung.Parametergroesse = static_cast<int32_t>(sizeof(TSASeravon1data) + Altdaten);
  TSASeravon1data alt{};
  alt.Umgebungstemperatur = 17.5;
  alt.WWVorrang = 1;
  const std::vector<uint8_t> muell(Altdaten, 0xAB);
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung);
  puffer.Schreibe(alt);
  puffer.Schreibe(muell.data(), muell.size());
  const size_t ende = puffer.Position();
  puffer.ZurueckAuf(0);

  TSASeravon1 geladen;
  ++Pfade().Urkompindex;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(puffer.Position(), ende);
  EXPECT_EQ(double{geladen.Parameter().Umgebungstemperatur}, 17.5);
  EXPECT_EQ(int{geladen.Parameter().WWVorrang}, 1);
  EXPECT_EQ(geladen.Systemdatenblock().Referenznutzungsgrad, 0.78);
  EXPECT_EQ(geladen.Systemdatenblock().Referenzflag, 0);
  geladen.done();
}

// The design assistant gets the system's name, the design fraction 0.2 for
// hot water only and the boiler.
TEST_F(SASeravon1Test, TheQuickDesignCollectsTheSystemsValuesInModeOneOnly) {
  TSASeravon1& a = neueAnlage();
  TQUEL_assiData assi{};
  a.TSSchnellauslegung(2, &assi);
  EXPECT_EQ(assi.Variantenname.str(), "");
  a.TSSchnellauslegung(1, &assi);
  EXPECT_EQ(assi.Variantenname.str(), "Seravon");
  EXPECT_EQ(double{assi.Auslegungswert}, 0.2);
  EXPECT_EQ((std::array<int, 4>{assi.MitHeizung, assi.MitWarmwasser, assi.MitSchwimmbad, assi.KesselVorhanden}),
            (std::array<int, 4>{0, 1, 0, 1}));
  EXPECT_EQ(assi.Kesseldatei.str(), a.kessel->getKennungPtr()->Typ.str());
}

// The tank holds the boiler's heat and the sun's; the draws take the
// boiler's first. Steps of one minute, by hand: 1 kW of boiler heat with
// nothing drawn waits in the tank (60 kJ); a 2 kW draw then takes it and as
// much of the sun's (share 0.5); a draw with nothing of the boiler's left
// is all the sun's; 3 kW of boiler heat against a 1 kW draw leaves the sun
// nothing and 120 kJ waiting; the boiler's loop taking 5 kW back out of the
// tank leaves none of it waiting, and less than none is none.
TEST(SeravonKesselwaerme, TheDrawsTakeTheBoilersHeatFirst) {
  struct Schritt {
    const char* name;
    double kessel, entnahme;  // [W]
    double anteil, bleibt;    // solar share [-], boiler heat left [J]
  };
  const Schritt schritte[] = {
      {"boiler heat with no draw waits", 1000.0, 0.0, 1.0, 60000.0},
      {"a draw takes the boiler's heat first", 0.0, 2000.0, 0.5, 0.0},
      {"then it is the sun's", 0.0, 500.0, 1.0, 0.0},
      {"more boiler heat than drawn", 3000.0, 1000.0, 0.0, 120000.0},
      {"the loop takes heat out of the tank", -5000.0, 0.0, 1.0, 0.0},
  };
  TSeravonKesselwaerme k;
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.name);
    EXPECT_DOUBLE_EQ(k.Solaranteil(s.kessel, s.entnahme, 60.0), s.anteil);
    EXPECT_DOUBLE_EQ(k.Waerme, s.bleibt);
  }
}

// What a heater took is its primary flow from the supply offered down to
// its return, nothing without flow or with a warmer return; its solar
// fraction's part is held between nothing and all it took.
TEST(Bereiterdeckung, TheSunsPartIsHeldWithinWhatTheHeaterTook) {
  TWWBereitungSchritt b{};
  b.MPrimaer = 0.25;
  b.TPufferAus = 60.0;
  b.TPrimaerRueck = 40.0;
  EXPECT_DOUBLE_EQ(Bereiterwaerme(b), 0.25 * 4180.0 * 20.0);
  b.TPrimaerRueck = 65.0;
  EXPECT_EQ(Bereiterwaerme(b), 0.0);
  b.MPrimaer = 0.0;
  EXPECT_EQ(Bereiterwaerme(b), 0.0);

  struct Fall {
    const char* name;
    double solar, waerme, wert, wert2;
  };
  const Fall faelle[] = {
      {"part of it", 600.0, 1000.0, 600.0, 1000.0},
      {"more than it took", 1500.0, 1000.0, 1000.0, 1000.0},
      {"a return that warmed the store", -200.0, 1000.0, 0.0, 1000.0},
      {"nothing taken", 300.0, 0.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Ergrec e{};
    SetzeBereiterdeckung(e, f.solar, f.waerme);
    EXPECT_EQ(e.Wert, f.wert);
    EXPECT_EQ(e.Wert2, f.wert2);
  }
}

// The summary's hot-water fraction is its record's annual ratio; the
// system has no energy-balance record.
TEST_F(SASeravon1Test, TheSummaryRefersTheSolarFractionToTheHotWater) {
  TSASeravon1& a = neueAnlage();
  Ergrec& e = *a.getErgrecListe()[SeravonErgDeckungWW];
  e.Jahr = 1500.0;
  e.Jahr2 = 2500.0;
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_DOUBLE_EQ(info.DeckungWW, 0.6);
  EXPECT_TRUE(info.DeckungBezogenAufWW);
  EXPECT_FALSE(info.TrennungWW_hzg_nichtmgl);
  EXPECT_FALSE(info.WWBereitschaftsspeicherohne);
  TEnergiebilanz w{};
  w[3] = 42.0;
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[3], 42.0);

  pugi::xml_document d;
  pugi::xml_node bericht = d.append_child("bericht");
  a.SchreibeBericht(bericht);
  std::ostringstream text;
  d.save(text);
  EXPECT_NE(text.str().find("Solare GrosZanlage nach Seravon-Standard"), std::string::npos);
}

// The scheme is 710 x 280 pixels: the field at the bottom left, the tank
// right of it, the boiler right of the tank and lower, the heating circuit
// at the top right of the boiler, the heater right of the heating circuit;
// the tank's picture is told the branches the heating circuit draws.
TEST_F(SASeravon1Test, DrawsItsComponentsWhereTheSchemePutsThem) {
  TSASeravon1& a = neueAnlage();
  TPunkt ende;
  a.initpaint({10, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  a.getPosition(breite, hoehe);
  EXPECT_EQ((std::array<int32_t, 4>{breite, hoehe, ende.X, ende.Y}), (std::array<int32_t, 4>{710, 280, 720, 280}));
  const TPunkt feld = platz<TAttrappe>(SeravonPlatzKollektorfeld).Gezeichnet;
  const TPunkt kessel = platz<TAttrappe>(SeravonPlatzKessel).Gezeichnet;
  const TPunkt heizkreis = platz<TAttrappe>(SeravonPlatzHeizkreis).Gezeichnet;
  const TPunkt bereiter = platz<TAttrappe>(SeravonPlatzWWBereiter).Gezeichnet;
  const TKomponentenKennung& tank = *a.pufferspeicher->getKennungPtr();
  EXPECT_EQ((std::array<int32_t, 2>{feld.X, feld.Y}), (std::array<int32_t, 2>{10, 190}));
  EXPECT_GT(int32_t{tank.ZeichenX}, feld.X);
  EXPECT_EQ(int32_t{tank.ZeichenY}, 100);
  EXPECT_GT(kessel.X, int32_t{tank.ZeichenX});
  EXPECT_EQ(kessel.Y, 150);
  EXPECT_EQ(heizkreis.Y, 0);
  EXPECT_GT(bereiter.X, heizkreis.X);
  EXPECT_TRUE(speicher().mitHTKreis);
  EXPECT_TRUE(speicher().mitNTKreis);
}

// Two steps with the heater charging: the field aims at the largest of the
// three needs (in the first step the tank's collector sensor is still out of
// reach), the tank's upper zone is raised to the hot water asked for + 10 K
// while the heater charges and feeds both the high-temperature branch and
// the heater; with priority the heating gets nothing while the tank asks
// for the boiler and the heater draws; the boiler gets the tank's set
// temperature only with its demand.
TEST_F(SASeravon1Test, TheStepHandsTheTankItsNeedsAndTheBoilerItsDemand) {
  for (uint8_t vorrang : {0, 1}) {
    SCOPED_TRACE(int{vorrang});
    TSASeravon1& a = neueAnlage();
    a.Parameter().WWVorrang = vorrang;
    eingerichtet();
    auto& hk = platz<TAttrappeHeizkreis>(SeravonPlatzHeizkreis);
    hk.Antwort.VorlaufSollHT = 55.0;
    hk.Antwort.VorlaufSollNT = 35.0;
    hk.Antwort.MassenstromHT = 0.1;
    hk.Antwort.RuecklaufHT = 40.0;
    hk.Antwort.MassenstromNT = 0.2;
    hk.Antwort.RuecklaufNT = 30.0;
    auto& bereiter = platz<TAttrappeBereiter>(SeravonPlatzWWBereiter);
    bereiter.Antwort.MPrimaer = 0.05;
    bereiter.Antwort.TPrimaerRueck = 25.0;
    bereiter.Antwort.TWarmAus = 48.0;
    bereiter.Antwort.LadungEin = 1;
    auto& feld = platz<TAttrappeSeravonFeld>(SeravonPlatzKollektorfeld);

    a.rechne(zeitpunkt(600, 6), nullptr);
    const TPufferdaten s1 = a.Schrittsaetze().Speicher;
    EXPECT_EQ(feld.Eingaben.back().TBasis, 1008.0);
    EXPECT_EQ(s1.SollTempHT, 60.0);  // 50 °C asked for + 10 K
    EXPECT_EQ(s1.SollTempNT, 35.0);
    EXPECT_NEAR(s1.mHT, 0.15, 1e-12);
    EXPECT_NEAR(s1.mNT, 0.2, 1e-12);
    ASSERT_EQ(s1.Kesselanforderung, 1);  // the cold tank asks for the boiler at once
    EXPECT_EQ(platz<TAttrappeKessel>(SeravonPlatzKessel).Eingaben.back().Solltemperatur, s1.TKesselSoll);

    a.rechne(zeitpunkt(606, 6), nullptr);
    const TPufferdaten& s2 = a.Schrittsaetze().Speicher;
    EXPECT_EQ(feld.Eingaben.back().TBasis, 60.0);
    EXPECT_EQ(feld.Eingaben.back().TReferenz, s1.TFuehlerKEinAus);
    EXPECT_EQ(s2.TReferenzKUV, 60.0);
    EXPECT_EQ(bereiter.Eingaben.back().TPufferAus, s1.THTVL);
    EXPECT_EQ(bereiter.Eingaben.back().TWarmSoll, 50.0);
    const Heizkreisschnittstelle& h = hk.Eingaben.back();
    EXPECT_EQ(h.QuelleHT, vorrang ? 0.0 : s1.THTVL);
    EXPECT_EQ(h.QuelleNT, vorrang ? 0.0 : s1.TNTVL);
    EXPECT_NEAR(s2.mHT, vorrang ? 0.05 : 0.15, 1e-12);
    EXPECT_NEAR(s2.mNT, vorrang ? 0.0 : 0.2, 1e-12);
  }
}

// The hot-water fraction's step: the heater's 0.05 kg/s takes the tank's
// top of the step before down to 15 °C. At the start, with no boiler heat
// in the tank, all of it is the sun's: 0.05 × 4180 × (20 − 15) = 1,045 W.
// Then the boiler's loop brings 0.1 kg/s at 70 °C, more than all the
// draws of the step take, and the sun gets none of the heater's heat.
TEST_F(SASeravon1Test, TheHotWaterIsCreditedWithTheSunsPartOfTheHeatersDraw) {
  TSASeravon1& a = neueAnlage();
  eingerichtet();
  auto& hk = platz<TAttrappeHeizkreis>(SeravonPlatzHeizkreis);
  hk.Antwort.MassenstromNT = 0.2;
  hk.Antwort.RuecklaufNT = 18.0;
  auto& bereiter = platz<TAttrappeBereiter>(SeravonPlatzWWBereiter);
  bereiter.Antwort.MPrimaer = 0.05;
  bereiter.Antwort.TPrimaerRueck = 15.0;
  const Ergrec& deckung = *a.getErgrecListe()[SeravonErgDeckungWW];

  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_DOUBLE_EQ(deckung.Wert2, 0.05 * 4180.0 * 5.0);
  EXPECT_DOUBLE_EQ(deckung.Wert, deckung.Wert2);

  const double oben = a.Schrittsaetze().Speicher.THTVL;
  a.Schrittsaetze().Kessel.Volumenstrom = 0.1;
  a.Schrittsaetze().Kessel.TVorlauf = 70.0;
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_DOUBLE_EQ(deckung.Wert2, 0.05 * 4180.0 * (oben - 15.0));
  EXPECT_EQ(deckung.Wert, 0.0);
  EXPECT_GT(a.Schrittsaetze().Kesselwaerme.Waerme, 0.0);
}

// The dialog is the one registered as "TSolaranlageDlg"; it gets the
// caller's mode and its result goes back to the caller.
TEST_F(SASeravon1Test, TheDialogIsTheRegisteredSystemDialog) {
  TSASeravon1& a = neueAnlage();
  static int32_t modus;
  static TAbstractKomp* gezeigt;
  modus = 0;
  gezeigt = nullptr;
  RegistriereKomponentendialog("tsolaranlagedlg", [](TAbstractKomp& k, int32_t& code, void*) {
    gezeigt = &k;
    modus = code;
    code = 2;
  });
  int32_t code = -10;
  a.showdialog(code, nullptr);
  EXPECT_EQ(gezeigt, &a);
  EXPECT_EQ(modus, -10);
  EXPECT_EQ(code, 2);
}

}  // namespace
