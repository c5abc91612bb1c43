// The large system A2 with stand-ins for its eight components: what a new
// system holds and how it binds its places, its saved block, its set-up,
// its steps with the boiler in the supply line, its scheme codes, its
// energy balance and its balance check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/largeplantlib/tests/saorvata2test.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

TEST_F(SAOrvatA2Test, ANewSystemHasItsIdentityEightResultsAndNinePlacesTheLastEmpty) {
  TSAOrvatA2& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "TSAOrvatA2");
  EXPECT_EQ(int32_t{k.Klassenindex}, 1);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Name.str(), "Katalog A2");
  EXPECT_EQ(k.Typ.str(), "C4");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);

  const TKomponentenListe& p = a.getUnterkomponenten();
  ASSERT_EQ(p.size(), 9u);
  const char* namen[] = {"Standard", "Warmwasserverbrauch", "HeizwaErme", "Heizkreis 1", "Anbindung Kollektorkreis",
                         "Pufferspeicher", "Kessel", ""};
  for (size_t i = 0; i < KatalogPlatzLeer; ++i) {
    ASSERT_NE(p[i], nullptr) << i;
    EXPECT_EQ(p[i]->getKennungPtr()->Name.str(), namen[i]) << i;
  }
  EXPECT_EQ(p[KatalogPlatzLeer].get(), nullptr);
  EXPECT_EQ(a.wwverbraucher, &verbraucher());
  EXPECT_EQ(a.kollfeld, &feld());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.wwbereiter, &bereiter());
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_FALSE(a.hatStundenmodell());
  double raumVonAussen = 15.5;  // data id 26 sets the room temperature
  a.seturkompdata(26, &raumVonAussen);
  EXPECT_EQ(double{a.Parameter().Umgebungstemperatur}, 15.5);
  a.setzedefaultwerte(0, nullptr);

  // Short name, kind and balance kind of the eight results: none of them
  // repeats the field's heat in the balance.
  struct Ergebnis {
    const char* kurz;
    uint8_t art;
  };
  const Ergebnis ergebnisse[] = {{"Einsp. HeizoEl", 6}, {"Verm. CO2-Emissionen", 10}, {"Nutzungsgrad", 5},
                                 {"Deckung Ges.", 5},    {"E-Solar", 1},              {"E-ZusatzHzg", 1},
                                 {"Deckung WW+Zirk", 5}, {"E-Solar-", 1}};
  ASSERT_EQ(a.getErgrecListe().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const Ergrec& e = *a.getErgrecListe()[i];
    EXPECT_EQ(e.Kurzname.str(), ergebnisse[i].kurz) << i;
    EXPECT_EQ(int{e.Einheit}, ergebnisse[i].art) << i;
    EXPECT_EQ(int{e.Bilanzkategorie}, 0) << i;
    EXPECT_EQ(int{e.Ausgabe}, 2) << i;
  }
  EXPECT_EQ(a.getErgrecListe()[TSAOrvatA2::ErgDeckungWWZirk]->Langname.str(), "Deckungsanteil Warmwasser+Zirkulation");

  // The block's defaults as bytes.
  std::array<uint8_t, 40> b{};
  std::memcpy(b.data(), &a.Parameter(), b.size());
  double raum = 0;
  int16_t anbindung[3];
  std::memcpy(&raum, b.data(), sizeof raum);
  std::memcpy(anbindung, b.data() + 8, sizeof anbindung);
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ((std::array<int, 3>{anbindung[0], anbindung[1], anbindung[2]}), (std::array<int, 3>{1, 2, 1}));
  for (size_t i = 14; i < 40; ++i) EXPECT_EQ(b[i], i <= 16 ? 1 : 0) << i;

  // The consumer models its cold water; the heater is offered heaters
  // without a second heat source; the store gets no filter.
  EXPECT_EQ(int{verbraucher().Einstellung.mitKW}, 1);
  EXPECT_EQ(int{verbraucher().Einstellung.KeineZirkulation}, 0);
  EXPECT_EQ(bereiter().Anzeigename, "biv=0");
  EXPECT_EQ(speicher().Anzeigename, "");
}

// The store's configuration record: the collector loop with its outlet
// correction, the through-flow, the middle entry with a heating load,
// sized by the collector area, its results' detail "P"; every other byte 0.
TEST_F(SAOrvatA2Test, TheStoreGetsItsConnectionsAsBytes) {
  for (const bool heizung : {true, false}) {
    SCOPED_TRACE(heizung);
    neueAnlage();
    heizwaerme().Normlast = heizung ? 8000.0 : 0.0;
    eingerichtet();
    const OrvatKonfiguration& k = speicher().Konfiguration;
    std::array<uint8_t, sizeof(OrvatKonfiguration)> erwartet{};
    erwartet[4] = erwartet[6] = erwartet[18] = erwartet[26] = 1;
    erwartet[28] = heizung ? 1 : 0;
    erwartet[29] = 1;   // the detail's length: bytes 29-30 hold the word 20481
    erwartet[30] = 80;  // "P"
    EXPECT_EQ(std::memcmp(&k, erwartet.data(), erwartet.size()), 0);
    uint16_t wort = 0;
    std::memcpy(&wort, reinterpret_cast<const uint8_t*>(&k) + 29, sizeof wort);
    EXPECT_EQ(wort, 20481);
  }
}

TEST_F(SAOrvatA2Test, ASavedSystemLoadsByteEqualWithItsEmptyPlaceAndBindsAgain) {
  TSAOrvatA2& a = neueAnlage();
  a.Parameter().WWVorrang = 1;
  a.Parameter().Dreiwegeventil = 1;
  a.Parameter().Merker16 = 0;
  a.Parameter().NTAnbindung = 0;
  a.Parameter().Reserve17[5] = 7;
  a.Parameter().Reserve38[1] = 9;
  std::array<uint8_t, 40> vorher{};
  std::memcpy(vorher.data(), &a.Parameter(), vorher.size());
  const std::string datei = pfad("a2.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAOrvatA2&>(*platz.get());
  std::array<uint8_t, 40> nachher{};
  std::memcpy(nachher.data(), &b.Parameter(), nachher.size());
  EXPECT_EQ(nachher, vorher);
  ASSERT_EQ(b.getUnterkomponenten().size(), 9u);
  EXPECT_EQ(b.getUnterkomponenten()[KatalogPlatzLeer].get(), nullptr);
  EXPECT_EQ(b.wwbereiter, b.getUnterkomponenten()[KatalogPlatzWWBereiter].get());
  EXPECT_EQ(b.pufferspeicher, b.getUnterkomponenten()[KatalogPlatzSpeicher].get());
  ASSERT_NE(b.wwbereiter, nullptr);
  EXPECT_EQ(static_cast<TAttrappeWWBereiter&>(*b.wwbereiter).Anzeigename, "biv=0");
  EXPECT_EQ(static_cast<TAttrappeOrvat&>(*b.pufferspeicher).Konfiguration.Detail.str(), "P");
}

// The boiler is sized for the heater's charging power and the heating
// load; its design flow carries both over the spread from the cold water
// (8 °C) to the hot water (50 °C): 28,000 / 4180 / 42 kg/s. The system
// sets the flow itself.
TEST_F(SAOrvatA2Test, TheBoilersDesignFlowSpansColdToHotWater) {
  neueAnlage().Parameter().WWVorrang = 1;
  const TSAOrvatA2& a = eingerichtet();
  const TKesselAuslegung& k = a.Kesselauslegung();
  EXPECT_EQ(k.Leistung2, 20000.0);
  EXPECT_EQ(k.Leistung3, 8000.0);
  EXPECT_EQ(int{k.Vorrang}, 1);
  EXPECT_EQ(int{k.Volumenstromregelung}, 0);
  EXPECT_DOUBLE_EQ(k.Volumenstrom, 0.1594896331738437);
  EXPECT_EQ(speicher().Auslegung.Kollektorflaeche, 6.0);
  EXPECT_EQ(a.Schrittsaetze().Bereiter.TWarmAus, 50.0);
  EXPECT_EQ(a.Schrittsaetze().Speicher.TLegSoll, 65.0);
  EXPECT_EQ(a.Systemdatenblock().DienstWW, 1);
  EXPECT_EQ(a.Systemdatenblock().DienstHzg, 1);
}

// Hot water no warmer than the cold water would divide by zero: the run is
// refused with both temperatures named; a variant's readiness check (the
// short set-up) goes through without a design flow.
TEST_F(SAOrvatA2Test, HotWaterNoWarmerThanTheColdIsRefused) {
  for (const double warm : {8.0, 5.0}) {
    SCOPED_TRACE(warm);
    neueAnlage();
    verbraucher().Solltemperatur = warm;
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    anlage().initrechne(false, nullptr);
    EXPECT_EQ(anlage().Kesselauslegung().Volumenstrom, 0.0);
    try {
      anlage().initrechne(true, nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(warm == 8.0 ? "(8.0 °C)" : "(5.0 °C)"), std::string::npos) << text;
      EXPECT_NE(text.find("Kaltwassertemperatur (8.0 °C)"), std::string::npos) << text;
    }
  }
}

// The boiler's control: it aims at the higher of the circuits' supply
// temperatures, or at the heater's plus 5 K when that is higher; it runs
// only while something is drawn and the store's outlet is colder than the
// aim; else its set temperature is -1000 and its run flag stays.
TEST_F(SAOrvatA2Test, TheBoilerLiftsTheSupplyLineToWhatTheLoadsAskFor) {
  struct Fall {
    const char* was;
    double primaer, heizstrom;  // the heater's and the circuits' flows [kg/s]
    double bereiterSoll, heizSoll;
    double austritt;  // the store's outlet in the second step [°C]
    double soll;      // the boiler's set temperature
    int laeuft;
  };
  const Fall faelle[] = {
      {"nothing drawn, cold store", 0.0, 0.0, 55.0, 50.0, 10.0, -1000.0, 0},
      {"the heater asks more", 0.1, 0.2, 55.0, 50.0, 30.0, 60.0, 1},
      {"the heater asks less", 0.1, 0.2, 48.0, 50.0, 30.0, 50.0, 1},
      {"the heating alone", 0.0, 0.2, 0.0, 45.0, 30.0, 45.0, 1},
      {"the store warm enough", 0.1, 0.2, 55.0, 50.0, 61.0, -1000.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TSAOrvatA2& a = eingerichteteAnlage();
    bereiter().Antwort.MPrimaer = f.primaer;
    bereiter().Antwort.TPrimaerRueck = 25.0;
    bereiter().Antwort.SollTempUebernahme = f.bereiterSoll;
    heizkreis().Antwort.MassenstromNT = f.heizstrom;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.VorlaufSollNT = f.heizSoll;
    heizwaerme().Bedarf = 3000.0;
    speicher().Antwort.TEntAustritt = f.austritt - 2.0;  // its outlet warms by 1 K a step
    a.rechne(zeitpunkt(600, 6), nullptr);
    a.rechne(zeitpunkt(606, 6), nullptr);
    const TKesselSchritt& k = kessel().Eingaben.back();
    EXPECT_EQ(k.Solltemperatur, f.soll);
    EXPECT_EQ(int{k.Anforderung}, f.laeuft);
    EXPECT_EQ(k.TRuecklauf, f.austritt);
    EXPECT_DOUBLE_EQ(k.Volumenstrom, f.primaer + f.heizstrom);
    EXPECT_EQ(int{k.Heiztag}, 1);
  }
  // Once it ran, a step without demand leaves its run flag set.
  TSAOrvatA2& a = eingerichteteAnlage();
  bereiter().Antwort.MPrimaer = 0.1;
  bereiter().Antwort.SollTempUebernahme = 55.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  ASSERT_EQ(int{kessel().Eingaben.back().Anforderung}, 1);
  bereiter().Antwort.MPrimaer = 0.0;
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ(kessel().Eingaben.back().Solltemperatur, -1000.0);
  EXPECT_EQ(int{kessel().Eingaben.back().Anforderung}, 1);
}

// The heater and the circuits take the boiler's outlet of the previous
// step (50 °C at the start; the stand-in boiler warms it by 1 K a step).
// With hot-water priority, a store asking for heat and a heater drawing,
// both circuits get 0 °C and the store takes no heating return.
TEST_F(SAOrvatA2Test, TheLoadsDrawTheBoilersOutletAndHotWaterHasPriority) {
  struct Fall {
    uint8_t vorrang, anforderung;
    double primaer;
    bool gesperrt;
  };
  const Fall faelle[] = {{1, 1, 0.1, true}, {0, 1, 0.1, false}, {1, 0, 0.1, false}, {1, 1, 0.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.vorrang} << int{f.anforderung} << f.primaer);
    TSAOrvatA2& a = eingerichteteAnlage();
    a.Parameter().WWVorrang = f.vorrang;
    speicher().Antwort.NHAnforderung = f.anforderung;
    bereiter().Antwort.MPrimaer = f.primaer;
    bereiter().Antwort.TPrimaerRueck = 25.0;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    a.rechne(zeitpunkt(600, 6), nullptr);
    a.rechne(zeitpunkt(606, 6), nullptr);
    EXPECT_EQ(bereiter().Eingaben.front().TPufferAus, 50.0);
    EXPECT_EQ(bereiter().Eingaben.back().TPufferAus, 51.0);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben.back();
    EXPECT_EQ(h.QuelleHT, f.gesperrt ? 0.0 : 51.0);
    EXPECT_EQ(h.QuelleNT, f.gesperrt ? 0.0 : 51.0);
    const OrvatSpeicherdaten& s = speicher().Eingaben.back();
    EXPECT_DOUBLE_EQ(s.mEntMitte, f.gesperrt ? 0.0 : 0.2);
    EXPECT_EQ(s.TEntMitte, f.gesperrt ? 0.0 : 30.0);
    EXPECT_EQ(s.mEntUnten, f.primaer);
    EXPECT_EQ(s.TEntUnten, f.primaer > 0.0 ? 25.0 : 0.0);
    EXPECT_DOUBLE_EQ(s.mEntAustritt, s.mEntMitte + f.primaer);
  }
}

// A step's results, by hand: the field's 2,000 W less the store's 150 W
// loss is the solar heat; the saving is that over the boiler's efficiency
// (or the reference's) and the fuel's heating value (lower or upper, as
// the block says). The heater's 1/64 kg/s took the boiler's 50 °C start
// outlet down to its 30 °C return, 4180 × 20 / 64 = 1,306.25 W, of which
// the sun gave what the buffer's 45 °C outlet handed it, 4180 × 15 / 64 =
// 979.6875 W, not the heating's share of the solar heat.
TEST_F(SAOrvatA2Test, AStepsResultsByHand) {
  struct Fall {
    uint8_t referenz, bezugHu;
    double einsparung, co2;
  };
  const Fall faelle[] = {{0, 1, 6.423611111111112e-05, 1.7343749999999998e-04},
                         {1, 0, 6.241565452091768e-05, 1.7788461538461537e-04}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(int{f.referenz});
    neueAnlage();
    anlage().Systemdatenblock().Referenzflag = f.referenz;
    anlage().Systemdatenblock().Referenzbrennstoff = Testoel();
    anlage().Systemdatenblock().Referenznutzungsgrad = 0.78;
    anlage().Systemdatenblock().BezugHu = f.bezugHu;
    TSAOrvatA2& a = eingerichtet();
    feld().Leistung = 2000.0;
    feld().Einstrahlung = 5000.0;
    speicher().Antwort.Verlust = 150.0;
    speicher().Antwort.TEntAustritt = 44.0;  // the stand-in adds its step count
    bereiter().Antwort.MPrimaer = 1.0 / 64.0;
    bereiter().Antwort.TPrimaerRueck = 30.0;
    kessel().Waerme = 500.0;
    kessel().Nutzungsgrad = 0.8;
    a.rechne(zeitpunkt(600, 6), nullptr);
    EXPECT_DOUBLE_EQ(wert(0), f.einsparung);
    EXPECT_DOUBLE_EQ(wert(1), f.co2);
    EXPECT_EQ((std::array<double, 12>{wert(2), wert2(2), wert(3), wert2(3), wert(4), wert(5), wert(6), wert2(6),
                                      wert(7), 0, 0, 0}),
              (std::array<double, 12>{1850.0, 5000.0, 1850.0, 2350.0, 1850.0, 500.0, 979.6875, 1306.25, 1850.0, 0, 0,
                                      0}));
    EXPECT_EQ(a.Laufsummen().Schrittminuten, 6);
    EXPECT_EQ(a.Laufsummen().MinutenKollektorkreis, 6);
    EXPECT_EQ(a.Laufsummen().MinutenPufferkreis, 6);
  }
}

// A repeated minute starts from the same records: every record the step
// changes is step state.
TEST_F(SAOrvatA2Test, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAOrvatA2& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  bereiter().Antwort.MPrimaer = 0.1;
  bereiter().Antwort.SollTempUebernahme = 55.0;
  feld().Leistung = 2000.0;
  heizwaerme().Bedarf = 3000.0;
  heizkreis().Antwort.MassenstromNT = 0.2;
  heizkreis().Antwort.VorlaufSollNT = 45.0;
  TSimZeit zeit = zeitpunkt(600, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  const auto letzte = [&] {
    return std::array<std::vector<uint8_t>, 4>{bytes(&speicher().Eingaben.back(), sizeof(OrvatSpeicherdaten)),
                                               bytes(&kessel().Eingaben.back(), sizeof(TKesselSchritt)),
                                               bytes(&heizkreis().Eingaben.back(), sizeof(Heizkreisschnittstelle)),
                                               bytes(&bereiter().Eingaben.back(), sizeof(TWWBereitungSchritt))};
  };
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const auto erster = letzte();
  speicher().Eingaben.pop_back();  // the stand-in counts its steps
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  EXPECT_EQ(letzte(), erster);
}

// Every step uses the store and the heater: a run without either is
// refused before it starts, naming the place's group; nothing fails after.
TEST_F(SAOrvatA2Test, ARunWithoutStoreOrHeaterIsRefused) {
  for (const char* fehlend : {"Tpufferspeicherorvat", "TWWbereiter"}) {
    SCOPED_TRACE(fehlend);
    TSAOrvatA2Fabrik::Fehlend = {fehlend};
    neueAnlage();
    meldungen.Meldungen.clear();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    const std::string gruppe = std::string(fehlend) == "TWWbereiter" ? "WWbereiter" : "Pufferspeicher";
    EXPECT_NE(meldungen.Meldungen[0].Text.find("\"" + gruppe + "\""), std::string::npos) << meldungen.Meldungen[0].Text;
    anlage().initrechne(true, nullptr);
    anlage().rechne(zeitpunkt(600, 6), nullptr);
  }
}

// The scheme code follows the firm and the heating the last set-up found.
TEST_F(SAOrvatA2Test, TheSchemeCodeByFirmAndHeating) {
  struct Fall {
    const char* hersteller;
    uint8_t heizung;
    const char* typ;
  };
  const Fall faelle[] = {{"Standard", 1, "C4"},       {"BRAMWICK", 1, "BRA C4"}, {"Solvinor", 1, "SVN C4"},
                         {"Irgendwer", 1, "C4"},      {"Standard", 0, "C4.1"},   {"Bramwick", 0, "C4.1"},
                         {"solvinor", 0, "C4.1"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.hersteller << int{f.heizung});
    TSAOrvatA2& a = neueAnlage();
    a.getKennungPtr()->Hersteller = f.hersteller;
    a.getKennungPtr()->BildnameFest = 1;
    a.Systemdatenblock().DienstHzg = f.heizung;
    Ladeinfo info;
    EXPECT_TRUE(a.getladeinfoZeile(info));
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.typ);
    EXPECT_EQ(int{a.getKennungPtr()->BildnameFest}, 0);
  }
  // The set-up finds the heating's service from the circuits.
  TSAOrvatA2& a = eingerichteteAnlage();
  EXPECT_EQ(a.Systemdatenblock().DienstHzg, 1);
}

// The energy balance from the children's annual values and the system's
// own, and the schema's rules: the circulation's arrow 32 shows only with
// a loss, without it the hot water's arrow 30 is centred; for "C4" alone a
// heating circuit that delivered nothing hides its arrow and centres the
// other's; widths in eight decimals, the largest arrow maxarrowwidth wide.
TEST_F(SAOrvatA2Test, TheEnergyBalanceAndItsSchema) {
  struct Fall {
    const char* typ;
    double zirkulation, ht;
    const char *sichtbar32, *mitte30, *sichtbar22, *mitte23;
  };
  const Fall faelle[] = {
      {"C4", 30.0, 5000.0, "1", "left", "1", "right"},  {"C4", 0.0, 5000.0, "0", "center", "1", "right"},
      {"C4", 30.0, 0.0, "1", "left", "0", "center"},    {"BRA C4", 30.0, 0.0, "1", "left", "1", "right"},
      {"SVN C4", 30.0, 0.0, "1", "left", "1", "right"}, {"C4.1", 30.0, 0.0, "1", "left", "1", "right"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.typ << " " << f.zirkulation << " " << f.ht);
    TSAOrvatA2& a = neueAnlage();
    a.getKennungPtr()->Typ = f.typ;
    const auto jahr = [](TAttrappe& k, const std::string& name, double wert) { k.E(name).Jahr = wert; };
    TAttrappeKreis& kreis = feld().Kreis();
    jahr(kreis, "G Brutto, Versch.", 12000.0);
    jahr(kreis, "G Bezug, Versch.", 10000.0);
    jahr(kreis, "WV-Koll opt", 2500.0);
    jahr(kreis, "WV-Koll therm", 3500.0);
    jahr(kreis, "WV-Koll Rohrinnen", 100.0);
    jahr(kreis, "WV-Koll RohrauSZen", 200.0);
    jahr(feld(), "E-KK", 3700.0);
    jahr(speicher(), KomponentenBezeichnung("WV-SP", "P", 0), 400.0);
    jahr(kessel(), "PE-WaErmeerzeuger", 11000.0);
    jahr(heizkreis(), "E-HK HT", f.ht);
    jahr(heizkreis(), "E-HK NT", 3000.0);
    jahr(verbraucher(), "E-TWW", 2400.0);
    jahr(verbraucher(), "E-Zirk", f.zirkulation);
    jahr(bereiter().Tank(), "WV-SP", 200.0);
    a.getErgrecListe()[PufferErgSolar]->Jahr = 3300.0;
    a.getErgrecListe()[PufferErgZusatz]->Jahr = 9000.0;
    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    TEnergiebilanz erwartet{};
    erwartet[0] = 10000.0;
    erwartet[1] = 2500.0;
    erwartet[2] = 3500.0;
    erwartet[3] = 4000.0;
    erwartet[4] = 100.0;
    erwartet[5] = 200.0;
    erwartet[6] = 3700.0;
    erwartet[7] = 400.0;
    erwartet[21] = f.ht;
    erwartet[22] = 3000.0;
    erwartet[24] = 2600.0 + f.zirkulation;
    erwartet[28] = erwartet[36] = 3300.0;
    erwartet[29] = 2400.0;
    erwartet[30] = 200.0;
    erwartet[31] = f.zirkulation;
    erwartet[33] = 11000.0;
    erwartet[35] = erwartet[42] = 9000.0;
    erwartet[68] = 12000.0;
    EXPECT_EQ(w, erwartet);

    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(
        "<s><head maxarrowwidth='40' maxenergy='0'/><objects>"
        "<arrow id='32' visible='1'/><arrow id='30' align='left' visible='1'/><arrow id='69' visible='1'/>"
        "<arrow id='22' align='left' visible='1'/><arrow id='23' align='right' visible='1'/>"
        "<arrow id='8' visible='1'/></objects></s>"));
    pugi::xml_node wurzel = d.document_element();
    a.FillEnergieSchema(wurzel, TMainInfo{});
    const auto pfeil = [&](const char* id) { return wurzel.child("objects").find_child_by_attribute("arrow", "id", id); };
    EXPECT_STREQ(pfeil("32").attribute("visible").value(), f.sichtbar32);
    EXPECT_STREQ(pfeil("30").attribute("align").value(), f.mitte30);
    EXPECT_STREQ(pfeil("22").attribute("visible").value(), f.sichtbar22);
    EXPECT_STREQ(pfeil("23").attribute("align").value(), f.mitte23);
    // The gross irradiation is the largest value: 12,000 Wh at 40 px.
    EXPECT_STREQ(pfeil("69").attribute("width").value(), "40.00000000");
    EXPECT_STREQ(pfeil("8").attribute("width").value(), "1.33333333");
    EXPECT_STREQ(wurzel.child("head").attribute("maxenergy").value(), "12000.00000000");
  }
}

// The balance check from hand-set annual values: in came the field's heat
// and the boiler's less what the stores kept, out went hot water,
// circulation, the circuits' heat and the losses of the buffer and the
// heater's tank; nothing in gives a relative difference of 0.
TEST_F(SAOrvatA2Test, TheBalanceCheckCountsTheHeatingAndEveryStoresLoss) {
  TSAOrvatA2& a = neueAnlage();
  const auto jahr = [](TAttrappe& k, const std::string& name, double wert) { k.E(name).Jahr = wert; };
  jahr(feld().Kreis(), "G Bezug, Versch.", 10000.0);
  jahr(feld(), "E-KK", 3700.0);
  jahr(kessel(), "E-Kess", 9000.0);
  jahr(speicher(), KomponentenBezeichnung("WV-SP", "P", 0), 400.0);
  jahr(speicher(), KomponentenBezeichnung("E-SP Inhalt", "P", 0), 50.0);
  jahr(bereiter().Tank(), "WV-SP", 200.0);
  jahr(heizkreis(), "E-HK HT", 5000.0);
  jahr(heizkreis(), "E-HK NT", 3000.0);
  jahr(verbraucher(), "E-TWW", 2400.0);
  jahr(verbraucher(), "E-WW Vorg.", 2500.0);
  jahr(verbraucher(), "E-Zirk", 1500.0);
  a.getErgrecListe()[PufferErgSolar]->Jahr = 3300.0;
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "TSAOrvatA2");
  EXPECT_EQ(satz.Einstrahlung, 10000.0);
  EXPECT_EQ(satz.Kollektorkreiswaerme, 3700.0);
  EXPECT_EQ(satz.Solarwaerme, 3300.0);
  EXPECT_EQ(satz.Kesselwaerme, 9000.0);
  EXPECT_EQ(satz.WWVorwaermung, 2500.0);
  EXPECT_EQ(satz.Heizkreisenergie, 8000.0);
  EXPECT_EQ(satz.Gesamtverluste, 600.0);
  EXPECT_EQ(satz.EnergieEin, 12650.0);   // 3,700 + 9,000 - 50
  EXPECT_EQ(satz.EnergieAus, 12500.0);   // 2,400 + 1,500 + 8,000 + 600
  EXPECT_EQ(satz.Differenz, 150.0);
  EXPECT_DOUBLE_EQ(satz.RelativeDifferenz, 150.0 / 12650.0);

  TSAOrvatA2& leer = neueAnlage();
  Bilanzpruefsatz nichts{};
  leer.bilanzpruefen(&nichts);
  EXPECT_EQ(nichts.EnergieEin, 0.0);
  EXPECT_EQ(nichts.RelativeDifferenz, 0.0);
}

// The annual summary: the solar fraction of hot water and circulation is
// its record's annual ratio; the family's flags.
TEST_F(SAOrvatA2Test, TheSummaryTakesTheHotWatersFraction) {
  TSAOrvatA2& a = neueAnlage();
  Ergrec& deckung = *a.getErgrecListe()[TSAOrvatA2::ErgDeckungWWZirk];
  deckung.Jahr = 3300.0;
  deckung.Jahr2 = 2750.0;
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_DOUBLE_EQ(info.DeckungWW, 1.2);
  EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
  EXPECT_TRUE(info.WWSp2ohne);
  EXPECT_FALSE(info.DeckungBezogenAufWW);
  EXPECT_FALSE(info.Heizungohne);
  EXPECT_FALSE(info.PufferSpohne);
}

// A block stored before format 1002: the parameter record, then old system
// data. The parameters are read, the rest is passed over, and the system
// block keeps its defaults.
TEST_F(SAOrvatA2Test, ReadsAPre1002BlockWithoutTakingItsOldSystemData) {
  neueAnlage();
  TKomponentenKennung kennung = *anlage().getKennungPtr();
  kennung.Version = 1001;
  kennung.Systemblockgroesse = 0;
  kennung.AnzahlErgrecs = 0;
  kennung.AnzahlUnterkomponenten = 0;
  constexpr size_t Altdaten = 1320 + 100;
  kennung.Parametergroesse = static_cast<int32_t>(sizeof(TSAOrvatA2data) + Altdaten);
  TSAOrvatA2data alt{};
  SetzeSAOrvatA2Vorgaben(alt);
  alt.Umgebungstemperatur = 17.5;
  alt.Dreiwegeventil = 1;
  const std::vector<uint8_t> muell(Altdaten, 0xAB);
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung);
  puffer.Schreibe(alt);
  puffer.Schreibe(muell.data(), muell.size());
  const size_t ende = puffer.Position();
  puffer.ZurueckAuf(0);

  TSAOrvatA2 geladen;
  ++Pfade().Urkompindex;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(puffer.Position(), ende);
  EXPECT_EQ(bytes(&geladen.Parameter(), sizeof alt), bytes(&alt, sizeof alt));
  EXPECT_EQ(geladen.Systemdatenblock().Referenznutzungsgrad, 0.78);
  geladen.done();
}

// The report's one-liner names the catalogue; the quick design's first
// mode offers the system as a hot-water system with its boiler.
TEST_F(SAOrvatA2Test, TheReportsOneLinerAndTheQuickDesign) {
  TSAOrvatA2& a = neueAnlage();
  pugi::xml_document d;
  pugi::xml_node bericht = d.append_child("bericht");
  a.SchreibeBericht(bericht);
  std::ostringstream text;
  d.save(text);
  EXPECT_NE(text.str().find("Solaranlage nach dem Orvat-Systemkatalog"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("C4"), std::string::npos);

  auto assi = std::make_unique<TQUEL_assiData>();
  a.TSSchnellauslegung(1, assi.get());
  EXPECT_EQ(assi->Variantenname.str(), "Katalog A2");
  EXPECT_EQ(double{assi->Auslegungswert}, 0.2);
  EXPECT_EQ((std::array<int, 4>{assi->MitHeizung, assi->MitWarmwasser, assi->MitSchwimmbad, assi->KesselVorhanden}),
            (std::array<int, 4>{0, 1, 0, 1}));
  auto anders = std::make_unique<TQUEL_assiData>();
  a.TSSchnellauslegung(2, anders.get());
  EXPECT_EQ(anders->Variantenname.str(), "");
}

// Every pipe of the scheme ends where a component's connection is: the
// store's (as the catalogue tank answers them), the boiler's inlet and
// outlet, the heating branches', the heater's exchanger's and the field's;
// with the valve flag the valve's three ports.
TEST_F(SAOrvatA2Test, TheSchemesPipesMeetTheComponentsConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte katalog{};  // as the catalogue tank draws this system's connections
  katalog.Kollektor = paar({0, 17}, {0, 171});
  katalog.Entladung = paar({130, 17}, {130, 171});
  katalog.mitMitteneintritt = true;
  katalog.Mitteneintritt = {130, 120};
  const TPunkt o{10, 20};
  for (const uint8_t ventil : {0, 1}) {
    SCOPED_TRACE(int{ventil});
    TTestBackend backend;
    neueAnlage().Parameter().Dreiwegeventil = ventil;
    speicher().Orte = katalog;
    TPunkt ende;
    anlage().initpaint(o, ende, true);
    int32_t breite = 0, hoehe = 0;
    anlage().getPosition(breite, hoehe);
    EXPECT_EQ(breite, 740);
    EXPECT_EQ(hoehe, 320);
    ASSERT_NE(anlage().getBild(), nullptr);
    const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
    const TPunkt s = speicher().Gezeichnet, k = kessel().Gezeichnet;
    PruefeA2Schemarohre(flaeche, o, katalog, {s, k, heizkreis().Gezeichnet, bereiter().WT().Gezeichnet}, ventil != 0, 740);
    EXPECT_EQ(k.Y + KatalogkesselRuecklauf, s.Y + katalog.Entladung.Oben.Y + SchemaRohrmitte) << "the boiler's inlet";
  }
}

// A middle entry just above the bottom outlet would put the heating's
// return line one row off the line from the heater to the bottom outlet,
// and the two would run on top of each other: the return runs at the
// entry's row then, and no two pipes share a row over more than a corner.
TEST_F(SAOrvatA2Test, TheHeatingReturnKeepsClearOfTheLineToTheBottomOutlet) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte katalog{};
  katalog.Kollektor = paar({0, 17}, {0, 171});
  katalog.Entladung = paar({130, 17}, {130, 171});
  katalog.mitMitteneintritt = true;
  katalog.Mitteneintritt = {130, 162};
  TTestBackend backend;
  neueAnlage();
  speicher().Orte = katalog;
  TPunkt ende;
  anlage().initpaint({10, 20}, ende, true);
  ASSERT_NE(anlage().getBild(), nullptr);
  const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
  std::vector<TTestFlaeche::TLinie> waagerecht;
  for (const auto& l : flaeche.Linien)
    if (l.Von.Y == l.Bis.Y && l.Von.X != l.Bis.X) waagerecht.push_back(l);
  for (size_t i = 0; i < waagerecht.size(); ++i)
    for (size_t j = i + 1; j < waagerecht.size(); ++j) {
      const auto &a = waagerecht[i], &b = waagerecht[j];
      if (a.Von.Y != b.Von.Y) continue;
      const int32_t ueberlappung = std::min(std::max(a.Von.X, a.Bis.X), std::max(b.Von.X, b.Bis.X)) -
                                   std::max(std::min(a.Von.X, a.Bis.X), std::min(b.Von.X, b.Bis.X));
      EXPECT_LE(ueberlappung, 4) << "row " << a.Von.Y << ": " << a.Von.X << ".." << a.Bis.X << " and " << b.Von.X
                                 << ".." << b.Bis.X;
    }
}

}  // namespace
