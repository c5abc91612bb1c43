// The firm system GAC1 with stand-ins for its six components: the firm's
// identity and filters, the general store's binding, the scheme code with
// the firms that keep theirs, the checks of the design flows, the set-up
// of station and store, a step's records and results, the balance check
// and a run refused without its store.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/tests/saorvatbtest.h"

namespace {

// The station with its exchanger, its two stores, its boiler and its
// heating circuit in its places; keeps every set-up and step record and
// answers the design flows and the step the test sets.
class TAttrappeGAC1Station : public TAttrappe {
 public:
  TAttrappeGAC1Station() : TAttrappe("WWbereiterundHzg", "TWWbereiterundHzg", {"Verm. CO2-Emissionen"}) {}
  int32_t Kreise = 1;
  double Heizstrom = 0.2, Ladestrom = 600.0;  // design flows [l/s], [l/h]
  std::vector<TWWBereitungHzgStart> Starts;
  TWWBereitungHzgSchritt Antwort{};
  std::vector<TWWBereitungHzgSchritt> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    for (TAttrappe* k : std::initializer_list<TAttrappe*>{
             new TAttrappe("externerWT", "TexternerWT", {}),
             new TAttrappe("WWsporvat", "Twwspeicherorvat",
                           {KomponentenBezeichnung("WV-SP", "S", 0), KomponentenBezeichnung("E-SP Inhalt", "S", 0)}),
             new TAttrappe("WWsporvat", "Twwspeicherorvat", {"WV-SP", "E-SP Inhalt"}), new TAttrappeKessel,
             new TAttrappeHeizkreis}) {
      ++Pfade().Urkompindex;
      k->init(true, "Teil", nullptr, this, 0, 0);
      haenge(k);
    }
  }
  TAttrappe& Teil(size_t i) { return static_cast<TAttrappe&>(*m_unterkomponenten[i]); }
  // Laid out as the station lays itself out, with a taller picture of its
  // own above it: its heating circuit 300 pixels above it (more than the
  // 340 pixels of the scheme hold), its boiler to the right, exchanger and
  // stores below.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override {
    TAttrappe::initpaint(ursprung, untenRechts, flag);
    const auto lege = [this](size_t i, TPunkt p) {
      TKomponentenKennung& k = *Teil(i).getKennungPtr();
      k.ZeichenX = p.X;
      k.ZeichenY = p.Y;
    };
    lege(4, {ursprung.X, ursprung.Y - 300});
    lege(3, {ursprung.X + 130, ursprung.Y + 20});
    lege(0, {ursprung.X, ursprung.Y + 105});
    lege(1, {ursprung.X + 100, ursprung.Y + 50});
    lege(2, {ursprung.X + 100, ursprung.Y + 110});
  }
  void getparams(TSatz daten) override {
    if (auto* w = empfangeSatz<TWWBereiterKennwerte>(daten)) w->Variante = WWZweiSpeicher;
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& s = *static_cast<TWWBereitungHzgStart*>(daten);
    Starts.push_back(s);
    s.HzKreise = Kreise;
    s.MHzAuslegung = Heizstrom;
    s.PVolumenstromAus = Ladestrom;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWBereitungHzgSchritt*>(schritt);
    Eingaben.push_back(s);
    const TWWBereitungHzgSchritt& a = Antwort;
    s.MPrimaer = a.MPrimaer;
    s.TPrimaerRueck = a.TPrimaerRueck;
    s.TWarmAus = a.TWarmAus;
    s.LadungEin = a.LadungEin;
    s.MHzPuffer = a.MHzPuffer;
    s.MHzPufferJetzt = a.MHzPufferJetzt;
    s.THzRueck = a.THzRueck;
    s.QKesselGesamt = a.QKesselGesamt;
    s.QKesselWW = a.QKesselWW;
    s.QSolarGesamt = a.QSolarGesamt;
    s.QSolarWW = a.QSolarWW;
    s.QSolarHz = a.QSolarHz;
  }
};

struct TSAGAC1Fabrik {
  static inline std::set<std::string>& Fehlend = TSAOrvatA1Fabrik::Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAGAC1")
      k = new TSAGAC1;
    else if (klasse == "TWWbereiterundHzg")
      k = new TAttrappeGAC1Station;
    else
      return TSAOrvatA1Fabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAGAC1Test : public TPufferanlagenTest<TSAGAC1, TSAGAC1Fabrik> {
 protected:
  void TearDown() override {
    SetzeZahlenformat(TZahlenformat::Englisch());
    TPufferanlagenTest::TearDown();
  }
  TSAGAC1& neueAnlage() { return erzeugePufferanlage("TSAGAC1", "Firma GAC1", std::nullopt); }
  TAttrappeA1Verbraucher& verbraucher() { return platz<TAttrappeA1Verbraucher>(GAC1PlatzVerbraucher); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(GAC1PlatzHeizwaerme); }
  TAttrappeFeldMitEingaben& feld() { return platz<TAttrappeFeldMitEingaben>(GAC1PlatzKollektorfeld); }
  TAttrappeSpeicher03& speicher() { return platz<TAttrappeSpeicher03>(GAC1PlatzSpeicher); }
  TAttrappeGAC1Station& station() { return platz<TAttrappeGAC1Station>(GAC1PlatzStation); }
  static size_t zaehle(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
  }
};

TEST_F(SAGAC1Test, ANewSystemCarriesTheFirmsIdentityPlacesAndBinding) {
  TSAGAC1& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "TSAGAC1");
  EXPECT_EQ(int32_t{k.Klassenindex}, 5);
  EXPECT_EQ(k.Name.str(), "Firma GAC1");
  EXPECT_EQ(k.Hersteller.str(), "Farnhold Vordahl Thermotechnik GmbH");
  EXPECT_EQ(int{k.ReserveFlag}, 4);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);
  std::string tag, filter;
  a.getSystemFirmenkennung(tag);
  a.getFirmenkennungFilter(filter);
  EXPECT_EQ(tag, "Farnhold Vordahl Thermotechnik GmbH");
  EXPECT_EQ(filter, "FA=Farnhold;");
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());

  // Seven results; the field's heat into the store is a current value
  // only, neither written nor summed; none counts in the balance.
  const char* kurz[] = {"Nutzungsgrad", "Deckung Ges.", "Deckung WW", "E Solar WW",
                        "E Solar Hzg",  "E-ZusatzHzg",  "Koll an Puff"};
  const int arten[] = {5, 5, 5, 1, 1, 1, 1};
  ASSERT_EQ(a.getErgrecListe().size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const Ergrec& e = *a.getErgrecListe()[i];
    EXPECT_EQ(e.Kurzname.str(), kurz[i]) << i;
    EXPECT_EQ(int{e.Einheit}, arten[i]) << i;
    EXPECT_EQ(int{e.Ausgabe}, i == 6 ? 0 : 2) << i;
    EXPECT_EQ(int{e.Bilanzkategorie}, 0) << i;
  }

  // Seven places, the last empty; the store offered the firm's stores,
  // its sensors registered and its heating drawn at its heater's return
  // height; every component marked 8.
  const TKomponentenListe& p = a.getUnterkomponenten();
  ASSERT_EQ(p.size(), 7u);
  const char* namen[] = {"Standard", "Warmwasserverbrauch", "HeizwaErme", "Anbindung Kollektorkreis",
                         "Pufferspeicher", ""};
  for (size_t i = 0; i < GAC1PlatzLeer; ++i) {
    ASSERT_NE(p[i], nullptr) << i;
    EXPECT_EQ(p[i]->getKennungPtr()->Name.str(), namen[i]) << i;
    EXPECT_EQ(int{p[i]->getKennungPtr()->Markierung}, 8) << i;
  }
  EXPECT_EQ(p[GAC1PlatzLeer].get(), nullptr);
  EXPECT_EQ(a.wwbereiterundHzg, &station());
  EXPECT_EQ(speicher().Anzeigename, "FA=Farnhold;WTU=1;");
  EXPECT_EQ(speicher().Ids, (std::vector<std::pair<uint8_t, int>>{{16, 1}, {15, -1}}));
  EXPECT_EQ(int{verbraucher().Einstellung.mitKW}, 1);
  std::array<uint8_t, sizeof(Speicheranschlusssatz)> erwartet{};
  for (size_t b : {4, 7, 18, 19, 20, 26, 28}) erwartet[b] = 1;
  erwartet[29] = 1;
  erwartet[30] = 80;  // bytes 29-30: the word 20481, the detail "P"
  EXPECT_EQ(std::memcmp(&speicher().Konfiguration, erwartet.data(), erwartet.size()), 0);

  // The block's defaults: the room at 20 °C and the buffer's discharge.
  std::array<uint8_t, 40> b{};
  std::memcpy(b.data(), &a.Parameter(), b.size());
  double raum = 0;
  std::memcpy(&raum, b.data(), sizeof raum);
  EXPECT_EQ(raum, 20.0);
  for (size_t i = 8; i < 40; ++i) EXPECT_EQ(b[i], i == 8 ? 1 : 0) << i;

  // The firm's default components: named at creation, once more by the
  // fixture's defaults and by each further setting, cut at 100 characters.
  a.setzedefaultwerte(1, nullptr);
  const std::string optionen = a.Systemdatenblock().Optionen.str();
  EXPECT_EQ(zaehle(optionen, "Kol=Farnhold;WWsporvat=Farnhold;"), 3u) << optionen;
  a.setzedefaultwerte(2, nullptr);
  EXPECT_EQ(a.Systemdatenblock().Optionen.str(), (optionen + ";Kol=Farnhold;WWsporvat=Farnhold;").substr(0, 100));

  // A system of Marbeck (whatever the case) takes that firm's tag.
  a.getKennungPtr()->Hersteller = "MARBECK international kg";
  a.setzekomponenten();
  a.getSystemFirmenkennung(tag);
  EXPECT_EQ(tag, "Marbeck International KG");

  // The short form keeps the firm too.
  TSAGAC1 kurzform;
  kurzform.init(false, "kurz", nullptr, nullptr, 0, 0);
  EXPECT_EQ(kurzform.getKennungPtr()->Hersteller.str(), "Farnhold Vordahl Thermotechnik GmbH");
  EXPECT_EQ(int{kurzform.getKennungPtr()->ReserveFlag}, 4);
  kurzform.getSystemFirmenkennung(tag);
  EXPECT_EQ(tag, "Farnhold Vordahl Thermotechnik GmbH");
}

// The code follows the heating of the last set-up; Corvell keeps the code
// it had, Brisset Loval unless it had none.
TEST_F(SAGAC1Test, TheSchemeCodeFollowsTheHeatingUnlessTheFirmKeepsItsOwn) {
  struct Fall {
    const char* hersteller;
    uint8_t heizung;
    const char* bisher;
    const char* typ;
  };
  const Fall faelle[] = {
      {"Farnhold Vordahl Thermotechnik GmbH", 1, "alt", "Farnhold Typ 1 Hzg"},
      {"Farnhold Vordahl Thermotechnik GmbH", 0, "alt", "Farnhold Typ 1"},
      {"Corvell GmbH", 1, "alt", "alt"},
      {"corvell italy", 0, "alt", "alt"},
      {"Corvell GmbH", 1, "", ""},
      {"Brisset Loval", 0, "alt", "alt"},
      {"BRISSET LOVAL", 1, "", "Farnhold Typ 1 Hzg"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.hersteller) + " " + f.bisher);
    TSAGAC1& a = neueAnlage();
    a.getKennungPtr()->Hersteller = f.hersteller;
    a.getKennungPtr()->Typ = f.bisher;
    a.Parameter().Heizung = f.heizung;
    Ladeinfo info;
    EXPECT_TRUE(a.getladeinfoZeile(info));
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.typ);
    EXPECT_EQ(int{a.Systemdatenblock().DienstHzg}, f.heizung);
    EXPECT_EQ(int{a.Systemdatenblock().DienstWW}, 1);
  }
}

// What the design flows draw in 3 minutes against a 1.5 m³ store: only the
// first check that fails speaks, with German thousands.
TEST_F(SAGAC1Test, TheFirstDesignFlowTheStoreCannotTakeIsNamed) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  struct Fall {
    double heizstrom, ladestrom;  // [l/s], [l/h]
    const char* anfang;           // of the warning; nullptr: none
  };
  const Fall faelle[] = {
      {10.0, 0.0, "Der Volumenstrom der Heizkreise"},
      {10.0, 36000.0, "Der Volumenstrom der Heizkreise"},
      {0.0, 36000.0, "Der Volumenstrom des Ladekreises"},
      {5.0, 18000.0, "Der Entladevolumenstrom des Pufferspeichers"},
      {3.0, 18000.0, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.heizstrom << " " << f.ladestrom);
    const std::string w = SAGAC1Durchflusswarnung(f.heizstrom, f.ladestrom, 1500.0);
    if (f.anfang == nullptr) {
      EXPECT_EQ(w, "");
      continue;
    }
    EXPECT_EQ(w.rfind(f.anfang, 0), 0u) << w;
    EXPECT_NE(w.find("!\r\n1.800 Ltr/3 min\r\n"), std::string::npos) << w;
  }

  // In a set-up (the stand-in store holds 1 m³): a warning, and the run
  // goes on.
  neueAnlage();
  station().Heizstrom = 10.0;
  TSAGAC1& a = eingerichtet();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("1.800 Ltr/3 min"), std::string::npos);
  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_EQ(station().Eingaben.size(), 1u);
}

// The station gets the consumer's design, the reference fuel and the
// building's load; the store the field's area, the hot water's set and
// cold temperatures and the station's heating; the station again the
// store's switching differences. The field drops its exchanger before
// the run and gets one at the set-up only when the store has none.
TEST_F(SAGAC1Test, TheSetUpHandsTheStoreAndTheStationTheirRecords) {
  for (const uint8_t intern : {0, 1}) {
    SCOPED_TRACE(int{intern});
    TSAGAC1& a = neueAnlage();
    speicher().Eckwerte.InternerWT = intern;
    station().Kreise = intern;  // a station without heating branches the second time
    bool bereit = true;
    a.vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    EXPECT_EQ(feld().Konfig.WTOption, WTOptionOhne);
    a.initrechne(true, nullptr);
    EXPECT_EQ(feld().Konfig.WTOption, intern ? WTOptionOhne : WTOptionMit);
    ASSERT_EQ(station().Starts.size(), 2u);
    const TWWBereitungHzgStart& st = station().Starts[0];
    EXPECT_EQ(st.VMaxStunde, 0.04);
    EXPECT_EQ(st.TWarmSoll, 52.0);
    EXPECT_EQ(st.TKalt, 8.0);
    EXPECT_EQ(st.HzLast, 8000.0);
    EXPECT_EQ(st.HzWert, 20.0);
    EXPECT_EQ(int{a.Parameter().Heizung}, 1);
    const TSpeicher03Kopplung& k = speicher().Kopplung;
    EXPECT_EQ(k.Kollektorflaeche, 6.0);
    EXPECT_EQ(k.Anlagenwert16, 8.0);
    EXPECT_EQ(int{k.MitHeizung}, intern ? 1 : 0);
    EXPECT_EQ((std::array<int, 2>{k.Anlagenteil25[0], k.Anlagenteil25[1]}), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(int{a.Systemdatenblock().DienstHzg}, 1);
  }
}

// A step: the station's exchanger on the store's hot-water outlet while it
// drew from it (else its on-sensor while about to charge, else 0), the
// heating return on the heating outlet while it flowed (else the heating's
// switch-valve sensor); the field on the store's collector connection, the
// store with both of the station's draws, each outlet starting from what
// the station was offered; the results by hand.
TEST_F(SAGAC1Test, AStepHandsTheRecordsOnAndComputesTheResults) {
  neueAnlage();
  TSAGAC1& a = eingerichtet();
  TSpeicher03Schritt& s = a.Schrittsaetze().Speicher;
  TAttrappeSpeicher03& sp = speicher();
  sp.Antwort.TWWVorlauf = 60.0;
  sp.Antwort.THzgVorlauf = 40.0;
  sp.Antwort.TWWEin = 58.0;
  sp.Antwort.TWWAus = 50.0;
  sp.Antwort.THzgEin = 45.0;
  sp.Antwort.THzgAus = 35.0;
  sp.Antwort.TKollEinAus = 30.0;
  sp.Antwort.TBelRuecklauf = 28.0;
  sp.Antwort.TSchwellwert = 44.0;
  s = sp.Antwort;
  s.mWW = 0.1;
  s.mHzg = 0.3;
  s.THzgUV = 41.0;
  heizwaerme().Bedarf = 3000.0;
  TWWBereitungHzgSchritt& b = station().Antwort;
  b.MPrimaer = 0.05;
  b.TPrimaerRueck = 25.0;
  b.MHzPuffer = 0.2;
  b.MHzPufferJetzt = 0.3;
  b.THzRueck = 32.0;
  b.QSolarGesamt = 1500.0;
  b.QSolarWW = 1000.0;
  b.QSolarHz = 500.0;
  b.QKesselGesamt = 2500.0;
  b.QKesselWW = 1000.0;
  feld().Leistung = 2090.0;  // 0.1 kg/s 5 K above the return
  feld().Einstrahlung = 6000.0;
  a.rechne(zeitpunkt(600, 6), nullptr);

  const TWWBereitungHzgSchritt& e = station().Eingaben.back();
  EXPECT_EQ(e.TPufferAus, 60.0);
  EXPECT_EQ(e.TPufferHzVorlauf, 40.0);
  EXPECT_EQ(e.TPufferEin, 58.0);
  EXPECT_EQ(e.TPufferAusschalt, 50.0);
  EXPECT_EQ(e.TPufferHzEin, 45.0);
  EXPECT_EQ(e.TPufferHzAus, 35.0);
  EXPECT_EQ(e.QHzBedarf, 3000.0);
  EXPECT_EQ(e.HzWert2, 0.5);
  EXPECT_EQ(e.TUmgebung, 20.0);
  const TKollektorfeldDaten& f = feld().Eingaben.back();
  EXPECT_EQ(f.TReferenz, 30.0);
  EXPECT_EQ(f.TBasis, 30.0);
  EXPECT_EQ(f.TRuecklauf, 28.0);
  EXPECT_EQ(f.TOben, 44.0);
  EXPECT_EQ(int{f.Freigabe}, 1);
  const TSpeicher03Schritt& z = sp.Eingaben.back();
  EXPECT_EQ(z.mBel, 0.1);
  EXPECT_EQ(z.TBelVorlauf, 33.0);
  EXPECT_EQ(z.mWW, 0.05);
  EXPECT_EQ(z.TWWRuecklauf, 25.0);
  EXPECT_EQ(z.TWWVorlauf, 60.0);
  EXPECT_EQ(z.mHzg, 0.3);
  EXPECT_EQ(z.THzgRuecklauf, 32.0);
  EXPECT_EQ(z.THzgVorlauf, 40.0);
  // Efficiency 1500 / 6000, all heat 1500 / 4000, hot water 1000 / 2000;
  // the field brings the store 0.1 x 4180 x (33 - 28) = 2090 W.
  EXPECT_EQ((std::array<double, 10>{wert(0), wert2(0), wert(1), wert2(1), wert(2), wert2(2), wert(3), wert(4), wert(5),
                                    wert(6)}),
            (std::array<double, 10>{1500.0, 6000.0, 1500.0, 4000.0, 1000.0, 2000.0, 1000.0, 500.0, 2500.0, 2090.0}));

  // Nothing drawn: the on-sensor while the station is about to charge,
  // else nothing; the heating's switch-valve sensor; no draw, no return.
  b = TWWBereitungHzgSchritt{};
  b.LadungEin = 1;
  sp.Antwort.THzgUV = 41.0;
  a.rechne(zeitpunkt(606, 6), nullptr);
  b.LadungEin = 0;
  a.rechne(zeitpunkt(612, 6), nullptr);
  a.rechne(zeitpunkt(618, 6), nullptr);
  const size_t n = station().Eingaben.size();
  EXPECT_EQ(station().Eingaben[n - 2].TPufferAus, 58.0);
  EXPECT_EQ(station().Eingaben[n - 2].TPufferHzVorlauf, 41.0);
  EXPECT_EQ(station().Eingaben[n - 1].TPufferAus, 0.0);
  EXPECT_EQ(sp.Eingaben.back().TWWRuecklauf, 0.0);
  EXPECT_EQ(sp.Eingaben.back().THzgRuecklauf, 0.0);
}

// In came the field's and the station's boiler's heat less what the stores
// kept; out went hot water, circulation, heating and every store's
// losses; nothing in gives 9999.
TEST_F(SAGAC1Test, TheBalanceCheckCountsTheHeatingCircuitTheCirculationAndEveryStore) {
  TSAGAC1& a = neueAnlage();
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.RelativeDifferenz, 9999.0);

  TAttrappeGAC1Station& st = station();
  feld().E("E-KK").Jahr = 3000;
  static_cast<TAttrappeKessel&>(st.Teil(3)).E("E-Kess").Jahr = 9000;
  speicher().E(KomponentenBezeichnung("E-SP Inhalt", "P", 0)).Jahr = 50;
  speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 400;
  st.Teil(1).E(KomponentenBezeichnung("WV-SP", "S", 0)).Jahr = 100;
  st.Teil(2).E("WV-SP").Jahr = 300;
  st.Teil(2).E("E-SP Inhalt").Jahr = 20;
  st.Teil(4).E("E-HK HT").Jahr = 6000;
  st.Teil(4).E("E-HK NT").Jahr = 1000;
  verbraucher().E("E-TWW").Jahr = 2500;
  verbraucher().E("E-Zirk").Jahr = 600;
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.Heizkreisenergie, 7000.0);
  EXPECT_EQ(satz.EnergieEin, 3000.0 + 9000.0 - 50.0 - 20.0);
  EXPECT_EQ(satz.Gesamtverluste, 800.0);
  EXPECT_EQ(satz.EnergieAus, 2500.0 + 600.0 + 7000.0 + 800.0);
  EXPECT_DOUBLE_EQ(satz.RelativeDifferenz, 1030.0 / 11930.0);
}

// The scheme grows until the heating circuit, which the station draws
// above itself, lies inside it; both the circuit's branches take their
// supply from the station's boiler's flow and give their return to its
// return, and the store's hot-water outlet feeds the station's exchanger,
// its reheating pair joining that supply.
TEST_F(SAGAC1Test, TheSchemesHeatingCircuitLiesInsideOnTheStationsBoiler) {
  TTestBackend backend;
  TSAGAC1& a = neueAnlage();
  speicher().Orte.Kollektor = {true, {0, 30}, {0, 56}};
  speicher().Orte.Entladung = {true, {100, 18}, {100, 56}};
  speicher().Orte.Nachheizung = {true, {100, 30}, {100, 42}};
  const TPunkt o{10, 20};
  TPunkt ende;
  a.initpaint(o, ende, true);
  int32_t breite = 0, hoehe = 0;
  a.getPosition(breite, hoehe);
  EXPECT_EQ(breite, 650);
  EXPECT_GT(hoehe, 340);
  const TKomponentenKennung& kreis = *station().Teil(4).getKennungPtr();
  const TKomponentenKennung& kessel = *station().Teil(3).getKennungPtr();
  EXPECT_EQ(kreis.ZeichenY, o.Y + 5);
  EXPECT_EQ(ende.Y, o.Y + hoehe);

  ASSERT_NE(a.getBild(), nullptr);
  const TTestFlaeche& f = static_cast<TTestBild&>(*a.getBild()).Flaeche;
  const auto endet = [&](TPunkt p, const char* was) {
    EXPECT_TRUE(f.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
  };
  // The boiler's flow 15 and its return 75 pixels below its top.
  const int32_t vorlauf = kessel.ZeichenY + 15, ruecklauf = kessel.ZeichenY + 75;
  for (size_t i = 0; i < 2; ++i) {
    endet({kreis.ZeichenX + SchemaHeizkreisRohre[i][0], vorlauf}, "a branch's supply");
    endet({kreis.ZeichenX + SchemaHeizkreisRohre[i][1], ruecklauf}, "a branch's return");
  }
  endet({kessel.ZeichenX, vorlauf}, "the boiler's flow");
  endet({kessel.ZeichenX, ruecklauf}, "the boiler's return");
  const TPunkt s = speicher().Gezeichnet;
  endet({s.X + 100, s.Y + 18 + SchemaRohrmitte}, "the store's hot-water outlet");
  endet({s.X + 100, s.Y + 30 + SchemaRohrmitte}, "the store's upper reheating connection");
  endet({s.X + 100, s.Y + 42 + SchemaRohrmitte}, "the store's lower reheating connection");
  const TKomponentenKennung& wt = *station().Teil(0).getKennungPtr();
  endet({wt.ZeichenX, wt.ZeichenY + ExternerWTRohrObenY}, "the exchanger's supply");
}

// Without its store the run is refused before anything runs, the store's
// group named.
TEST_F(SAGAC1Test, ARunWithoutItsStoreIsRefused) {
  TSAOrvatA1Fabrik::Fehlend = {"Tspeicher03"};
  TSAGAC1& a = neueAnlage();
  EXPECT_EQ(a.pufferspeicher, nullptr);
  bool bereit = true;
  a.vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("\"Speicher\""), std::string::npos) << meldungen.Meldungen[0].Text;
  a.initrechne(true, nullptr);
  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_TRUE(verbraucher().Eingaben.empty());
}

}  // namespace
