// The buffer store with fresh-water station and heating with stand-ins for
// its seven components: what a new system holds and how it binds them by
// its manufacturer, the flows it settles before a run, who gets what in its
// steps, its energy balance on the schema of its type, and the store search
// of the design assistant.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/tests/pufferattrappen.h"

namespace {

// The load dialog's stand-in: keeps its arguments and answers the file the
// test sets.
struct TLadedialog {
  static inline std::string Ordner, Filter, Vorgaben, Antwort;
  static inline int32_t Aufrufe = 0;
  static void Zeige(char* ergebnis, int32_t maxLaenge, const char* ordner, uint8_t, uint8_t, Ladeinfo*,
                    TKomponentenKennung*, const char* filter, const char* vorgaben) {
    ++Aufrufe;
    Ordner = ordner;
    Filter = filter;
    Vorgaben = vorgaben;
    std::strncpy(ergebnis, Antwort.c_str(), static_cast<size_t>(maxLaenge) - 1);
  }
};

class SAKombiPufferTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    TPufferFabrik::Fehlend.clear();
    m_vorherigeFabrik = SetzeKomponentenFabrik(&TPufferFabrik::Erzeuge);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    SetzeLadedialog(nullptr);
    TestMitOrdner::TearDown();
  }

  TSAKombiPufferFWWstation& neueAnlage(const char* hersteller = nullptr) {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "TSAKombiPufferFWWstation");
    m_anlage->init(true, "A18", nullptr, nullptr, 0, 0);
    if (hersteller != nullptr) {
      m_anlage->getKennungPtr()->Hersteller = hersteller;
      m_anlage->setzekomponenten();
    }
    m_anlage->setzedefaultwerte(0, nullptr);
    if (m_anlage->getUnterkomponenten()[KombiPufferPlatzKessel]) kessel().Brennstoff = Testoel();
    return anlage();
  }
  TSAKombiPufferFWWstation& anlage() { return static_cast<TSAKombiPufferFWWstation&>(*m_anlage); }
  template <typename T>
  T& platz(size_t i) {
    return static_cast<T&>(*m_anlage->getUnterkomponenten()[i]);
  }
  TAttrappeSpeicher03& speicher() { return platz<TAttrappeSpeicher03>(KombiPufferPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(KombiPufferPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(KombiPufferPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(KombiPufferPlatzHeizwaerme); }
  TAttrappeStation& station() { return platz<TAttrappeStation>(KombiPufferPlatzStation); }
  TAttrappeSolarkreis& kreis() { return platz<TAttrappeSolarkreis>(KombiPufferPlatzSolarkreis); }

  TSAKombiPufferFWWstation& eingerichteteAnlage() {
    neueAnlage();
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
  static std::vector<uint8_t> bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    return {b, b + n};
  }

  TAbstractKomp* m_anlage = nullptr;
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

TEST_F(SAKombiPufferTest, ANewSystemHasTheDefaultsItsIdentityAndSevenBoundPlaces) {
  TSAKombiPufferFWWstation& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAKombiPufferFWWstation");
  EXPECT_EQ(int32_t{k.Klassenindex}, 27);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 48);
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_TRUE(a.getUnterkomponenten()[i]) << i;
  EXPECT_EQ(a.heizwaerme, &heizwaerme());
  EXPECT_EQ(a.heizkreis, &heizkreis());
  EXPECT_EQ(a.Solarkreis, &kreis());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.FWstation, &station());
  EXPECT_EQ(heizwaerme().getKennungPtr()->Klassengruppe.str(), "HeizwaErme");

  const TSAKombiPufferFWWstationdata& p = a.Parameter();
  EXPECT_EQ(double{p.Umgebungstemperatur}, 20.0);
  EXPECT_EQ((std::array<int, 7>{p.HTAnbindung, p.NTAnbindung, p.WWAnbindung, p.Heizzweig1, p.Heizzweig2, p.Merker16,
                                p.WWVorrang}),
            (std::array<int, 7>{1, 2, 1, 1, 1, 1, 0}));

  // The store's connections of the buffer systems, sent before and after
  // its reheating and its two-zone heating.
  const auto* b = reinterpret_cast<const uint8_t*>(&speicher().Konfiguration);
  const std::set<size_t> gesetzt = {4, 7, 18, 19, 20, 22, 26};
  for (size_t i = 0; i < 29; ++i) EXPECT_EQ(b[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
  EXPECT_EQ(speicher().Konfiguration.Detail.str(), "P");
  EXPECT_EQ(speicher().Konfigurationen, 2);
  // Then the compact picture of a "Standard" boiler type, and the station
  // drawn with its pipes only.
  EXPECT_EQ(speicher().Ids, (std::vector<std::pair<uint8_t, int>>{{10, 1}, {12, -1}, {13, -1}, {31, 1}}));
  EXPECT_EQ(speicher().Anzeigename, "WTU=1;nh=1;puff=1;");
  EXPECT_EQ(station().Ids, (std::vector<std::pair<uint8_t, double>>{{28, 1}}));
  // The circuit's results off but the loops', then its defaults.
  EXPECT_EQ(kreis().Ids, (std::vector<std::pair<uint8_t, bool>>{{5, true}, {2, false}}));
  EXPECT_EQ(a.getErgrecListe().size(), 6u);
  EXPECT_EQ(a.getErgrecListe()[PufferErgSolar]->Bilanzkategorie, 0);
  EXPECT_TRUE(a.zweiKollektorkreisemoeglich());
  EXPECT_EQ(a.getkollektorkreis1_obj(), kreis().getUnterkomponenten()[1].get());
  EXPECT_EQ(a.getkollektorkreis2_obj(), kreis().getUnterkomponenten()[2].get());
  EXPECT_FALSE(a.hatStundenmodell());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

// The manufacturer names the type, the circuit's control and the store's
// filter.
TEST_F(SAKombiPufferTest, TheManufacturerNamesTypeControlAndStoreFilter) {
  struct Fall {
    const char* hersteller;
    const char* typ;
    bool regelung;
    const char* optionen;
  };
  const Fall faelle[] = {
      {"Standard", "A18", false, "WTU=1;nh=1;puff=1;"},
      {"Ventrix", "VTX A18", true, "WTU=1;nh=1;puff=1;"},
      {"vENTRIX", "VTX A18", true, "WTU=1;nh=1;puff=1;"},
      {"Marbeck International KG", "A18", false, "FA=Marbeck;WTU=1;nh=1;puff=1;"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hersteller);
    TSAKombiPufferFWWstation& a = neueAnlage(f.hersteller);
    Ladeinfo info{};
    EXPECT_TRUE(a.getladeinfoZeile(info));
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.typ);
    const auto& ids = kreis().Ids;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), std::pair<uint8_t, bool>{20, false}), f.regelung ? 1 : 0);
    EXPECT_EQ(speicher().Anzeigename, f.optionen);
  }
}

TEST_F(SAKombiPufferTest, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAKombiPufferFWWstation& a = neueAnlage();
  a.Parameter().WWVorrang = 1;
  a.Parameter().NTAnbindung = 0;
  a.Parameter().Basisoptionen[2] = 7;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("a18.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAKombiPufferFWWstation&>(*platz);
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  EXPECT_EQ(b.heizwaerme, plaetze[KombiPufferPlatzHeizwaerme].get());
  EXPECT_EQ(b.Solarkreis, plaetze[KombiPufferPlatzSolarkreis].get());
  EXPECT_EQ(b.pufferspeicher, plaetze[KombiPufferPlatzSpeicher].get());
  EXPECT_EQ(b.FWstation, plaetze[KombiPufferPlatzStation].get());
}

// The boiler loop over a 10 K spread for the station and the heating alike.
TEST_F(SAKombiPufferTest, TheBoilerLoopsFlowsBeforeARun) {
  // Station 30 kW, heating 10 kW, 1 m³; then a large store with small loads.
  const double laden = TSAKombiPufferFWWstation::berechneLademassenstrom(1.0, 10000.0, 30000.0);
  EXPECT_NEAR(laden, 0.95694, 1e-5);
  EXPECT_NEAR(laden + 10000.0 / 41800.0, 1.19617, 1e-5);
  EXPECT_DOUBLE_EQ(TSAKombiPufferFWWstation::berechneLademassenstrom(3.0, 0.0, 1000.0), 3000.0 / 36000.0);

  TSAKombiPufferFWWstation& a = eingerichteteAnlage();
  // 8 kW of the heat demand stand-in and the station's 30 kW.
  EXPECT_NEAR(a.Lademassenstrom(), 38000.0 / 41800.0, 1e-12);
  EXPECT_NEAR(a.Kesselauslegung(), 38000.0 / 41800.0 + 8000.0 / 41800.0, 1e-12);
  EXPECT_EQ(speicher().Kopplung.Kollektorflaeche, 6.0);
  EXPECT_EQ(speicher().Kopplung.Anlagenwert8, 30000.0);
  EXPECT_EQ(speicher().Kopplung.Anlagenwert16, 0.0);
  EXPECT_EQ(speicher().Kopplung.MitHeizung, 1);
  EXPECT_EQ(speicher().Einrichtungen, 1);
  EXPECT_EQ(station().Auslegung.Umgebungstemperatur, 20.0);
  EXPECT_EQ(a.Parameter().Heizzweig1, 0);
  EXPECT_EQ(a.Parameter().Heizzweig2, 1);
  EXPECT_NE(a.getErgrecListe()[PufferErgEinsparung]->Kurzname.str().find("Testoel"), std::string::npos);
}

// Who gets what in a step: the boiler runs on the heating's demand or the
// store's reheating flag of its last step, loads the store only on the
// flag, at no lower a set temperature than a branch asks; the heating runs
// whatever the priority; the store's set temperature for the station
// follows the station only while it draws.
TEST_F(SAKombiPufferTest, TheStepDrivesTheBoilerByTheStoreAndTheHeating) {
  struct Fall {
    const char* name;
    double heizbedarf;
    uint8_t nachheizung, vorrang;
    double zapfung;
    bool anforderung, laden;
    double soll;        // the boiler's set temperature
    double stationssoll;  // the store's set temperature for the station
  };
  const Fall faelle[] = {
      {"heating, no reheating", 5000.0, 0, 0, 0.0, true, false, 52.0, 0.0},
      {"reheating, no heating", 0.0, 1, 0, 0.0, true, true, 65.0, 0.0},
      {"neither", 0.0, 0, 0, 0.0, false, false, 52.0, 0.0},
      {"priority while the station draws", 5000.0, 1, 1, 0.1, true, true, 65.0, 55.0},
      {"a draw below the threshold", 5000.0, 1, 1, 1e-12, true, true, 65.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSAKombiPufferFWWstation& a = eingerichteteAnlage();
    a.Parameter().WWVorrang = f.vorrang;
    heizwaerme().Bedarf = f.heizbedarf;
    speicher().Antwort.NHEin = f.nachheizung;
    speicher().Antwort.SollNH = 65.0;  // a store keeps its last request after it stopped asking
    speicher().Antwort.THzgVorlauf = 48.0;
    station().Zapfstrom = f.zapfung;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.VorlaufSollNT = 40.0;
    heizkreis().Antwort.MassenstromHT = 0.1;
    heizkreis().Antwort.RuecklaufHT = 36.0;
    heizkreis().Antwort.VorlaufSollHT = 52.0;
    a.rechne(zeitpunkt(600, 6), nullptr);  // the store and the boiler report
    a.rechne(zeitpunkt(606, 6), nullptr);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben.back();
    const TSpeicher03Schritt& s = speicher().Eingaben.back();
    const TKesselSchritt& k = kessel().Eingaben.back();
    EXPECT_EQ(h.QuelleHT, 48.0);
    EXPECT_EQ(h.QuelleNT, 48.0);
    EXPECT_DOUBLE_EQ(s.mHzg, 0.3);
    EXPECT_NEAR(s.THzgRuecklauf, 32.0, 1e-12);
    EXPECT_EQ(s.SollUnten, 52.0);
    EXPECT_EQ(s.SollVorgabe, f.stationssoll);
    EXPECT_EQ(k.Anforderung, f.anforderung ? 1 : 0);
    EXPECT_EQ(k.Heiztag, f.heizbedarf > 0.0 ? 1 : 0);
    EXPECT_EQ(s.mNH, f.laden ? a.Lademassenstrom() : 0.0);
    EXPECT_EQ(k.Volumenstrom, f.nachheizung ? a.Lademassenstrom() : 0.0);
    EXPECT_EQ(k.Solltemperatur, f.soll);
  }
}

// A minute the year loop computes again starts every child from the same
// state.
TEST_F(SAKombiPufferTest, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAKombiPufferFWWstation& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  speicher().Antwort.NHEin = 1;
  speicher().Antwort.TWWVorlauf = 58.0;
  kreis().Antwort = {};
  kreis().Antwort.Massenstrom = 0.05;
  kreis().Antwort.TVorlauf = 45.0;
  station().Zapfstrom = 0.1;
  heizwaerme().Bedarf = 3000.0;
  TSimZeit zeit = zeitpunkt(600, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
    speicher().Antwort.NHEin = static_cast<uint8_t>(i % 2);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const TSpeicher03Schritt speicher1 = speicher().Eingaben.back();
  const TKesselSchritt kessel1 = kessel().Eingaben.back();
  const TSolarkreisDaten kreis1 = kreis().Eingaben.back();
  const Heizkreisschnittstelle heizkreis1 = heizkreis().Eingaben.back();
  const TWWStationSchritt station1 = station().Eingaben.back();
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  EXPECT_EQ(bytes(&speicher().Eingaben.back(), sizeof speicher1), bytes(&speicher1, sizeof speicher1));
  EXPECT_EQ(bytes(&kessel().Eingaben.back(), sizeof kessel1), bytes(&kessel1, sizeof kessel1));
  EXPECT_EQ(bytes(&kreis().Eingaben.back(), sizeof kreis1), bytes(&kreis1, sizeof kreis1));
  EXPECT_EQ(bytes(&heizkreis().Eingaben.back(), sizeof heizkreis1), bytes(&heizkreis1, sizeof heizkreis1));
  EXPECT_EQ(bytes(&station().Eingaben.back(), sizeof station1), bytes(&station1, sizeof station1));
}

TEST_F(SAKombiPufferTest, TheStepsResultsAndAFailingStep) {
  TSAKombiPufferFWWstation& a = eingerichteteAnlage();
  speicher().Antwort.TBelRuecklauf = 30.0;
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 40.0;
  kreis().Antwort.Einstrahlung = 10000.0;
  kessel().Waerme = 2000.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  a.rechne(zeitpunkt(606, 6), nullptr);
  const TErgrecListe& e = a.getErgrecListe();
  const double solar = 10.0 * 0.1 * 4180.0;
  EXPECT_DOUBLE_EQ(e[PufferErgSolar]->Wert, solar);
  EXPECT_DOUBLE_EQ(e[PufferErgZusatz]->Wert, 2000.0);
  EXPECT_DOUBLE_EQ(e[PufferErgDeckung]->Wert2, solar + 2000.0);
  EXPECT_DOUBLE_EQ(e[PufferErgNutzungsgrad]->Wert2, 10000.0);

  kessel().Wirft = true;
  meldungen.Meldungen.clear();
  EXPECT_NO_THROW(a.rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
}

// A run with an empty place is refused before it starts, naming the place.
TEST_F(SAKombiPufferTest, ARunWithAnEmptyPlaceIsRefused) {
  TPufferFabrik::Fehlend = {"Tspeicher03"};
  neueAnlage();
  EXPECT_EQ(anlage().pufferspeicher, nullptr);
  meldungen.Meldungen.clear();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Speicher"), std::string::npos);
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeitpunkt(600, 6), nullptr);  // nothing to step, nothing fails
  TEnergiebilanz w{};
  EXPECT_THROW(anlage().geturkompdata(DatenIdEnergiebilanz, w.data()), QuelException);
}

// Annual values into the stand-ins' records, the loops' with their
// suffixes; the balance record, the schema of the type and the balance
// check on them.
TEST_F(SAKombiPufferTest, TheEnergyBalanceItsSchemaAndTheBalanceCheck) {
  TSAKombiPufferFWWstation& a = neueAnlage();
  for (size_t p = 1; p <= 2; ++p) {
    TAttrappe& k = static_cast<TAttrappe&>(*kreis().getUnterkomponenten()[p]);
    const auto i = static_cast<int32_t>(p);
    k.E(MitKreis("E-KK", i)).Jahr = 100.0 * i;
    auto& kollektor = static_cast<TAttrappe&>(*k.getUnterkomponenten().front());
    kollektor.E(MitKreis("G Brutto, Versch.", i)).Jahr = 1000.0 * i;
    kollektor.E(MitKreis("G Bezug, Versch.", i)).Jahr = 900.0 * i;
    kollektor.E(MitKreis("WV-Koll opt", i)).Jahr = 200.0 * i;
  }
  speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 50.0;
  kessel().E("E-Kess").Jahr = 600.0;
  station().Verbraucher().E("E-Zirk").Jahr = 30.0;
  station().Verbraucher().E("E-TWW").Jahr = 250.0;
  heizkreis().E("E-HK HT").Jahr = 400.0;
  heizkreis().E("E-HK NT").Jahr = 300.0;
  a.getErgrecListe()[PufferErgSolar]->Jahr = 900.0;

  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[0], 2700.0);  // the loops' irradiation on the reference area
  EXPECT_EQ(w[68], 3000.0);
  EXPECT_EQ(w[6], 300.0);
  EXPECT_EQ(w[10], 600.0);
  EXPECT_EQ(w[23], w[21] + w[22]);
  EXPECT_EQ(w[23], 700.0);

  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A18.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  const auto pfeil = [&](const char* id) {
    return wurzel.child("objects").find_child_by_attribute("arrow", "id", id);
  };
  EXPECT_STREQ(pfeil("69").attribute("width").value(), "36.00000000");
  EXPECT_STREQ(pfeil("1").attribute("width").value(), ZahlText8(2700.0 * 36.0 / 3000.0).c_str());
  EXPECT_STREQ(wurzel.child("head").attribute("maxenergy").value(), "3000.00000000");

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "TSAKombiPufferFWWstation");
  EXPECT_EQ(satz.Einstrahlung, 2700.0);
  EXPECT_EQ(satz.Kollektorkreiswaerme, 900.0);
  EXPECT_EQ(satz.Heizkreisenergie, 700.0);
  EXPECT_EQ(satz.EnergieEin, 1500.0);
  EXPECT_EQ(satz.EnergieAus, 250.0 + 30.0 + 700.0 + 50.0);

  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_EQ(info.ESolarWW, 900.0);
  EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
  EXPECT_TRUE(info.hatZwei_Kolls_OW == a.zweiKollektorkreisevorhanden());
}

// The design assistant's store search: the type's options behind the
// template's store maker, the buffer volume in litres with a point, the
// general tanks' folder; another class group is offered without volume and
// folder; no file leaves the store and tells the user.
TEST_F(SAKombiPufferTest, TheStoreSearchAsksTheLibraryForTheTypesStore) {
  SetzeLadedialog(&TLadedialog::Zeige);
  struct Fall {
    const char* name;
    int32_t herstellerflag;
    bool tank;
    const char *filter, *vorgaben;
  };
  const Fall faelle[] = {
      {"standard", 0, true, "FA=Standard;WTU=1;nh=1;puff=1;", "Volumen=1250"},
      {"store maker", 1, true, "FA=Tankbau;WTU=1;nh=1;puff=1;", "Volumen=1250"},
      {"another class group", 0, false, "FA=Standard;WTU=1;nh=1;puff=1;", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSAKombiPufferFWWstation& a = neueAnlage();
    if (!f.tank) speicher().getKennungPtr()->Klassengruppe = "Pufferspeicher";
    TLadedialog::Antwort.clear();
    meldungen.Meldungen.clear();
    Vorgabesatz v{};
    v.Speicherfirmenspez = f.herstellerflag;
    v.speicherhersteller = "Tankbau";
    v.SpVolPuff = 1.25;
    TKlassenSatz klassen;
    TAbstractKomp* platz = a.pufferspeicher;
    a.sucheSpeicher(v, klassen, platz);
    EXPECT_EQ(klassen.Klassenname.str(), "Tspeicher03");
    EXPECT_EQ(TLadedialog::Filter, f.filter);
    EXPECT_EQ(TLadedialog::Vorgaben, f.vorgaben);
    EXPECT_EQ(TLadedialog::Ordner, f.tank ? Pfade().Komponentenpfad + "Buffer_Tank/" : "");
    EXPECT_EQ(platz, &speicher());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Speicher nicht gefunden: Tspeicher03");
  }
}

}  // namespace
