// The buffer-store system with fresh-water station with stand-ins for its
// seven components: what a new system holds and how it binds its catalogue
// store, its type ids, who gets what in its steps and its energy balance.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferfwwstationow.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/katalogattrappen.h"
#include "plugins/plantlib/tests/pufferanlagentest.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// The station with its consumer in its first place: 30 kW design load;
// each step it draws what the test sets at 25 °C return and asks 55 °C.
class TAttrappeFWS : public TAttrappe {
 public:
  TAttrappeFWS() : TAttrappe("trinkwasserstation", "TWWstation", {}) {}
  TWWStationAuslegung Auslegung{};
  double Zapfstrom = 0.0;  // [kg/s]
  std::vector<TWWStationSchritt> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    auto* verbraucher = new TAttrappeVerbraucher;
    ++Pfade().Urkompindex;
    verbraucher->init(true, "Verbraucher", nullptr, this, 0, 0);
    haenge(verbraucher);
  }
  TAttrappeVerbraucher& Verbraucher() { return static_cast<TAttrappeVerbraucher&>(*m_unterkomponenten.front()); }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<TWWStationAuslegung*>(daten);
    Auslegung = a;
    a.Auslegungsleistung = 30000.0;
    a.Solltemperatur = 50.0;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWStationSchritt*>(schritt);
    Eingaben.push_back(s);
    s.Primaerstrom = Zapfstrom;
    s.Ruecklauftemperatur = Zapfstrom > 0.0 ? 25.0 : 0.0;
    s.Mindestvorlauf = 55.0;
  }
};

struct TFWSFabrik {
  static inline std::set<std::string> Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAPufferFWWStation")
      k = new TSAPufferFWWStation;
    else if (klasse == "TSAPufferFWWStationOW")
      k = new TSAPufferFWWStationOW;
    else if (klasse == "Tpufferspeicherorvat")
      k = new TAttrappeOrvat;
    else if (klasse == "TWWstation")
      k = new TAttrappeFWS;
    else if (klasse == "TKollektorfelder1")
      k = new TAttrappeFeldMitEingaben;
    else
      return TPufferFabrik::Erzeuge(gruppe, klasse);  // the solar circuit and the rest
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAPufferFWWStationTest : public TPufferanlagenTest<TSAPufferFWWStation, TFWSFabrik> {
 protected:
  TSAPufferFWWStation& neueAnlage(const char* klasse = "TSAPufferFWWStation") {
    return erzeugePufferanlage(klasse, "Puffer FWS", FWSPlatzKessel);
  }
  TAttrappeOrvat& speicher() { return platz<TAttrappeOrvat>(FWSPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(FWSPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(FWSPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(FWSPlatzHeizwaerme); }
  TAttrappeFWS& station() { return platz<TAttrappeFWS>(FWSPlatzStation); }
  TAttrappeFeldMitEingaben& feld() { return platz<TAttrappeFeldMitEingaben>(FWSPlatzKollektorfeld); }

  TSAPufferFWWStation& eingerichteteAnlage(const char* klasse = "TSAPufferFWWStation") {
    neueAnlage(klasse);
    return eingerichtet();
  }
};

TEST_F(SAPufferFWWStationTest, ANewSystemHasTheDefaultsItsIdentityAndSevenBoundPlaces) {
  TSAPufferFWWStation& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAPufferFWWStation");
  EXPECT_EQ(int32_t{k.Klassenindex}, 21);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Typ.str(), "A12");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 48);
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  EXPECT_EQ(a.heizwaerme, &heizwaerme());
  EXPECT_EQ(a.heizkreis, &heizkreis());
  EXPECT_EQ(a.kollfeld, &feld());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.FWstation, &station());
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_EQ(a.Platzregeln().size(), 7u);
  EXPECT_EQ(a.getErgrecListe().size(), 6u);
  EXPECT_FALSE(a.hatStundenmodell());

  const TSAPufferFWWStationdata& p = a.Parameter();
  EXPECT_EQ(double{p.Umgebungstemperatur}, 20.0);
  EXPECT_EQ((std::array<int, 7>{p.HTAnbindung, p.NTAnbindung, p.WWAnbindung, p.Heizzweig1, p.Heizzweig2, p.Merker16,
                                p.WWVorrang}),
            (std::array<int, 7>{1, 2, 1, 1, 1, 1, 0}));
  for (uint8_t b : p.Basisoptionen) EXPECT_EQ(b, 0);
  EXPECT_EQ(speicher().Anzeigename, "WTO=0;WTU=0");
}

// The catalogue store's record as bytes: collector loop below, through-flow
// and upper reheating, two outlet corrections, sized from the collector
// area, the heating return in the middle only with heating, detail "P".
TEST_F(SAPufferFWWStationTest, TheStoresConfigurationAsBytes) {
  for (bool heizung : {true, false}) {
    SCOPED_TRACE(heizung);
    const OrvatKonfiguration k = FWWStationSpeicherkonfiguration(heizung);
    const auto* b = reinterpret_cast<const uint8_t*>(&k);
    std::set<size_t> gesetzt = {5, 6, 11, 18, 19, 26};
    if (heizung) gesetzt.insert(28);
    for (size_t i = 0; i < 29; ++i) EXPECT_EQ(b[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
    EXPECT_EQ(b[29], 1);
    EXPECT_EQ(b[30], 'P');
    for (size_t i = 31; i < sizeof k; ++i) EXPECT_EQ(b[i], 0) << "byte " << i;
  }
  // Before a run the system binds the store without heating; the run's
  // binding knows the heating load.
  neueAnlage();
  EXPECT_EQ(speicher().Konfiguration.mitMitteneintritt, 0);
  TSAPufferFWWStation& a = eingerichteteAnlage();
  EXPECT_EQ(speicher().Konfiguration.mitMitteneintritt, 1);
  EXPECT_EQ(bytes(&a.Speicherkonfiguration(), sizeof(OrvatKonfiguration)),
            bytes(&speicher().Konfiguration, sizeof(OrvatKonfiguration)));
  EXPECT_EQ(speicher().Auslegung.Kollektorflaeche, 6.0);
  EXPECT_EQ(speicher().Auslegung.Verbrauch, 0.0);
  // The station's hot-water set temperature, which the store's reheating
  // adopts and its dialog shows.
  EXPECT_EQ(speicher().Auslegung.WWSolltemperatur, 50.0);
  // The boiler sizes itself from the station's and the building's loads.
  const TKesselAuslegung& k = a.Kesselauslegung();
  EXPECT_EQ(k.Leistung2, 30000.0);
  EXPECT_EQ(k.Leistung3, 8000.0);
  EXPECT_EQ(k.Volumenstromregelung, 1);
  EXPECT_EQ(station().Auslegung.Umgebungstemperatur, 20.0);
  // Only the low-temperature branch of the stand-in takes part.
  EXPECT_EQ(a.Parameter().Heizzweig1, 0);
  EXPECT_EQ(a.Parameter().Heizzweig2, 1);
  EXPECT_EQ(feld().Konfig.WTOption, WTOptionMit);
  // So does it on a solar circuit.
  eingerichteteAnlage("TSAPufferFWWStationOW");
  EXPECT_EQ(speicher().Auslegung.Kollektorflaeche, 6.0);
  EXPECT_EQ(speicher().Auslegung.WWSolltemperatur, 50.0);
  EXPECT_EQ(speicher().Auslegung.Verbrauch, 0.0);
}

TEST_F(SAPufferFWWStationTest, TheFirmFiltersTheStoreAndNamesTheType) {
  struct Fall {
    const char* hersteller;
    const char* name;
    const char* typ;
    const char* filter;
  };
  const Fall faelle[] = {
      {"Standard", "Puffer", "A12", "WTO=0;WTU=0"},
      {"Marbeck International KG", "Puffer", "Marbeck A12", "FA=Marbeck;WTO=0;WTU=0"},
      {"MARBECK international kg", "Puffer HD 800", "Marbeck A12.1", "FA=Marbeck;WTO=0;WTU=0"},
      {"Corvell Italy", "Puffer HD", "COR -Ita- A12", "WTO=0;WTU=0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hersteller);
    TSAPufferFWWStation& a = neueAnlage();
    a.getKennungPtr()->Hersteller = f.hersteller;
    a.getKennungPtr()->Name = f.name;
    a.setzekomponenten();
    EXPECT_EQ(speicher().Anzeigename, f.filter);
    Ladeinfo info{};
    a.getladeinfoZeile(info);
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.typ);
  }
}

// The variant on a solar circuit keeps a partner's id: Corvell's always,
// Brisset Loval's and Ventrix's when there is one.
TEST(SAPufferFWWStationOW, KeepsThePartnersTypeId) {
  struct Fall {
    const char *hersteller, *name, *bisher, *typ;
  };
  const Fall faelle[] = {
      {"Standard", "Puffer", "XY", "A12"},
      {"Marbeck International KG", "Puffer HD", "XY", "Marbeck A12.1"},
      {"Marbeck International KG", "Puffer", "", "Marbeck A12"},
      {"Corvell GmbH", "Puffer", "COR A12", "COR A12"},
      {"CORVELL ITALY", "Puffer", "COR -Ita- A12.2", "COR -Ita- A12.2"},
      {"Corvell GmbH", "Puffer", "", ""},
      {"Ventrix", "Puffer", "VTX A12", "VTX A12"},
      {"Ventrix", "Puffer", "", "A12"},
      {"Brisset Loval", "Puffer", "BL A12", "BL A12"},
      {"Brisset Loval", "Puffer", "", "A12"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(TSAPufferFWWStationOW::Typkennung(f.hersteller, f.name, f.bisher), f.typ)
        << f.hersteller << " / " << f.bisher;
}

TEST_F(SAPufferFWWStationTest, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAPufferFWWStation& a = neueAnlage();
  a.Parameter().WWVorrang = 1;
  a.Parameter().HTAnbindung = 2;
  a.Parameter().Reserve41[3] = 7;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("fws.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAPufferFWWStation&>(*platz.get());
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  EXPECT_EQ(b.kollfeld, plaetze[FWSPlatzKollektorfeld].get());
  EXPECT_EQ(b.pufferspeicher, plaetze[FWSPlatzSpeicher].get());
  EXPECT_EQ(b.FWstation, plaetze[FWSPlatzStation].get());
  TLaufsatz lauf{};
  b.getparams(&lauf);
  TLaufsatz gespeichert{};
  a.getparams(&gespeichert);
  EXPECT_EQ(lauf.ErgebnisseGueltig, gespeichert.ErgebnisseGueltig) << "a file of this format keeps its run record";
}

// A system stored up to format 1012 ran on other results: loading clears
// the first byte of its run record (results valid) and keeps the rest;
// from 1013 on, and on a solar circuit in any format, the record loads as
// stored. The block loads byte-equal and the places are bound again.
TEST_F(SAPufferFWWStationTest, AFileUpToFormat1012ClearsTheRunRecordsFirstByte) {
  struct Fall {
    const char* klasse;
    int32_t version;
    bool geloescht;
  };
  const Fall faelle[] = {{"TSAPufferFWWStation", 1012, true},
                         {"TSAPufferFWWStation", 1013, false},
                         {"TSAPufferFWWStationOW", 1012, false}};
  TLaufsatz lauf{};
  lauf.ErgebnisseGueltig = 1;
  lauf.Laufdatum = 4000;
  lauf.Laufjahr = 2025;
  lauf.Startminute = 60;
  lauf.Endminute = 525594;
  lauf.Weitere[0] = 9;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.klasse << " " << f.version);
    TSAPufferFWWStation& a = neueAnlage(f.klasse);
    a.Parameter().WWVorrang = 1;
    a.Parameter().Reserve41[3] = 7;
    a.setparams(&lauf);
    const std::vector<uint8_t> block = bytes(&a.Parameter(), sizeof a.Parameter());
    TKomponentenpuffer neu;
    a.speichern(neu);
    // As the older program wrote it: its result records (shorter in those
    // formats) left out.
    TKomponentenKennung kennung = *a.getKennungPtr();
    kennung.Version = f.version;
    kennung.AnzahlErgrecs = 0;
    const size_t bloecke = sizeof(TSAPufferFWWStationdata) + static_cast<size_t>(int32_t{kennung.Systemblockgroesse});
    const size_t ergebnisse = a.getErgrecListe().size() * sizeof(Ergrec);
    const uint8_t* daten = neu.Daten() + sizeof kennung;
    TKomponentenpuffer alt;
    alt.Schreibe(kennung);
    alt.Schreibe(daten, bloecke);
    alt.Schreibe(daten + bloecke + ergebnisse, neu.Anzahl() - sizeof kennung - bloecke - ergebnisse);
    alt.ZurueckAuf(0);

    TKomponentenPlatz geladen(ErzeugeKomponente("Solaranlagen", f.klasse));
    geladen->laden(true, nullptr, alt, nullptr);
    EXPECT_EQ(alt.Position(), alt.Anzahl());
    auto& b = static_cast<TSAPufferFWWStation&>(*geladen);
    TLaufsatz erwartet = lauf;
    if (f.geloescht) erwartet.ErgebnisseGueltig = 0;
    TLaufsatz gelesen{};
    b.getparams(&gelesen);
    EXPECT_EQ(bytes(&gelesen, sizeof gelesen), bytes(&erwartet, sizeof erwartet));
    EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), block);
    const TKomponentenListe& plaetze = b.getUnterkomponenten();
    ASSERT_EQ(plaetze.size(), 7u);
    EXPECT_NE(b.kollfeld, nullptr);
    EXPECT_EQ(b.kollfeld, plaetze[FWSPlatzKollektorfeld].get());
    EXPECT_NE(b.pufferspeicher, nullptr);
    EXPECT_EQ(b.pufferspeicher, plaetze[FWSPlatzSpeicher].get());
    EXPECT_EQ(b.kessel, plaetze[FWSPlatzKessel].get());
    EXPECT_EQ(b.FWstation, plaetze[FWSPlatzStation].get());
  }
}

TEST_F(SAPufferFWWStationTest, ARunWithAnEmptyPlaceIsRefused) {
  TFWSFabrik::Fehlend = {"Tpufferspeicherorvat"};
  neueAnlage();
  EXPECT_EQ(anlage().pufferspeicher, nullptr);
  meldungen.Meldungen.clear();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Pufferspeicher"), std::string::npos);
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeitpunkt(600, 6), nullptr);  // nothing to step, nothing fails
}

// The heating's supply: the store's top, or nothing while hot water has
// priority, the store asks for the boiler and the station draws.
TEST_F(SAPufferFWWStationTest, HotWaterPriorityStopsTheHeating) {
  struct Fall {
    uint8_t vorrang, anforderung;
    double zapfung;
    bool gesperrt;
  };
  const Fall faelle[] = {{1, 1, 0.1, true}, {0, 1, 0.1, false}, {1, 0, 0.1, false}, {1, 1, 0.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.vorrang} << int{f.anforderung} << f.zapfung);
    TSAPufferFWWStation& a = eingerichteteAnlage();
    a.Parameter().WWVorrang = f.vorrang;
    speicher().Antwort.NHAnforderung = f.anforderung;
    speicher().Antwort.TEntAustritt = 47.0;  // 48 °C after the first step
    station().Zapfstrom = f.zapfung;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.MassenstromHT = 0.1;
    heizkreis().Antwort.RuecklaufHT = 36.0;
    a.rechne(zeitpunkt(600, 6), nullptr);  // the store reports
    a.rechne(zeitpunkt(606, 6), nullptr);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben.back();
    const OrvatSpeicherdaten& s = speicher().Eingaben.back();
    EXPECT_EQ(h.QuelleHT, f.gesperrt ? 0.0 : 48.0);
    EXPECT_EQ(h.QuelleNT, f.gesperrt ? 0.0 : 48.0);
    EXPECT_EQ(station().Eingaben.back().Vorlauftemperatur, 48.0);
    EXPECT_DOUBLE_EQ(s.mEntMitte, f.gesperrt ? 0.0 : 0.3);
    EXPECT_NEAR(s.TEntMitte, f.gesperrt ? 0.0 : 32.0, 1e-12);
    EXPECT_EQ(s.mEntUnten, f.zapfung);
    EXPECT_EQ(s.TEntUnten, f.zapfung > 0.0 ? 25.0 : 0.0);
    EXPECT_DOUBLE_EQ(s.mEntAustritt, s.mEntMitte + f.zapfung);
  }
}

// The store's set temperature is the larger branch requirement, raised to
// the station's only while it draws more than 1e-11 kg/s; the boiler gets
// the store's demand and its set outlet, or -1000 °C without demand.
TEST_F(SAPufferFWWStationTest, TheStoreAsksAndTheBoilerFollows) {
  struct Fall {
    double zapfung;
    uint8_t anforderung;
    double soll, kessel;
  };
  const Fall faelle[] = {
      {0.0, 0, 45.0, -1000.0}, {1e-11, 1, 45.0, 62.0}, {2e-11, 1, 55.0, 62.0}, {0.1, 0, 55.0, -1000.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zapfung << " " << int{f.anforderung});
    TSAPufferFWWStation& a = eingerichteteAnlage();
    station().Zapfstrom = f.zapfung;
    heizkreis().Antwort.VorlaufSollHT = 45.0;
    heizkreis().Antwort.VorlaufSollNT = 35.0;
    speicher().Antwort.NHAnforderung = f.anforderung;
    speicher().Antwort.TNHVorlaufSoll = 62.0;
    speicher().Antwort.TNHAustritt = 41.0;
    heizwaerme().Bedarf = 2000.0;
    a.rechne(zeitpunkt(600, 6), nullptr);
    EXPECT_EQ(speicher().Eingaben.back().TNHSollVariabel, f.soll);
    const TKesselSchritt& k = kessel().Eingaben.back();
    EXPECT_EQ(k.Solltemperatur, f.kessel);
    EXPECT_EQ(k.Anforderung, f.anforderung);
    EXPECT_EQ(k.TRuecklauf, 41.0);
    EXPECT_EQ(k.Heiztag, 1);
  }
}

// The field on the store's collector sensor and return, released unless
// the store's collector connection is too hot; its heat is the solar heat.
TEST_F(SAPufferFWWStationTest, TheFieldChargesTheStore) {
  TSAPufferFWWStation& a = eingerichteteAnlage();
  speicher().Antwort.TKollEinAus = 33.0;
  speicher().Antwort.TKollRuecklauf = 28.0;
  feld().Leistung = 4180.0;
  feld().Einstrahlung = 10000.0;
  kessel().Waerme = 2000.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  speicher().Antwort.KollUebertemperatur = 1;
  a.rechne(zeitpunkt(606, 6), nullptr);
  const TKollektorfeldDaten& f = feld().Eingaben.back();
  EXPECT_EQ(f.TReferenz, 33.0);
  EXPECT_EQ(f.TBasis, 33.0);
  EXPECT_EQ(f.TRuecklauf, 28.0);
  EXPECT_EQ(f.TInnen, 20.0);
  EXPECT_EQ(f.Freigabe, 1);
  a.rechne(zeitpunkt(612, 6), nullptr);
  EXPECT_EQ(feld().Eingaben.back().Freigabe, 0);
  const OrvatSpeicherdaten& s = speicher().Eingaben.back();
  EXPECT_EQ(s.mKoll, 0.1);
  EXPECT_DOUBLE_EQ(s.TKollVorlauf, 38.0);
  const TErgrecListe& e = a.getErgrecListe();
  EXPECT_DOUBLE_EQ(e[PufferErgSolar]->Wert, 4180.0);
  EXPECT_DOUBLE_EQ(e[PufferErgZusatz]->Wert, 2000.0);
  EXPECT_DOUBLE_EQ(e[PufferErgDeckung]->Wert2, 6180.0);
  EXPECT_DOUBLE_EQ(e[PufferErgNutzungsgrad]->Wert2, 10000.0);
  EXPECT_EQ(e[PufferErgSolar]->Bilanzkategorie, 0);
}

// The collector side keeps where the system's collector area lies and
// reads it in its steps (the circuit sizes its secondary flow by it): the
// place must be the system's own, not one of the set-up's.
TEST_F(SAPufferFWWStationTest, TheCollectorSideKeepsTheSystemsArea) {
  for (const char* klasse : {"TSAPufferFWWStation", "TSAPufferFWWStationOW"}) {
    SCOPED_TRACE(klasse);
    const bool mitKreis = std::string(klasse) == "TSAPufferFWWStationOW";
    TSAPufferFWWStation& a = eingerichteteAnlage(klasse);
    const double* ort =
        mitKreis ? platz<TAttrappeSolarkreis>(FWSPlatzKollektorfeld).Flaechenort : feld().Flaechenort();
    const auto* anfang = reinterpret_cast<const char*>(&a);
    const auto* stelle = reinterpret_cast<const char*>(ort);
    const size_t groesse = mitKreis ? sizeof(TSAPufferFWWStationOW) : sizeof(TSAPufferFWWStation);
    ASSERT_NE(ort, nullptr);
    EXPECT_TRUE(stelle >= anfang && stelle + sizeof(double) <= anfang + groesse);
    EXPECT_EQ(*ort, 6.0);
  }
}

// With the collector field and on a solar circuit, whose step record the
// variant registers beside the system's: the circuit answers another flow
// in the minute that is repeated than before it, so that a record left
// from the first attempt would show in the second.
TEST_F(SAPufferFWWStationTest, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  for (const char* klasse : {"TSAPufferFWWStation", "TSAPufferFWWStationOW"}) {
    SCOPED_TRACE(klasse);
    const bool mitKreis = std::string(klasse) == "TSAPufferFWWStationOW";
    TSAPufferFWWStation& a = eingerichteteAnlage(klasse);
    TAttrappeSolarkreis* kreis = mitKreis ? &platz<TAttrappeSolarkreis>(FWSPlatzKollektorfeld) : nullptr;
    const auto kollektoreingabe = [&] {
      return kreis != nullptr ? bytes(&kreis->Eingaben.back(), sizeof(TSolarkreisDaten))
                              : bytes(&feld().Eingaben.back(), sizeof(TKollektorfeldDaten));
    };
    TSchrittzustandsspeicher zustand;
    zustand.Erfasse(a);
    speicher().Antwort.TEntAustritt = 50.0;
    speicher().Antwort.NHAnforderung = 1;
    speicher().Antwort.TNHVorlaufSoll = 63.0;
    station().Zapfstrom = 0.1;
    if (kreis != nullptr) {
      kreis->Antwort.Massenstrom = 0.05;
      kreis->Antwort.TVorlauf = 45.0;
      kreis->Antwort.Einstrahlung = 4000.0;
    } else {
      feld().Leistung = 2000.0;
    }
    heizwaerme().Bedarf = 3000.0;
    heizkreis().Antwort.MassenstromNT = 0.2;
    TSimZeit zeit = zeitpunkt(600, 6);
    for (int i = 0; i < 3; ++i) {
      zustand.Vorbereiten(zeit.Zaehler);
      a.rechne(zeit, nullptr);
      NaechsterSchritt(zeit);
    }
    if (kreis != nullptr) kreis->Antwort.Massenstrom = 0.08;
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    const OrvatSpeicherdaten speicher1 = speicher().Eingaben.back();
    const TKesselSchritt kessel1 = kessel().Eingaben.back();
    const std::vector<uint8_t> kollektor1 = kollektoreingabe();
    const Heizkreisschnittstelle heizkreis1 = heizkreis().Eingaben.back();
    const TWWStationSchritt station1 = station().Eingaben.back();
    speicher().Eingaben.pop_back();  // the stand-in counts its steps
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    EXPECT_EQ(bytes(&speicher().Eingaben.back(), sizeof speicher1), bytes(&speicher1, sizeof speicher1));
    EXPECT_EQ(bytes(&kessel().Eingaben.back(), sizeof kessel1), bytes(&kessel1, sizeof kessel1));
    EXPECT_EQ(kollektoreingabe(), kollektor1);
    EXPECT_EQ(bytes(&heizkreis().Eingaben.back(), sizeof heizkreis1), bytes(&heizkreis1, sizeof heizkreis1));
    EXPECT_EQ(bytes(&station().Eingaben.back(), sizeof station1), bytes(&station1, sizeof station1));
  }
}

TEST_F(SAPufferFWWStationTest, AFailingStepIsReportedAndTheRunGoesOn) {
  TSAPufferFWWStation& a = eingerichteteAnlage();
  kessel().Wirft = true;
  meldungen.Meldungen.clear();
  EXPECT_NO_THROW(a.rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(a.Laufsummen().Schrittminuten, 0);
}

// The energy balance from the children's years, and the schema it sizes.
TEST_F(SAPufferFWWStationTest, TheEnergyBalanceTakesTheFieldAndTheChildren) {
  TSAPufferFWWStation& a = eingerichteteAnlage();
  TAttrappeKreis& kreis = feld().Kreis();
  const std::pair<const char*, double> kollektor[] = {{"G Brutto, Versch.", 9000.0}, {"G Bezug, Versch.", 8000.0},
                                                      {"WV-Koll opt", 2000.0},      {"WV-Koll therm", 1500.0},
                                                      {"WV-Koll Rohrinnen", 100.0}, {"WV-Koll RohrauSZen", 200.0}};
  for (const auto& [name, wert] : kollektor) kreis.E(name).Jahr = wert;
  feld().E("E-KK").Jahr = 3000.0;
  speicher().E(NameMitDetail(speicher(), "WV-SP")).Jahr = 400.0;
  station().Verbraucher().E("E-Zirk").Jahr = 300.0;
  station().Verbraucher().E("E-TWW").Jahr = 2500.0;
  kessel().E("E-Kess").Jahr = 4000.0;
  kessel().E("PE-WaErmeerzeuger").Jahr = 4500.0;
  heizkreis().E("E-HK HT").Jahr = 0.0;
  heizkreis().E("E-HK NT").Jahr = 3500.0;
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[0], 8000.0);
  EXPECT_EQ(w[1], 2000.0);
  EXPECT_EQ(w[2], 1500.0);
  EXPECT_EQ(w[3], 3300.0);
  EXPECT_EQ(w[6], 3000.0);
  EXPECT_EQ(w[7], 400.0);
  EXPECT_EQ(w[8], 300.0);
  EXPECT_EQ(w[9], 4500.0);
  EXPECT_EQ(w[10], 4000.0);
  EXPECT_EQ(w[11], 2500.0);
  EXPECT_EQ(w[23], 3500.0);
  EXPECT_EQ(w[68], 9000.0);

  // The gross irradiation is the widest arrow; no HT heat: its arrow is
  // hidden and the NT arrow centred.
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A12.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  const auto pfeil = [&](int id) {
    return wurzel.child("objects").find_child_by_attribute("arrow", "id", std::to_string(id).c_str());
  };
  EXPECT_EQ(pfeil(69).attribute("width").as_double(), wurzel.child("head").attribute("maxarrowwidth").as_double());
  EXPECT_STREQ(pfeil(22).attribute("visible").value(), "0");
  EXPECT_STREQ(pfeil(23).attribute("align").value(), "center");
  EXPECT_STREQ(pfeil(9).attribute("visible").value(), "1");
}

}  // namespace

namespace {

// The scheme of both variants, 700 x 420 pixels: each pipe of the system
// ends where a component's picture has its connection (the store's as its
// picture answers them, two sets of them), and every pipe and picture lies
// inside the scheme.
TEST_F(SAPufferFWWStationTest, TheSchemesPipesMeetTheComponentsConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte katalog{};  // as the catalogue tank draws these systems' connections
  katalog.Kollektor = paar({0, 145}, {0, 171});
  katalog.Entladung = paar({130, 17}, {130, 171});
  katalog.Nachheizung = paar({130, 59}, {130, 83});
  katalog.mitMitteneintritt = true;
  katalog.Mitteneintritt = {130, 160};
  OrvatAnschlussorte anders = katalog;  // other rows, no middle entry
  anders.Kollektor = paar({0, 120}, {0, 175});
  anders.Entladung = paar({130, 30}, {130, 180});
  anders.Nachheizung = paar({130, 70}, {130, 110});
  anders.mitMitteneintritt = false;
  const TPunkt o{10, 20};
  for (const char* klasse : {"TSAPufferFWWStation", "TSAPufferFWWStationOW"})
    for (const OrvatAnschlussorte& orte : {katalog, anders}) {
      SCOPED_TRACE(std::string(klasse) + (orte.mitMitteneintritt ? " mit Mitteneintritt" : " ohne"));
      TTestBackend backend;
      neueAnlage(klasse);
      speicher().Orte = orte;
      TPunkt ende;
      anlage().initpaint(o, ende, true);
      int32_t breite = 0, hoehe = 0;
      anlage().getPosition(breite, hoehe);
      EXPECT_EQ(breite, 700);
      EXPECT_EQ(hoehe, 420);
      EXPECT_EQ(ende.X, o.X + 700);
      EXPECT_EQ(ende.Y, o.Y + 420);
      ASSERT_NE(anlage().getBild(), nullptr);
      const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
      // A pipe's course (as zeichneRohr takes it) ends at p, an absolute point.
      const auto rohrende = [&](TPunkt p, const char* was) {
        EXPECT_TRUE(flaeche.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
      };
      const TPunkt s = speicher().Gezeichnet;
      const auto amSpeicher = [&](TPunkt q) { return TPunkt{s.X + q.X, s.Y + q.Y}; };
      for (const Speicheranschlusspaar* p : {&orte.Kollektor, &orte.Entladung, &orte.Nachheizung}) {
        rohrende(amSpeicher(p->Oben), "the store's upper connection");
        rohrende(amSpeicher(p->Unten), "the store's lower connection");
      }
      if (orte.mitMitteneintritt) rohrende(amSpeicher(orte.Mitteneintritt), "the store's middle entry");
      // The boiler's flow and return at its left edge, the station's primary
      // side at its left edge, the heating's branches at its bottom.
      const TPunkt k = kessel().Gezeichnet, w = station().Gezeichnet, h = heizkreis().Gezeichnet;
      rohrende({k.X, k.Y + 13}, "the boiler's flow");
      rohrende({k.X, k.Y + 73}, "the boiler's return");
      rohrende({w.X, w.Y + 58}, "the station's supply");
      rohrende({w.X, w.Y + 98}, "the station's return");
      for (int32_t x : {8, 19, 31, 42}) rohrende({h.X + x, h.Y + 120}, "a heating branch");
      // The collector side's pipes where the field's (a stand-in of 100 x
      // 60 without picture) or the circuit's end.
      const bool feldseite = std::string(klasse) == "TSAPufferFWWStation";
      const TPunkt f = platz<TAttrappe>(FWSPlatzKollektorfeld).Gezeichnet;
      if (feldseite) {
        rohrende({f.X + 100, f.Y + 15}, "the field's upper pipe");
        rohrende({f.X + 100, f.Y + 41}, "the field's lower pipe");
      } else {
        rohrende({f.X + 110, f.Y + SolarkreisVorlaufY}, "the circuit's flow");
        rohrende({f.X + 110, f.Y + SolarkreisRuecklaufY}, "the circuit's return");
      }

      EXPECT_TRUE(flaeche.AlleLinienIn(700, 420));
      // The pictures (the store's and the circuit's as the stand-ins draw
      // them; the boiler's 60 x 90, the heating circuit's 90 x 120, the
      // station's 140 x 110 as in the program).
      const std::pair<TPunkt, TPunkt> bilder[] = {{s, {130, 190}}, {k, {60, 90}},   {w, {140, 110}},
                                                  {h, {90, 120}},  {f, {100, feldseite ? 60 : 200}}};
      for (const auto& [p, g] : bilder) {
        EXPECT_GE(p.X, o.X);
        EXPECT_GE(p.Y, o.Y);
        EXPECT_LE(p.X + g.X, o.X + 700);
        EXPECT_LE(p.Y + g.Y, o.Y + 420);
      }
      EXPECT_GE(w.Y - 20, o.Y) << "the station's consumer stands 20 above it";
    }
}

}  // namespace
