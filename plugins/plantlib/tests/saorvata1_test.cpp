// The catalogue buffer system A1 with stand-ins for its eight components:
// what a new system holds and how it binds its places, its saved block,
// its steps, its type ids and its energy balance.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>

#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/schnellauslegung.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/tests/saorvata1test.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

TEST_F(SAOrvatA1Test, ANewSystemHasTheDefaultsItsIdentityAndNinePlacesTheLastEmpty) {
  TSAOrvatA1& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAOrvatA1");
  EXPECT_EQ(int32_t{k.Klassenindex}, 6);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Typ.str(), "A6");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 48);
  const TKomponentenListe& p = a.getUnterkomponenten();
  ASSERT_EQ(p.size(), 9u);
  EXPECT_EQ(p[KatalogPlatzLeer].get(), nullptr);
  EXPECT_EQ(a.wwverbraucher, &verbraucher());
  EXPECT_EQ(a.heizwaerme, &heizwaerme());
  EXPECT_EQ(a.heizkreis, &heizkreis());
  EXPECT_EQ(a.kollfeld, &feld());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.wwbereiter, &bereiter());
  EXPECT_EQ(a.FWstation, nullptr);
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_EQ(a.getErgrecListe().size(), 6u);
  EXPECT_FALSE(a.hatStundenmodell());

  const TSAOrvatA1data& d = a.Parameter();
  EXPECT_EQ(double{d.Umgebungstemperatur}, 20.0);
  EXPECT_EQ((std::array<int, 7>{d.HTAnbindung, d.NTAnbindung, d.WWAnbindung, d.Heizzweig1, d.Heizzweig2, d.Merker16,
                                d.WWVorrang}),
            (std::array<int, 7>{1, 2, 1, 1, 1, 1, 0}));

  // The consumer models its cold water; the store and the heater are
  // offered what fits.
  EXPECT_EQ(int{verbraucher().Einstellung.mitKW}, 1);
  EXPECT_EQ(int{verbraucher().Einstellung.KeineZirkulation}, 0);
  EXPECT_EQ(speicher().Anzeigename, "WTO=0;WTU=0");
  EXPECT_EQ(bereiter().Anzeigename, "biv=0");
  EXPECT_EQ(speicher().Konfiguration.Detail.str(), "P");
}

TEST_F(SAOrvatA1Test, ASavedSystemLoadsByteEqualWithItsEmptyPlaceAndBindsAgain) {
  TSAOrvatA1& a = neueAnlage();
  a.Parameter().WWVorrang = 1;
  a.Parameter().Merker16 = 0;
  a.Parameter().NTAnbindung = 0;
  a.Parameter().Reserve41[3] = 7;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("a1.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAOrvatA1&>(*platz.get());
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 9u);
  EXPECT_EQ(plaetze[KatalogPlatzLeer].get(), nullptr);
  EXPECT_EQ(b.wwverbraucher, plaetze[KatalogPlatzVerbraucher].get());
  EXPECT_EQ(b.kollfeld, plaetze[KatalogPlatzKollektorfeld].get());
  EXPECT_EQ(b.pufferspeicher, plaetze[KatalogPlatzSpeicher].get());
  EXPECT_EQ(b.kessel, plaetze[KatalogPlatzKessel].get());
  EXPECT_EQ(b.wwbereiter, plaetze[KatalogPlatzWWBereiter].get());
  EXPECT_NE(b.wwbereiter, nullptr);
  EXPECT_EQ(static_cast<TAttrappeWWBereiter&>(*b.wwbereiter).Anzeigename, "biv=0");
}

// A building without heating load: the feature string's mark, the store's
// middle entry and the type id follow it; with a load they come back.
TEST_F(SAOrvatA1Test, WithoutAHeatingLoadTheSystemIsA61) {
  for (const bool heizung : {false, true}) {
    SCOPED_TRACE(heizung);
    neueAnlage();
    heizwaerme().Normlast = heizung ? 8000.0 : 0.0;
    TSAOrvatA1& a = eingerichtet();
    EXPECT_EQ(a.getKennungPtr()->Optionen.str(), heizung ? "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1"
                                                         : "WW=1;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
    EXPECT_EQ(int{speicher().Konfiguration.mitMitteneintritt}, heizung ? 1 : 0);
    Ladeinfo info;
    a.getladeinfoZeile(info);
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), heizung ? "A6" : "A6.1");
  }
  // A Corvell system keeps the id it had.
  TSAOrvatA1& a = neueAnlage();
  a.getKennungPtr()->Hersteller = "Corvell GmbH";
  a.getKennungPtr()->Typ = "COR A6";
  Ladeinfo info;
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "COR A6");
}

// The set-up hands on what each child needs: the heater's switch-on offset
// to the consumer, six of the consumer's values to the heater, the heater's
// power and the priority to the boiler, the area and the consumer's draw to
// the store.
TEST_F(SAOrvatA1Test, TheSetUpHandsTheDesignValuesOn) {
  neueAnlage().Parameter().WWVorrang = 1;
  const TSAOrvatA1& a = eingerichtet();
  EXPECT_EQ(verbraucher().Auslegung.Temperaturversatz, 2.5);
  EXPECT_EQ(verbraucher().Auslegung.Umgebungstemperatur, 20.0);
  const TWWBereitungStart& b = bereiter().Start;
  EXPECT_EQ((std::array<double, 7>{static_cast<double>(b.Zirkulation), b.Last1, b.Ungelesen, b.Last2, b.Tagesvolumen,
                                   b.TWarmSoll, b.TKalt}),
            (std::array<double, 7>{0, 0, 0.16, 50.0, 0.16, 52.0, 8.0}));
  const TKesselAuslegung& k = a.Kesselauslegung();
  EXPECT_EQ(k.Leistung2, 20000.0);
  EXPECT_EQ(k.Leistung3, 8000.0);
  EXPECT_EQ(int{k.Vorrang}, 1);
  EXPECT_EQ(int{k.Volumenstromregelung}, 1);
  EXPECT_EQ(speicher().Auslegung.Kollektorflaeche, 6.0);
  EXPECT_EQ(speicher().Auslegung.WWSolltemperatur, 50.0);
  EXPECT_EQ(speicher().Auslegung.Verbrauch, 0.16);
  EXPECT_EQ(a.Schrittsaetze().Bereiter.TWarmAus, 50.0);
  EXPECT_EQ(a.Schrittsaetze().Kessel.TVorlauf, 50.0);
}

// The consumer's five draw values reach the heater in its record's order:
// set temperature, draw, cold water, circulation flow and return.
TEST_F(SAOrvatA1Test, TheDrawValuesReachTheHeater) {
  TSAOrvatA1& a = eingerichteteAnlage();
  verbraucher().Antwort = TWWSchnittstelle{};
  TWWSchnittstelle& v = verbraucher().Antwort;
  v.Solltemperatur = 1.0;
  v.Kaltwassertemperatur = 2.0;
  v.Zirkulationsstrom = 3.0;
  v.ZirkRuecklauftemperatur = 4.0;
  v.Zapfstrom = 5.0;
  bereiter().Antwort.TWarmAus = 47.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  a.rechne(zeitpunkt(606, 6), nullptr);
  const TWWBereitungSchritt& b = bereiter().Eingaben.back();
  EXPECT_EQ((std::array<double, 5>{b.TWarmSoll, b.MZapf, b.TKalt, b.MZirk, b.TZirkRueck}),
            (std::array<double, 5>{1.0, 5.0, 2.0, 3.0, 4.0}));
  EXPECT_EQ(b.TUmgebung, 20.0);
  EXPECT_EQ(verbraucher().Eingaben.front().Vorlauftemperatur, 50.0);
  EXPECT_EQ(verbraucher().Eingaben.back().Vorlauftemperatur, 47.0);
  EXPECT_EQ(b.TPufferAus, 1.0);  // the store's top after its first step
}

// Hot-water priority: while the store asks for the boiler and the heater
// charges, both circuits are offered 0 °C and the store takes no heating
// return; the heater's demand raises the store's set temperature above the
// circuits' (45 °C), without it the circuits' stands.
TEST_F(SAOrvatA1Test, HotWaterPriorityStopsTheHeating) {
  struct Fall {
    uint8_t vorrang, anforderung;
    double primaer;
    bool gesperrt;
    uint8_t ladung = 1;
  };
  const Fall faelle[] = {
      {1, 1, 0.1, true}, {0, 1, 0.1, false}, {1, 0, 0.1, false}, {1, 1, 0.0, false}, {0, 1, 0.1, false, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.vorrang} << int{f.anforderung} << f.primaer << int{f.ladung});
    TSAOrvatA1& a = eingerichteteAnlage();
    a.Parameter().WWVorrang = f.vorrang;
    speicher().Antwort.NHAnforderung = f.anforderung;
    speicher().Antwort.TEntAustritt = 47.0;  // 48 °C after the first step
    bereiter().Antwort.MPrimaer = f.primaer;
    bereiter().Antwort.TPrimaerRueck = 25.0;
    bereiter().Antwort.LadungEin = f.ladung;
    bereiter().Antwort.SollTempUebernahme = 66.0;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.VorlaufSollNT = 45.0;
    a.rechne(zeitpunkt(600, 6), nullptr);
    a.rechne(zeitpunkt(606, 6), nullptr);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben.back();
    const OrvatSpeicherdaten& s = speicher().Eingaben.back();
    EXPECT_EQ(h.QuelleHT, f.gesperrt ? 0.0 : 48.0);
    EXPECT_EQ(h.QuelleNT, f.gesperrt ? 0.0 : 48.0);
    EXPECT_DOUBLE_EQ(s.mEntMitte, f.gesperrt ? 0.0 : 0.2);
    EXPECT_EQ(s.mEntUnten, f.primaer);
    EXPECT_EQ(s.TEntUnten, f.primaer > 0.0 ? 25.0 : 0.0);
    EXPECT_DOUBLE_EQ(s.mEntAustritt, s.mEntMitte + f.primaer);
    EXPECT_EQ(s.TNHSollVariabel, f.ladung != 0 ? 66.0 : 45.0);
  }
}

// "E-Solar" of a step is the field's heat less what the store lost; the
// boiler's heat is the auxiliary heat.
TEST_F(SAOrvatA1Test, TheSolarHeatIsTheFieldsLessTheStoresLoss) {
  TSAOrvatA1& a = eingerichteteAnlage();
  feld().Leistung = 2000.0;
  kessel().Waerme = 500.0;
  speicher().Antwort.Verlust = 150.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_DOUBLE_EQ(wert(PufferErgSolar), 1850.0);
  EXPECT_DOUBLE_EQ(wert(PufferErgZusatz), 500.0);
  EXPECT_DOUBLE_EQ(wert2(PufferErgDeckung), 2350.0);
}

// A repeated minute starts from the same records: every record the step
// changes is step state.
TEST_F(SAOrvatA1Test, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAOrvatA1& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  speicher().Antwort.NHAnforderung = 1;
  speicher().Antwort.TNHVorlaufSoll = 63.0;
  bereiter().Antwort.MPrimaer = 0.1;
  feld().Leistung = 2000.0;
  heizwaerme().Bedarf = 3000.0;
  heizkreis().Antwort.MassenstromNT = 0.2;
  TSimZeit zeit = zeitpunkt(600, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const auto letzte = [&] {
    return std::array<std::vector<uint8_t>, 5>{bytes(&speicher().Eingaben.back(), sizeof(OrvatSpeicherdaten)),
                                               bytes(&kessel().Eingaben.back(), sizeof(TKesselSchritt)),
                                               bytes(&heizkreis().Eingaben.back(), sizeof(Heizkreisschnittstelle)),
                                               bytes(&bereiter().Eingaben.back(), sizeof(TWWBereitungSchritt)),
                                               bytes(&verbraucher().Eingaben.back(), sizeof(TWWSchnittstelle))};
  };
  const auto erster = letzte();
  speicher().Eingaben.pop_back();  // the stand-in counts its steps
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  EXPECT_EQ(letzte(), erster);
}

TEST_F(SAOrvatA1Test, ARunWithAnEmptyPlaceIsRefusedTheNinthExcepted) {
  {
    neueAnlage();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
  }
  TSAOrvatA1Fabrik::Fehlend = {"TWWbereiter"};
  neueAnlage();
  meldungen.Meldungen.clear();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("WWbereiter"), std::string::npos);
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeitpunkt(600, 6), nullptr);  // nothing to step, nothing fails
}

// Quick design: mode 1 offers no catalogue heights and the boiler; mode 2
// with the catalogue flag asks the store for this system's heights; mode 3
// sizes the buffer alone.
TEST_F(SAOrvatA1Test, TheQuickDesign) {
  TSAOrvatA1& a = neueAnlage();
  auto d = std::make_unique<TQUEL_assiData>();
  a.TSSchnellauslegung(1, d.get());
  EXPECT_EQ(double{d->Auslegungswert}, 0.2);
  EXPECT_EQ((std::array<int, 4>{d->MitHeizung, d->MitWarmwasser, d->MitSchwimmbad, d->KesselVorhanden}),
            (std::array<int, 4>{0, 1, 0, 1}));
  EXPECT_EQ(d->Merkmale.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");

  for (const uint8_t katalog : {0, 1}) {
    auto e = std::make_unique<TQUEL_assiData>();
    e->Variantenname = "Neu";
    e->SpeicherBehalten = 1;
    e->KesselBehalten = 1;
    e->MitHeizung = katalog;
    speicher().Vorgaben.clear();
    a.TSSchnellauslegung(2, e.get());
    EXPECT_EQ(a.getKennungPtr()->Name.str(), "Neu");
    ASSERT_EQ(speicher().Vorgaben.size(), katalog);
    if (katalog == 0) continue;
    EXPECT_EQ(speicher().Vorgaben[0].Klassenname.str(), "TSAOrvatA1");
    EXPECT_EQ(double{speicher().Vorgaben[0].Wert}, 10.0);
  }

  auto e = std::make_unique<TQUEL_assiData>();
  for (int tag = 0; tag < AuslegungTage; ++tag) {
    e->Einstrahlung[tag] = 4.0;
    e->Absorbiert[tag] = 2.5;
    e->Heizbedarf[tag] = tag < 120 || tag > 280 ? 40.0 : 0.0;
    e->WWBedarf[tag] = 8.0;
  }
  e->WWBedarfTag = 200.0;
  e->Heizlast = 8000.0;
  auto basis = std::make_unique<TQUEL_assiData>(*e);
  Schnellauslegung(*basis);
  a.TSSchnellauslegung(3, e.get());
  int erreichbar = 0;
  for (int i = 0; i < AuslegungStufen; ++i) {
    SCOPED_TRACE(i);
    const TSAOrvatA1Groessen g =
        SAOrvatA1Auslegung(basis->Erreichbar[i] != 0, basis->Speicher1[i], basis->Speicher2[i], 200.0, 8000.0);
    erreichbar += basis->Erreichbar[i];
    EXPECT_EQ(double{e->Speicher1[i]}, 0.0);
    EXPECT_DOUBLE_EQ(double{e->Speicher2[i]}, g.Zweite);
  }
  EXPECT_GT(erreichbar, 0);
}

// The energy balance from the children's annual values and the schema's
// rules: the circulation's arrow 32 shows only with a loss, without it the
// hot water's arrow 30 is centred; "A6.1" hides the heating's pictures 6
// and 8 and its arrows 22 to 24.
TEST_F(SAOrvatA1Test, TheEnergyBalanceAndItsSchema) {
  struct Fall {
    const char* typ;
    double zirkulation;
    const char *sichtbar32, *mitte30, *heizung;
  };
  const Fall faelle[] = {
      {"A6", 30.0, "1", "left", "1"}, {"A6", 0.0, "0", "center", "1"}, {"A6.1", 30.0, "1", "left", "0"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.typ << " " << f.zirkulation);
    TSAOrvatA1& a = neueAnlage();
    a.getKennungPtr()->Typ = f.typ;
    const auto jahr = [](TAttrappe& k, const std::string& name, double wert) { k.E(name).Jahr = wert; };
    jahr(feld(), "E-KK", 3000.0);
    jahr(speicher(), KomponentenBezeichnung("WV-SP", "P", 0), 400.0);
    jahr(kessel(), "E-Kess", 9000.0);
    jahr(kessel(), "PE-WaErmeerzeuger", 10000.0);
    jahr(heizkreis(), "E-HK HT", 5000.0);
    jahr(heizkreis(), "E-HK NT", 3000.0);
    jahr(verbraucher(), "E-TWW", 2400.0);
    jahr(verbraucher(), "E-Zirk", f.zirkulation);
    jahr(bereiter().Tank(), "WV-SP", 200.0);
    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    EXPECT_EQ((std::array<double, 9>{w[6], w[7], w[10], w[21], w[22], w[23], w[28], w[29], w[30]}),
              (std::array<double, 9>{3000.0, 400.0, 9000.0, 5000.0, 3000.0, 8000.0, 3600.0, 2400.0, 200.0}));
    EXPECT_EQ(w[31], f.zirkulation);

    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(
        "<s><head maxarrowwidth='10' maxenergy='0'/><objects>"
        "<arrow id='32' visible='1'/><arrow id='30' align='left' visible='1'/><arrow id='9' visible='1'/>"
        "<arrow id='22' align='left' visible='1'/><arrow id='23' align='right' visible='1'/>"
        "<arrow id='24' visible='1'/><graphic id='6' visible='1'/><graphic id='8' visible='1'/></objects></s>"));
    pugi::xml_node wurzel = d.document_element();
    a.FillEnergieSchema(wurzel, TMainInfo{});
    const auto element = [&](const char* art, const char* id) {
      return wurzel.child("objects").find_child_by_attribute(art, "id", id);
    };
    EXPECT_STREQ(element("arrow", "32").attribute("visible").value(), f.sichtbar32);
    EXPECT_STREQ(element("arrow", "30").attribute("align").value(), f.mitte30);
    EXPECT_STREQ(element("arrow", "9").attribute("visible").value(), "1");
    for (const char* id : {"22", "23", "24"})
      EXPECT_STREQ(element("arrow", id).attribute("visible").value(), f.heizung) << id;
    for (const char* id : {"6", "8"})
      EXPECT_STREQ(element("graphic", id).attribute("visible").value(), f.heizung) << id;
  }
}

// A block stored before format 1002: the parameter record, then old system
// data. The parameters are read, the rest is passed over, and the system
// block keeps its defaults.
TEST_F(SAOrvatA1Test, ReadsAPre1002BlockWithoutTakingItsOldSystemData) {
  neueAnlage();
  TKomponentenKennung kennung = *anlage().getKennungPtr();
  kennung.Version = 1001;
  kennung.Systemblockgroesse = 0;
  kennung.AnzahlErgrecs = 0;
  kennung.AnzahlUnterkomponenten = 0;
  constexpr size_t Altdaten = 1320 + 100;
  kennung.Parametergroesse = static_cast<int32_t>(sizeof(TSAOrvatA1data) + Altdaten);
  TSAOrvatA1data alt{};
  SetzePufferblockVorgaben(alt);
  alt.Umgebungstemperatur = 17.5;
  alt.WWVorrang = 1;
  alt.Merker16 = 0;
  const std::vector<uint8_t> muell(Altdaten, 0xAB);
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung);
  puffer.Schreibe(alt);
  puffer.Schreibe(muell.data(), muell.size());
  const size_t ende = puffer.Position();
  puffer.ZurueckAuf(0);

  TSAOrvatA1 geladen;
  ++Pfade().Urkompindex;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(puffer.Position(), ende);
  EXPECT_EQ(bytes(&geladen.Parameter(), sizeof alt), bytes(&alt, sizeof alt));
  EXPECT_EQ(geladen.Systemdatenblock().Referenznutzungsgrad, 0.78);
  EXPECT_EQ(geladen.Systemdatenblock().Referenzflag, 0);
  geladen.done();
}

// The report names the catalogue the system comes from.
TEST_F(SAOrvatA1Test, TheReportsOneLinerNamesTheCatalogue) {
  TSAOrvatA1& a = neueAnlage();
  pugi::xml_document d;
  pugi::xml_node bericht = d.append_child("bericht");
  a.SchreibeBericht(bericht);
  std::ostringstream text;
  d.save(text);
  EXPECT_NE(text.str().find("Standardanlage A1 aus dem Systemkatalog Orvat."), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("A6"), std::string::npos);
}

// A heater's tank with its cold-water stub at the bottom gets its cold
// water from an arrow below its right part: the pipe starts at the stub's
// end and ends at the arrow's tip, 5 pixels below the tank. A tank whose
// cold water enters through an arrow of its own, or none, gets no pipe.
TEST(Kaltwasserzulauf, TheTanksBottomStubTakesItsColdWaterFromAnArrowBelowIt) {
  TTestBackend backend;
  std::unique_ptr<TBild> bild = NeuesBild(400, 300);
  const TTestFlaeche& f = static_cast<TTestBild&>(*bild).Flaeche;
  const TSchemarohre rohr{bild.get(), {10, 20}};
  TAttrappeOrvat tank;
  // Drawn at (110, 40), its picture's size 130 x 190.
  tank.getKennungPtr()->ZeichenX = 110;
  tank.getKennungPtr()->ZeichenY = 40;
  tank.setPosition(130, 190);
  ASSERT_EQ(Bildgroesse(&tank).X, 130);
  ASSERT_EQ(Bildgroesse(&tank).Y, 190);
  tank.Orte.Trinkwasser = {true, {126, 0}, {130, 150}};  // the arrow at the right
  ZeichneKaltwasserzulauf(rohr, &tank);
  EXPECT_TRUE(f.Linien.empty());
  ZeichneKaltwasserzulauf(rohr, nullptr);
  EXPECT_TRUE(f.Linien.empty());
  tank.Orte.Trinkwasser = {true, {126, 0}, {63, 190}};  // the stub at the bottom, its pipe's left edge
  ZeichneKaltwasserzulauf(rohr, &tank);
  const TPunkt stutzen{110 + 63 + 2, 40 + 190}, pfeil{110 + 130 - 16, 40 + 190 + 5};
  EXPECT_TRUE(f.EndetBei({stutzen.X - 10, stutzen.Y - 20})) << "at the stub";
  EXPECT_TRUE(f.EndetBei({pfeil.X - 10, pfeil.Y - 20})) << "at the arrow";
}

// Every pipe of the scheme ends where a component's connection is: the
// store's (as the catalogue tank answers them), the boiler's, the heating
// branches', the heater's exchanger's primary side, the consumer's over
// the tank and the field's.
TEST_F(SAOrvatA1Test, TheSchemesPipesMeetTheComponentsConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte katalog{};  // as the catalogue tank draws this system's connections
  katalog.Kollektor = paar({0, 145}, {0, 171});
  katalog.Entladung = paar({130, 17}, {130, 171});
  katalog.Nachheizung = paar({130, 59}, {130, 83});
  katalog.mitMitteneintritt = true;
  katalog.Mitteneintritt = {130, 120};
  OrvatAnschlussorte ohneMitte = katalog;
  ohneMitte.mitMitteneintritt = false;
  const TPunkt o{10, 20};
  for (const OrvatAnschlussorte& orte : {katalog, ohneMitte}) {
    SCOPED_TRACE(orte.mitMitteneintritt ? "mit Mitteneintritt" : "ohne");
    TTestBackend backend;
    neueAnlage();
    speicher().Orte = orte;
    TPunkt ende;
    anlage().initpaint(o, ende, true);
    int32_t breite = 0, hoehe = 0;
    anlage().getPosition(breite, hoehe);
    EXPECT_EQ(breite, 740);
    EXPECT_EQ(hoehe, 320);
    ASSERT_NE(anlage().getBild(), nullptr);
    const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
    const auto rohrende = [&](TPunkt p, const char* was) {
      EXPECT_TRUE(flaeche.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
    };
    const TPunkt s = speicher().Gezeichnet;
    const auto amSpeicher = [&](TPunkt q) { return TPunkt{s.X + q.X, s.Y + q.Y + SchemaRohrmitte}; };
    for (const Speicheranschlusspaar* p : {&orte.Kollektor, &orte.Entladung, &orte.Nachheizung}) {
      rohrende(amSpeicher(p->Oben), "the store's upper connection");
      rohrende(amSpeicher(p->Unten), "the store's lower connection");
    }
    if (orte.mitMitteneintritt) rohrende(amSpeicher(orte.Mitteneintritt), "the store's middle entry");
    const TPunkt k = kessel().Gezeichnet, h = heizkreis().Gezeichnet, w = bereiter().WT().Gezeichnet;
    rohrende({k.X, amSpeicher(orte.Nachheizung.Oben).Y}, "the boiler's flow");
    rohrende({k.X, k.Y + KatalogkesselRuecklauf}, "the boiler's return");
    for (int32_t x : {10, 21, 33, 44}) rohrende({h.X + x, h.Y + SchemaHeizkreisHoehe}, "a heating branch");
    rohrende({w.X, w.Y + ExternerWTRohrObenY}, "the heater's primary supply");
    rohrende({w.X, w.Y + ExternerWTRohrUntenY}, "the heater's primary return");
    EXPECT_TRUE(flaeche.AlleLinienIn(740, 320));
    // The heater's picture and its tank stand within the scheme, the
    // consumer on the heater's picture.
    const TPunkt t = bereiter().Tank().Gezeichnet, b = bereiter().Gezeichnet, v = verbraucher().Gezeichnet;
    EXPECT_LE(t.X + 130, o.X + 740);
    EXPECT_LE(t.Y + 190, o.Y + 320);
    EXPECT_GE(v.Y, o.Y);
    EXPECT_EQ(v.Y + 70, b.Y);
    EXPECT_GE(b.X, h.X + 44) << "the heater's picture covers no heating branch";
  }
}

}  // namespace
