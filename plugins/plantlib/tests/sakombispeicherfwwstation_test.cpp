// The buffer store with fresh-water station and boiler-fed heating with
// stand-ins for its seven components: what a new system holds and how it
// binds its store, its type ids, the flows it settles before a run, the
// three-way valve and who gets what in its steps, its two results of its
// own, its energy balance on the schema of its type, and the store search.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombispeicherfwwstation.h"
#include "plugins/plantlib/tests/pufferattrappen.h"

namespace {

// The load dialog's stand-in: keeps the filter it was given.
struct TLadedialog {
  static inline std::string Filter;
  static void Zeige(char* ergebnis, int32_t, const char*, uint8_t, uint8_t, Ladeinfo*, TKomponentenKennung*,
                    const char* filter, const char*) {
    Filter = filter;
    ergebnis[0] = '\0';
  }
};

class SAKombispeicherTest : public TestMitOrdner {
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

  TSAKombispeicherFWWstation& neueAnlage(const char* hersteller = nullptr, const char* name = "A17") {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "TSAKombispeicherFWWstation");
    m_anlage->init(true, name, nullptr, nullptr, 0, 0);
    if (hersteller != nullptr) {
      m_anlage->getKennungPtr()->Hersteller = hersteller;
      m_anlage->setzekomponenten();
    }
    m_anlage->setzedefaultwerte(0, nullptr);
    kessel().Brennstoff = Testoel();
    return anlage();
  }
  TSAKombispeicherFWWstation& anlage() { return static_cast<TSAKombispeicherFWWstation&>(*m_anlage); }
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

  void richteEin() {
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    anlage().initrechne(true, nullptr);
  }
  TSAKombispeicherFWWstation& eingerichteteAnlage() {
    neueAnlage();
    richteEin();
    return anlage();
  }
  // The heating circuit answers 0.1 kg/s at 36 °C (HT) and 0.2 kg/s at
  // 30 °C (NT): a mixed return of 32 °C, 0.3 kg/s.
  void heizkreisAntwortet() {
    Heizkreisschnittstelle& h = heizkreis().Antwort;
    h.MassenstromHT = 0.1;
    h.RuecklaufHT = 36.0;
    h.VorlaufSollHT = 52.0;
    h.MassenstromNT = 0.2;
    h.RuecklaufNT = 30.0;
    h.VorlaufSollNT = 40.0;
  }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt = 6) {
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

TEST_F(SAKombispeicherTest, ANewSystemHasItsIdentityEightResultsAndTheStoreOnTheHeatingReturn) {
  TSAKombispeicherFWWstation& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAKombispeicherFWWstation");
  EXPECT_EQ(int32_t{k.Klassenindex}, 36);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 48);
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.FWstation, &station());
  const double raum = a.Parameter().Umgebungstemperatur;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ(int{a.Parameter().WWVorrang}, 0);

  const TErgrecListe& e = a.getErgrecListe();
  ASSERT_EQ(e.size(), 9u);
  EXPECT_EQ(e.back()->Kurzname.str(), "E-SP Korrektur");
  EXPECT_EQ(int{e.back()->Bilanzkategorie}, 203);
  EXPECT_EQ(e[PufferErgSolar]->Kurzname.str(), "E-Solar");
  EXPECT_EQ(int{e[PufferErgSolar]->Bilanzkategorie}, 0);
  EXPECT_EQ(e[KombispeicherErgKesselSpeicher]->Kurzname.str(), "E-Kessel-Speicher");
  EXPECT_EQ(e[KombispeicherErgKesselSpeicher]->Langname.str(), "Energie Kessel an Speicher");
  EXPECT_EQ(e[KombispeicherErgKesselHzg]->Kurzname.str(), "E-Kessel-Hzg");
  EXPECT_EQ(e[KombispeicherErgKesselHzg]->Langname.str(), "Energie Kessel an Heizung");
  EXPECT_EQ(int{e[KombispeicherErgKesselHzg]->Ausgabe}, 2);

  // The buffer systems' connections with the middle inlet, sent around the
  // direct reheating and the heating on the reheating return.
  const auto* b = reinterpret_cast<const uint8_t*>(&speicher().Konfiguration);
  const std::set<size_t> gesetzt = {4, 7, 18, 19, 20, 22, 26, 28};
  for (size_t i = 0; i < 29; ++i) EXPECT_EQ(b[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
  EXPECT_EQ(speicher().Konfiguration.Detail.str(), "P");
  EXPECT_EQ(speicher().Konfigurationen, 2);
  EXPECT_EQ(speicher().Ids, (std::vector<std::pair<uint8_t, int>>{{10, 1}, {15, 1}, {31, 1}}));
  EXPECT_EQ(speicher().Anzeigename, "WTU=1;nh=1;puff=0;");
  EXPECT_EQ(kreis().Ids, (std::vector<std::pair<uint8_t, bool>>{{5, true}, {2, false}}));
  EXPECT_FALSE(a.hatStundenmodell());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);

  // The room temperature of the energy-saving calculation; other ids leave it.
  double wert = 15.0;
  a.seturkompdata(25, &wert);
  EXPECT_EQ(double{a.Parameter().Umgebungstemperatur}, 20.0);
  a.seturkompdata(26, &wert);
  EXPECT_EQ(double{a.Parameter().Umgebungstemperatur}, 15.0);
}

TEST_F(SAKombispeicherTest, TheManufacturerNamesTheTypeAndTheStoreFilter) {
  struct Fall {
    const char *hersteller, *name, *vorher, *typ;
    bool regelung;
    const char* optionen;
  };
  const Fall faelle[] = {
      {"Standard", "A17", "", "A17", false, "WTU=1;nh=1;puff=0;"},
      {"Dressel & CO", "A17", "", "DRE A17", false, "WTU=1;nh=1;puff=0;"},
      {"Ventrix", "A17", "", "VTX A17", true, "WTU=1;nh=1;puff=0;"},
      {"vENTRIX", "A17", "", "VTX A17", true, "WTU=1;nh=1;puff=0;"},
      {"Marbeck International KG", "Anlage", "", "Marbeck A12", false, "FA=Marbeck;WTU=1;nh=1;puff=0;"},
      {"Marbeck International KG", "Anlage HD", "", "Marbeck A12.1", false, "FA=Marbeck;WTU=1;nh=1;puff=0;"},
      {"Marbeck International KG", "Anlage hd", "", "Marbeck A12", false, "FA=Marbeck;WTU=1;nh=1;puff=0;"},
      {"Corvell GmbH", "A17", "CV 7", "CV 7", false, "WTU=1;nh=1;puff=0;"},
      {"Corvell GmbH", "A17", "", "", false, "WTU=1;nh=1;puff=0;"},
      {"Brisset Loval", "A17", "", "A17", false, "WTU=1;nh=1;puff=0;"},
      {"Brisset Loval", "A17", "BL 2", "BL 2", false, "WTU=1;nh=1;puff=0;"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.hersteller) + " / " + f.name + " / " + f.vorher);
    TSAKombispeicherFWWstation& a = neueAnlage(f.hersteller, f.name);
    a.getKennungPtr()->Typ = f.vorher;
    Ladeinfo info{};
    EXPECT_TRUE(a.getladeinfoZeile(info));
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.typ);
    const auto& ids = kreis().Ids;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), std::pair<uint8_t, bool>{20, false}), f.regelung ? 1 : 0);
    EXPECT_EQ(speicher().Anzeigename, f.optionen);
  }
}

// The store is loaded for the station alone; the boiler loop carries the
// heating's flow besides.
TEST_F(SAKombispeicherTest, TheLoadingFlowServesTheStationAlone) {
  neueAnlage();
  station().Auslegungsleistung = 41800.0;
  richteEin();
  EXPECT_DOUBLE_EQ(anlage().Lademassenstrom(), 1.0);
  EXPECT_DOUBLE_EQ(anlage().Kesselauslegung(), 1.0 + 8000.0 / 41800.0);
  // A small station on the 1 m³ store: the store turned over in 10 hours.
  neueAnlage();
  station().Auslegungsleistung = 500.0;
  richteEin();
  EXPECT_DOUBLE_EQ(anlage().Lademassenstrom(), 1000.0 / 36000.0);
}

// The valve's hysteresis on the store's heating-discharge sensors.
TEST_F(SAKombispeicherTest, TheValveOpensAndClosesOnTheStoresSensors) {
  struct Fall {
    const char* name;
    bool offen;
    double ruecklauf, ein, aus, bedarf;
    bool danach;
  };
  const Fall faelle[] = {
      {"closed, switch-on sensor warmer", false, 32.0, 32.5, 28.0, 1000.0, true},
      {"closed, switch-on sensor as warm", false, 32.0, 32.0, 40.0, 1000.0, false},
      {"closed, warmer but no demand", false, 32.0, 50.0, 50.0, 0.0, false},
      {"open, return colder than switch-off", true, 32.0, 20.0, 32.5, 1000.0, true},
      {"open, return as warm as switch-off", true, 32.0, 50.0, 32.0, 1000.0, false},
      {"open, no demand", true, 32.0, 50.0, 50.0, 0.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(TSAKombispeicherFWWstation::PruefeSpeicherdurchlauf(f.offen, f.ruecklauf, f.ein, f.aus, f.bedarf),
              f.danach);
  }
}

// Steps in a row on one system: what the heating is offered, whether the
// valve leads the return through the store, the boiler's flow and inlet.
// The store's sensors and reheating flag a step answers act in the next.
TEST_F(SAKombispeicherTest, TheStepsFeedTheHeatingFromTheBoilerAndItsReturnThroughTheValve) {
  TSAKombispeicherFWWstation& a = eingerichteteAnlage();
  heizkreisAntwortet();
  speicher().Antwort.THzgVorlauf = 45.0;  // the return leaving the store, heated
  speicher().Antwort.TNHRuecklauf = 40.0;
  speicher().Antwort.SollNH = 65.0;  // kept in the record after the store stops asking
  speicher().Antwort.SollNH2 = 61.0;
  struct Schritt {
    const char* name;
    double bedarf, zapfung;
    uint8_t vorrang;
    double ein, aus;      // the store's answer
    uint8_t nachheizung;  // the store's answer
    double quelle;        // offered to both branches
    bool durch;           // the valve after the step
    double heizanteil;    // the heating's part of the boiler's flow
    bool laden;
  };
  const Schritt schritte[] = {
      {"first step: the boiler's start outlet", 5000.0, 0.0, 0, 50.0, 33.0, 0, 50.0, false, 0.3, false},
      {"the switch-on sensor warmer: open", 5000.0, 0.0, 0, 50.0, 50.0, 0, 51.0, true, 0.3, false},
      {"no demand: closed, no flow", 0.0, 0.0, 0, 50.0, 32.0, 0, 52.0, false, 0.0, false},
      {"demand again: open", 5000.0, 0.0, 0, 50.0, 31.0, 1, 53.0, true, 0.3, false},
      {"the return warmer than switch-off: closed; both flows", 5000.0, 0.0, 0, 50.0, 50.0, 0, 54.0, false, 0.3,
       true},
      {"a tiny demand, no reheating: no flow", 1e-10, 0.0, 0, 50.0, 50.0, 1, 55.0, true, 0.0, false},
      {"priority while drawing and reheating: the heating waits", 5000.0, 0.1, 1, 50.0, 50.0, 1, 0.0, true, 0.0,
       true},
      {"priority without a draw", 5000.0, 0.0, 1, 50.0, 50.0, 1, 57.0, true, 0.3, true},
  };
  const double L = a.Lademassenstrom();
  bool erster = true;
  int32_t minute = 600;
  for (const Schritt& f : schritte) {
    SCOPED_TRACE(f.name);
    a.Parameter().WWVorrang = f.vorrang;
    heizwaerme().Bedarf = f.bedarf;
    station().Zapfstrom = f.zapfung;
    speicher().Antwort.THzgEin = f.ein;
    speicher().Antwort.THzgAus = f.aus;
    speicher().Antwort.NHEin = f.nachheizung;
    a.rechne(zeitpunkt(minute), nullptr);
    minute += 6;
    const Heizkreisschnittstelle& h = heizkreis().Eingaben.back();
    const TSpeicher03Schritt& s = speicher().Eingaben.back();
    const TKesselSchritt& k = kessel().Eingaben.back();
    EXPECT_EQ(h.QuelleHT, f.quelle);
    EXPECT_EQ(h.QuelleNT, f.quelle);
    EXPECT_EQ(a.DurchSpeicher(), f.durch);
    const double strom = f.quelle > 0.0 ? 0.3 : 0.0, ruecklauf = f.quelle > 0.0 ? 32.0 : 0.0;
    const double laden = f.laden ? L : 0.0;
    // The store takes the full heating flow only through the open valve,
    // the mixed return in both cases.
    EXPECT_NEAR(s.mHzg, f.durch ? strom : 0.0, 1e-12);
    EXPECT_NEAR(s.THzgRuecklauf, ruecklauf, 1e-12);
    EXPECT_NEAR(k.Volumenstrom, f.heizanteil + laden, 1e-12);
    EXPECT_EQ(s.mNH, laden);
    // The boiler's inlet: the heating return as the store hands it on, or
    // past the store, mixed with the loading return.
    const double heizung = f.durch ? 45.0 : ruecklauf;
    EXPECT_NEAR(k.TRuecklauf, (strom * heizung + laden * 40.0) / (strom + laden), 1e-9);
    EXPECT_EQ(k.Anforderung, f.laden || f.bedarf > 0.0 ? 1 : 0);
    // The store's flow temperature while it asks for heat, never below the
    // branches' flow temperature.
    EXPECT_EQ(k.Solltemperatur, f.nachheizung ? 65.0 : 52.0);
    EXPECT_EQ(kreis().Eingaben.back().TOben, erster ? 0.0 : 61.0);
    // The store asks the station's supply only while it draws.
    EXPECT_EQ(s.SollVorgabe, f.zapfung > 0.0 ? 55.0 : 52.0);
    erster = false;
  }
}

// The boiler's heat parts into what the store took of the loading circuit
// and the rest, which went to the heating.
TEST_F(SAKombispeicherTest, TheBoilersHeatPartsIntoStoreAndHeating) {
  TSAKombispeicherFWWstation& a = eingerichteteAnlage();
  heizkreisAntwortet();
  const double waerme[] = {8000.0, 3000.0, 0.0, 12000.0};
  const double speicherteil[] = {2500.0, 3000.0, 0.0, -100.0};
  const TErgrecListe& e = a.getErgrecListe();
  for (size_t i = 0; i < 4; ++i) {
    kessel().Waerme = waerme[i];
    speicher().Antwort.QNH = speicherteil[i];
    a.rechne(zeitpunkt(600 + 6 * static_cast<int32_t>(i)), nullptr);
    EXPECT_EQ(double{e[KombispeicherErgKesselSpeicher]->Wert}, speicherteil[i]);
    EXPECT_DOUBLE_EQ(e[KombispeicherErgKesselSpeicher]->Wert + e[KombispeicherErgKesselHzg]->Wert, waerme[i]);
    EXPECT_EQ(double{e[PufferErgZusatz]->Wert}, waerme[i]);
  }
}

// A repeated minute restores the valve as the minute found it; a new run
// starts with it closed.
TEST_F(SAKombispeicherTest, ARepeatedMinuteAndANewRunRestoreTheValve) {
  TSAKombispeicherFWWstation& a = eingerichteteAnlage();
  heizkreisAntwortet();
  heizwaerme().Bedarf = 5000.0;
  speicher().Antwort.THzgEin = 50.0;
  speicher().Antwort.THzgAus = 50.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  TSimZeit zeit = zeitpunkt(600);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);  // the store reports its sensors
  ASSERT_FALSE(a.DurchSpeicher());
  NaechsterSchritt(zeit);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  ASSERT_TRUE(a.DurchSpeicher());
  const TSpeicher03Schritt erster = speicher().Eingaben.back();
  // The minute again, with the valve closed in between.
  speicher().Antwort.THzgAus = 0.0;
  zustand.Vorbereiten(zeit.Zaehler);
  ASSERT_FALSE(a.DurchSpeicher());
  a.rechne(zeit, nullptr);
  EXPECT_TRUE(a.DurchSpeicher());
  EXPECT_EQ(bytes(&speicher().Eingaben.back(), sizeof erster), bytes(&erster, sizeof erster));

  a.initrechne(true, nullptr);
  EXPECT_FALSE(a.DurchSpeicher());
}

// Annual values into the stand-ins' records; the balance record, the
// schema of the type and the balance check on them.
TEST_F(SAKombispeicherTest, TheEnergyBalanceItsSchemaAndTheBalanceCheck) {
  TSAKombispeicherFWWstation& a = neueAnlage();
  TAttrappe& schleife = static_cast<TAttrappe&>(*kreis().getUnterkomponenten()[1]);
  schleife.E(MitKreis("E-KK", 1)).Jahr = 900.0;
  auto& kollektor = static_cast<TAttrappe&>(*schleife.getUnterkomponenten().front());
  kollektor.E(MitKreis("G Brutto, Versch.", 1)).Jahr = 3000.0;
  kollektor.E(MitKreis("G Bezug, Versch.", 1)).Jahr = 2700.0;
  speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 50.0;
  kessel().E("E-Kess").Jahr = 1000.0;
  station().Verbraucher().E("E-Zirk").Jahr = 30.0;
  station().Verbraucher().E("E-TWW").Jahr = 250.0;
  heizkreis().E("E-HK HT").Jahr = 400.0;
  heizkreis().E("E-HK NT").Jahr = 300.0;
  const TErgrecListe& e = a.getErgrecListe();
  e[PufferErgSolar]->Jahr = 900.0;
  e[PufferErgZusatz]->Jahr = 1000.0;
  e[KombispeicherErgKesselSpeicher]->Jahr = 400.0;
  e[KombispeicherErgKesselHzg]->Jahr = 600.0;

  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[6], 900.0);
  EXPECT_EQ(w[10], 400.0);   // the boiler's heat into the store
  EXPECT_EQ(w[20], 600.0);   // straight to the heating
  EXPECT_EQ(w[21], 400.0);
  EXPECT_EQ(w[22], 300.0);
  EXPECT_EQ(w[23], 100.0);   // the store's share of the space heat
  EXPECT_EQ(w[68], 3000.0);

  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A17.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  const auto pfeil = [&](const char* id) {
    return wurzel.child("objects").find_child_by_attribute("arrow", "id", id);
  };
  EXPECT_STREQ(pfeil("69").attribute("width").value(), "36.00000000");
  EXPECT_STREQ(pfeil("21").attribute("width").value(), ZahlText8(600.0 * 36.0 / 3000.0).c_str());
  EXPECT_STREQ(pfeil("24").attribute("width").value(), ZahlText8(100.0 * 36.0 / 3000.0).c_str());
  EXPECT_STREQ(wurzel.child("head").attribute("maxenergy").value(), "3000.00000000");

  // The family's check: the heating circuits' heat out, the boiler's whole
  // heat and the system's solar heat in.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "TSAKombispeicherFWWstation");
  EXPECT_EQ(double{satz.Kollektorkreiswaerme}, 900.0);
  EXPECT_EQ(double{satz.Heizkreisenergie}, 700.0);
  EXPECT_EQ(double{satz.EnergieEin}, 1900.0);
  EXPECT_EQ(double{satz.EnergieAus}, 250.0 + 30.0 + 700.0 + 50.0);
}

// A run with an empty place is refused before it starts; its step does
// nothing and its balance cannot be made.
TEST_F(SAKombispeicherTest, ARunWithAnEmptyPlaceIsRefused) {
  TPufferFabrik::Fehlend = {"Tbrenner_mod"};
  GibKomponenteFrei(m_anlage);
  m_anlage = ErzeugeKomponente("Solaranlagen", "TSAKombispeicherFWWstation");
  m_anlage->init(true, "A17", nullptr, nullptr, 0, 0);
  EXPECT_EQ(anlage().kessel, nullptr);
  meldungen.Meldungen.clear();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  anlage().initrechne(true, nullptr);
  EXPECT_NO_THROW(anlage().rechne(zeitpunkt(600), nullptr));
  TEnergiebilanz w{};
  EXPECT_THROW(anlage().geturkompdata(DatenIdEnergiebilanz, w.data()), QuelException);
}

TEST_F(SAKombispeicherTest, TheStoreSearchAsksForATankOnTheHeatingReturn) {
  SetzeLadedialog(&TLadedialog::Zeige);
  TSAKombispeicherFWWstation& a = neueAnlage();
  Vorgabesatz v{};
  v.SpVolPuff = 1.0;
  TKlassenSatz klassen;
  TAbstractKomp* platz = a.pufferspeicher;
  meldungen.Meldungen.clear();
  a.sucheSpeicher(v, klassen, platz);
  EXPECT_EQ(TLadedialog::Filter, "FA=Standard;WTU=1;nh=1;puff=0;");
  EXPECT_EQ(platz, &speicher());
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
}

}  // namespace
