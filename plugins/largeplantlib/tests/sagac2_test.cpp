// The firm system GAC2 with stand-ins for its eight components: the firm's
// identity and filters, the general store's binding and set-up, the
// boiler on the store's outlets, a step's results, a repeated minute, the
// scheme code and the scheme's pipes on the general store.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/largeplantlib/sagac2.h"
#include "plugins/largeplantlib/tests/saorvata2test.h"

namespace {

struct TSAGAC2Fabrik {
  static inline std::set<std::string>& Fehlend = TSAOrvatA1Fabrik::Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (klasse != "TSAGAC2") return TSAOrvatA1Fabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return new TSAGAC2;
  }
};

class SAGAC2Test : public TPufferanlagenTest<TSAGAC2, TSAGAC2Fabrik> {
 protected:
  TSAGAC2& neueAnlage() { return erzeugePufferanlage("TSAGAC2", "Firma GAC2", KatalogPlatzKessel); }
  TAttrappeA1Verbraucher& verbraucher() { return platz<TAttrappeA1Verbraucher>(KatalogPlatzVerbraucher); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(KatalogPlatzHeizwaerme); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(KatalogPlatzHeizkreis); }
  TAttrappeFeldMitEingaben& feld() { return platz<TAttrappeFeldMitEingaben>(KatalogPlatzKollektorfeld); }
  TAttrappeSpeicher03& speicher() { return platz<TAttrappeSpeicher03>(KatalogPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(KatalogPlatzKessel); }
  TAttrappeWWBereiter& bereiter() { return platz<TAttrappeWWBereiter>(KatalogPlatzWWBereiter); }
  TSAGAC2& eingerichteteAnlage() {
    neueAnlage();
    return eingerichtet();
  }
  static size_t zaehle(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
  }
};

TEST_F(SAGAC2Test, ANewSystemCarriesTheFirmsIdentityFiltersAndMarking) {
  TSAGAC2& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAGAC2");
  EXPECT_EQ(int32_t{k.Klassenindex}, 6);
  EXPECT_EQ(k.Hersteller.str(), "Farnhold Vordahl Thermotechnik GmbH");
  EXPECT_EQ(int{k.ReserveFlag}, 4);
  std::string tag, filter;
  a.getSystemFirmenkennung(tag);
  a.getFirmenkennungFilter(filter);
  EXPECT_EQ(tag, "Farnhold Vordahl Thermotechnik GmbH");
  EXPECT_EQ(filter, "FA=Farnhold;");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");

  // Seven results: A2's without the solar heat repeated; then the heat the
  // store's outlet correction holds back.
  ASSERT_EQ(a.getErgrecListe().size(), 8u);
  EXPECT_EQ(a.getErgrecListe()[6]->Kurzname.str(), "Deckung WW+Zirk");
  EXPECT_EQ(a.getErgrecListe()[7]->Kurzname.str(), "E-SP Korrektur");

  // The general store in place 5, offered the firm's stores, drawing its
  // heating at its heater's return height; every component marked 8.
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(speicher().getKennungPtr()->Name.str(), "Pufferspeicher");
  EXPECT_EQ(speicher().Anzeigename, "FA=Farnhold;WTU=1;");
  ASSERT_FALSE(speicher().Ids.empty());
  EXPECT_EQ(speicher().Ids.back(), (std::pair<uint8_t, int>{15, -1}));
  EXPECT_EQ(bereiter().Anzeigename, "biv=0");
  EXPECT_EQ(int{k.Markierung}, 8);
  for (size_t i = 0; i < KatalogPlatzLeer; ++i) EXPECT_EQ(int{platz<TAttrappe>(i).getKennungPtr()->Markierung}, 8) << i;

  // The store's connection record as bytes, with and without heating.
  for (const bool heizung : {true, false}) {
    SCOPED_TRACE(heizung);
    std::array<uint8_t, sizeof(Speicheranschlusssatz)> erwartet{};
    for (size_t b : {4, 6, 18, 19, 20, 26}) erwartet[b] = 1;
    erwartet[28] = heizung ? 1 : 0;
    erwartet[29] = 1;
    erwartet[30] = 80;  // bytes 29-30: the word 20481, the detail "P"
    const Speicheranschlusssatz k2 = SAGAC2Speicherkonfiguration(heizung);
    EXPECT_EQ(std::memcmp(&k2, erwartet.data(), erwartet.size()), 0);
  }

  // The firm's default components: named at creation, once more by the
  // fixture's defaults and by each further setting, cut at 100 characters.
  a.setzedefaultwerte(0, nullptr);
  const std::string optionen = a.Systemdatenblock().Optionen.str();
  EXPECT_EQ(zaehle(optionen, "Kol=Farnhold;WWsporvat=Farnhold;"), 3u) << optionen;
  a.setzedefaultwerte(2, nullptr);
  EXPECT_EQ(a.Systemdatenblock().Optionen.str(),
            (optionen + ";Kol=Farnhold;WWsporvat=Farnhold;").substr(0, 100));

  // The short form keeps the firm too.
  TSAGAC2 kurz;
  kurz.init(false, "kurz", nullptr, nullptr, 0, 0);
  EXPECT_EQ(kurz.getKennungPtr()->Hersteller.str(), "Farnhold Vordahl Thermotechnik GmbH");
  EXPECT_EQ(int{kurz.getKennungPtr()->ReserveFlag}, 4);
  kurz.getSystemFirmenkennung(tag);
  EXPECT_EQ(tag, "Farnhold Vordahl Thermotechnik GmbH");
}

// The field drops its exchanger before the run and gets one only when the
// store has none inside, matched flow with the store's lance; the store
// gets the field's area, the hot water's set and cold temperatures and the
// heating.
TEST_F(SAGAC2Test, TheSetUpFollowsTheStoresChargingLoop) {
  struct Fall {
    uint8_t intern, lanze;
    int32_t option;
  };
  for (const Fall& f : {Fall{0, 0, WTOptionMit}, Fall{1, 0, WTOptionOhne}, Fall{1, 1, WTOptionOhne}}) {
    SCOPED_TRACE(testing::Message() << int{f.intern} << int{f.lanze});
    neueAnlage();
    speicher().Eckwerte = {f.intern, f.lanze};
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    EXPECT_EQ(feld().Konfig.WTOption, WTOptionOhne);
    anlage().initrechne(true, nullptr);
    EXPECT_EQ(feld().Konfig.WTOption, f.option);
    EXPECT_EQ(int{feld().Konfig.MatchedFlowAngeboten}, f.lanze);
    EXPECT_EQ(feld().Konfig.Wetter, nullptr);
    const TSpeicher03Kopplung& k = speicher().Kopplung;
    EXPECT_EQ(k.Kollektorflaeche, 6.0);
    EXPECT_EQ(k.Anlagenwert8, 50.0);
    EXPECT_EQ(k.Anlagenwert16, 8.0);
    EXPECT_EQ(int{k.MitHeizung}, 1);
  }
}

// The boiler on the store's outlets, the heater drawing 0.1 kg/s at 40 °C
// and the heating 0.3 kg/s at 30 °C: its inlet (0.3 x 30 + 0.1 x 40) / 0.4
// = 32.5 °C. It aims at the circuits' 45 °C, or the charging heater's
// request + 3 K when higher; running, 5 K above that; off, 0. While the
// heater charges it runs also without flow when the store's auxiliary
// sensor is colder than the aim. With priority, a charging heater stops
// the heating even when it draws nothing.
TEST_F(SAGAC2Test, TheBoilerLiftsTheStoresOutletsForHeatingAndCharging) {
  struct Fall {
    const char* was;
    uint8_t laden, vorrang;
    double primaer, heizstrom, bereiterSoll, nhFuehler;
    double soll, eintritt;
    int laeuft;
    bool gesperrt;
  };
  const Fall faelle[] = {
      {"both draw, charging asks more", 1, 0, 0.1, 0.3, 50.0, 60.0, 58.0, 32.5, 1, false},
      {"both draw, not charging", 0, 0, 0.1, 0.3, 50.0, 60.0, 50.0, 32.5, 1, false},
      {"charging without flow, sensor cold", 1, 0, 0.0, 0.0, 50.0, 40.0, 58.0, 0.0, 1, false},
      {"charging without flow, sensor warm", 1, 0, 0.0, 0.0, 50.0, 60.0, 0.0, 0.0, 0, false},
      {"nothing drawn, no charging", 0, 0, 0.0, 0.0, 50.0, 20.0, 0.0, 0.0, 0, false},
      {"priority, charging, no draw", 1, 1, 0.0, 0.3, 50.0, 60.0, 0.0, 0.0, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TSAGAC2& a = eingerichteteAnlage();
    a.Parameter().WWVorrang = f.vorrang;
    bereiter().Antwort.LadungEin = f.laden;
    bereiter().Antwort.MPrimaer = f.primaer;
    bereiter().Antwort.TPrimaerRueck = 25.0;
    bereiter().Antwort.SollTempUebernahme = f.bereiterSoll;
    heizkreis().Antwort.MassenstromNT = f.heizstrom;
    heizkreis().Antwort.RuecklaufNT = 28.0;
    heizkreis().Antwort.VorlaufSollNT = 45.0;
    heizwaerme().Bedarf = 3000.0;
    speicher().Antwort.TWWVorlauf = 40.0;
    speicher().Antwort.THzgVorlauf = 30.0;
    speicher().Antwort.TNHEin = f.nhFuehler;
    a.rechne(zeitpunkt(600, 6), nullptr);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben.back();
    EXPECT_EQ(h.QuelleNT, f.gesperrt ? 0.0 : 50.0);
    const TSpeicher03Schritt& s = speicher().Eingaben.back();
    EXPECT_DOUBLE_EQ(s.mHzg, f.gesperrt ? 0.0 : f.heizstrom);
    EXPECT_EQ(s.mWW, f.primaer);
    EXPECT_EQ(s.TWWRuecklauf, f.primaer > 0.0 ? 25.0 : 0.0);
    const TKesselSchritt& k = kessel().Eingaben.back();
    EXPECT_DOUBLE_EQ(k.Solltemperatur, f.soll);
    EXPECT_DOUBLE_EQ(k.TRuecklauf, f.eintritt);
    EXPECT_EQ(int{k.Anforderung}, f.laeuft);
    EXPECT_DOUBLE_EQ(k.Volumenstrom, f.primaer + (f.gesperrt ? 0.0 : f.heizstrom));
  }
}

// A step's results by hand: the field's 2,000 W less the store's 150 W
// loss. The heater's 1/64 kg/s took the boiler's outlet of the step before
// (the stand-in's 50 °C start, 1 K warmer after its first step) down to
// 30 °C, 4180 × 21 / 64 = 1,371.5625 W, of which the sun gave the 600 W the
// store's hot-water outlet handed it, not the heating's share of the solar
// heat.
TEST_F(SAGAC2Test, AStepsResultsByHand) {
  TSAGAC2& a = eingerichteteAnlage();
  feld().Leistung = 2000.0;
  feld().Einstrahlung = 5000.0;
  speicher().Antwort.Verlust = 150.0;
  speicher().Antwort.TKollEinAus = 33.0;
  speicher().Antwort.TBelRuecklauf = 31.0;
  speicher().Antwort.TSchwellwert = 44.0;
  speicher().Antwort.QWW = 600.0;
  bereiter().Antwort.MPrimaer = 1.0 / 64.0;
  bereiter().Antwort.TPrimaerRueck = 30.0;
  kessel().Waerme = 500.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ((std::array<double, 8>{wert(2), wert2(2), wert(3), wert2(3), wert(4), wert(5), wert(6), wert2(6)}),
            (std::array<double, 8>{1850.0, 5000.0, 1850.0, 2350.0, 1850.0, 500.0, 600.0, 1371.5625}));
  // The field on the store's sensors of the step before.
  const TKollektorfeldDaten& f = feld().Eingaben.back();
  EXPECT_EQ(f.TReferenz, 33.0);
  EXPECT_EQ(f.TRuecklauf, 31.0);
  EXPECT_EQ(f.TOben, 44.0);
}

// A repeated minute starts from the same records, the general store's
// among them.
TEST_F(SAGAC2Test, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAGAC2& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  bereiter().Antwort.MPrimaer = 0.1;
  bereiter().Antwort.LadungEin = 1;
  bereiter().Antwort.SollTempUebernahme = 55.0;
  feld().Leistung = 2000.0;
  heizkreis().Antwort.MassenstromNT = 0.2;
  heizkreis().Antwort.VorlaufSollNT = 45.0;
  TSimZeit zeit = zeitpunkt(600, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  const auto letzte = [&] {
    return std::array<std::vector<uint8_t>, 3>{bytes(&speicher().Eingaben.back(), sizeof(TSpeicher03Schritt)),
                                               bytes(&kessel().Eingaben.back(), sizeof(TKesselSchritt)),
                                               bytes(&bereiter().Eingaben.back(), sizeof(TWWBereitungSchritt))};
  };
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const auto erster = letzte();
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  EXPECT_EQ(letzte(), erster);
}

// The scheme code and the services follow the heating branches of the
// last set-up.
TEST_F(SAGAC2Test, TheSchemeCodeFollowsTheHeating) {
  for (const uint8_t zweig : {1, 0}) {
    SCOPED_TRACE(int{zweig});
    TSAGAC2& a = neueAnlage();
    a.Parameter().Heizzweig1 = a.Parameter().Heizzweig2 = zweig;
    Ladeinfo info;
    EXPECT_TRUE(a.getladeinfoZeile(info));
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), zweig ? "Farnhold Typ 2 Hzg" : "Farnhold Typ 2");
    EXPECT_EQ(int{a.Systemdatenblock().DienstHzg}, zweig);
    EXPECT_EQ(int{a.Systemdatenblock().DienstWW}, 1);
  }
}

// On the general store, which has no middle entry, every pipe still ends
// at a connection: the store's charging pair, its hot-water outlets
// (the heating's return joins the bottom one) and its reheating pair below
// the top outlet (joining the line into the boiler), the boiler's inlet and
// outlet, the heating branches', the heater's exchanger's and, with the
// valve flag, the valve's three ports; and the heater fits the scheme.
TEST_F(SAGAC2Test, TheSchemesPipesMeetTheGeneralStoresConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  // On the stand-in's 100 x 60 picture; the general store's hot-water
  // outlet always leaves 18 pixels below its picture's top.
  OrvatAnschlussorte orte{};
  orte.Kollektor = paar({0, 30}, {0, 56});
  orte.Entladung = paar({100, 18}, {100, 56});
  orte.Nachheizung = paar({100, 30}, {100, 42});
  const TPunkt o{10, 20};
  for (const uint8_t ventil : {0, 1}) {
    SCOPED_TRACE(int{ventil});
    TTestBackend backend;
    neueAnlage().Parameter().Dreiwegeventil = ventil;
    speicher().Orte = orte;
    TPunkt ende;
    anlage().initpaint(o, ende, true);
    int32_t breite = 0, hoehe = 0;
    anlage().getPosition(breite, hoehe);
    EXPECT_EQ(breite, 770);
    EXPECT_EQ(hoehe, 320);
    ASSERT_NE(anlage().getBild(), nullptr);
    const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
    PruefeA2Schemarohre(
        flaeche, o, orte,
        {speicher().Gezeichnet, kessel().Gezeichnet, heizkreis().Gezeichnet, bereiter().WT().Gezeichnet}, ventil != 0,
        770);
  }
}

}  // namespace
