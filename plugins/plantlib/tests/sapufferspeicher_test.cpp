// The buffer-store system with system controller with stand-ins for its
// seven components: what a new system holds and how it binds them, the
// values it settles before a run, who gets what in its steps, its energy
// balance on the schema of the buffer systems, and the controller's picture
// in the scheme.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/tests/pufferanlagentest.h"
#include "plugins/plantlib/tests/pufferattrappen.h"

namespace {

// The controller dialog's stand-in: notes that it was opened and answers
// the test's result, with the hot-water set temperature changed.
struct TReglerdialog {
  static inline int32_t Aufrufe = 0;
  static inline int32_t Ergebnis = 2;
  static void Zeige(TAbstractKomp&, int32_t& code, void* daten) {
    ++Aufrufe;
    static_cast<TSystemregelungRec*>(daten)->WWSolltemperatur = 55.5;
    code = Ergebnis;
  }
};

class SAPufferspeicherTest : public TPufferanlagenTest<TSAPufferspeicher> {
 protected:
  void TearDown() override {
    RegistriereKomponentendialog(DialogSystemregelung, nullptr);
    RegistriereKomponentendialog(DialogSAPufferspeicher, nullptr);
    TPufferanlagenTest::TearDown();
  }

  TSAPufferspeicher& neueAnlage() {
    return erzeugePufferanlage("TSAPufferspeicher", "Puffer", PufferPlatzKessel);
  }
  TAttrappeSpeicher03& speicher() { return platz<TAttrappeSpeicher03>(PufferPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(PufferPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(PufferPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(PufferPlatzHeizwaerme); }
  TAttrappeStation& station() { return platz<TAttrappeStation>(PufferPlatzStation); }
  TAttrappeSolarkreis& kreis() { return platz<TAttrappeSolarkreis>(PufferPlatzSolarkreis); }

  TSAPufferspeicher& eingerichteteAnlage() {
    neueAnlage();
    return eingerichtet();
  }
};

TEST_F(SAPufferspeicherTest, ANewSystemHasTheDefaultsItsIdentityAndSevenBoundPlaces) {
  TSAPufferspeicher& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAPufferspeicher");
  EXPECT_EQ(int32_t{k.Klassenindex}, 37);
  EXPECT_EQ(k.Hersteller.str(), "Corvell GmbH");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 304);
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_TRUE(a.getUnterkomponenten()[i]) << i;
  EXPECT_EQ(a.heizwaerme, &heizwaerme());
  EXPECT_EQ(a.heizkreis, &heizkreis());
  EXPECT_EQ(a.Solarkreis, &kreis());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.FWstation, &station());
  ASSERT_NE(a.Regelung(), nullptr);

  const TSAPufferspeicherdata& p = a.Parameter();
  EXPECT_EQ(p.Umgebungstemperatur, 20.0);
  EXPECT_EQ((std::array<int, 7>{p.HTAnbindung, p.NTAnbindung, p.WWAnbindung, p.Heizzweig1, p.Heizzweig2, p.Merker16,
                                p.WWVorrang}),
            (std::array<int, 7>{1, 2, 1, 1, 1, 1, 0}));
  const TSystemregelungRec& r = p.Steuersatz;
  EXPECT_EQ((std::array<double, 11>{r.WWSolltemperatur, r.WWZielwert, r.Modus3Differenz, r.HzgZielwert, r.MinVorlauf,
                                    r.MinAussentemperatur, r.Aussentemperaturgrenze, r.WWEinschaltdifferenz,
                                    r.Reserve64, r.WWZielwertSommer, r.WWZielwertWinter}),
            (std::array<double, 11>{50, 60, 10, 45, 30, -14, 13, 8, 0, 60, 75}));
  EXPECT_EQ((std::array<int, 4>{r.Waermeerzeuger, r.Wohnungsanwendung, r.NurImSommer, r.AlleTageGleich}),
            (std::array<int, 4>{0, 1, 0, 1}));
  for (const auto& tag : r.Betriebszeiten)
    for (uint8_t stunde : tag) EXPECT_EQ(stunde, 1);
  EXPECT_EQ(p.ZirkWT, 0);

  // The store's connections: bytes 4, 7, 18 to 20, 22 and 26 set and the
  // detail key "P" at byte 29; sent before and after its four services.
  const auto* b = reinterpret_cast<const uint8_t*>(&speicher().Konfiguration);
  const std::set<size_t> gesetzt = {4, 7, 18, 19, 20, 22, 26};
  for (size_t i = 0; i < 29; ++i) EXPECT_EQ(b[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
  EXPECT_EQ(speicher().Konfiguration.Detail.str(), "P");
  EXPECT_EQ(speicher().Konfigurationen, 2);
  // Then the picture of a "Standard" boiler type.
  EXPECT_EQ(speicher().Ids, (std::vector<std::pair<uint8_t, int>>{{10, 1}, {12, 1}, {17, 1}, {16, 1}, {31, 1}}));
  EXPECT_EQ(speicher().Anzeigename, "Fa=Corvell");
  EXPECT_EQ(station().Ids, (std::vector<std::pair<uint8_t, double>>{{28, 1}}));
  // Hidden in the system, then the circuit's defaults.
  EXPECT_EQ(kreis().Ids, (std::vector<std::pair<uint8_t, bool>>{{4, false}, {2, false}}));
  std::string filter;
  a.getFirmenkennungFilter(filter);
  EXPECT_EQ(filter, "FA=Corvell;");
  EXPECT_EQ(a.getErgrecListe().size(), 6u);
  EXPECT_FALSE(a.zweiKollektorkreisemoeglich());
  EXPECT_EQ(a.getkollektorkreis1_obj(), kreis().getUnterkomponenten()[1].get());
  EXPECT_EQ(a.getkollektorkreis2_obj(), kreis().getUnterkomponenten()[2].get());
}

TEST_F(SAPufferspeicherTest, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAPufferspeicher& a = neueAnlage();
  a.Parameter().WWVorrang = 1;
  a.Parameter().Steuersatz.Betriebszeiten[2][5] = 0;
  a.Parameter().ZirkWT = 1;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("puffer.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  TAbstractKomp* geladen = platz.get();
  auto& b = static_cast<TSAPufferspeicher&>(*geladen);
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  EXPECT_EQ(b.heizwaerme, plaetze[PufferPlatzHeizwaerme].get());
  EXPECT_EQ(b.heizkreis, plaetze[PufferPlatzHeizkreis].get());
  EXPECT_EQ(b.Solarkreis, plaetze[PufferPlatzSolarkreis].get());
  EXPECT_EQ(b.pufferspeicher, plaetze[PufferPlatzSpeicher].get());
  EXPECT_EQ(b.kessel, plaetze[PufferPlatzKessel].get());
  EXPECT_EQ(b.FWstation, plaetze[PufferPlatzStation].get());
  ASSERT_NE(b.Regelung(), nullptr);
  EXPECT_EQ(b.Regelung()->Daten().Betriebszeiten[2][5], 0);
}

TEST_F(SAPufferspeicherTest, TheHeatGeneratorFollowsTheTemplatesText) {
  struct Fall {
    const char* text;
    uint8_t art;
    double ww, hzg, fuss;
  };
  const Fall faelle[] = {
      {"Pellet WP", 2, 48.0, 40.0, 25.0},
      {"BHKW Pellet", 3, 60.0, 45.0, 30.0},
      {"Brennwertkessel", 0, 60.0, 45.0, 30.0},
      {"Pelletkessel", 1, 60.0, 45.0, 30.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    TSystemregelungRec r = neueAnlage().Parameter().Steuersatz;
    TSAPufferspeicher::WaermeerzeugerAusText(r, f.text);
    EXPECT_EQ(r.Waermeerzeuger, f.art);
    EXPECT_EQ(r.WWZielwert, f.ww);
    EXPECT_EQ(r.HzgZielwert, f.hzg);
    EXPECT_EQ(r.MinVorlauf, f.fuss);
  }
}

TEST_F(SAPufferspeicherTest, TheValuesSettledBeforeARun) {
  // The store picture by the boiler's type: the last marker that matches.
  const std::pair<const char*, uint8_t> bilder[] = {
      {"Gas-Brennwerttherme", 0}, {"Brennwertkessel", 1},     {"Gastherme", 0},          {"Therme mit Brennwert", 1},
      {"Standard", 1},            {"Pelletkessel", 2},        {"Waermepumpe Sole", 3},
  };
  for (const auto& [typ, bild] : bilder) EXPECT_EQ(TSAPufferspeicher::Speicherbildart(typ), bild) << typ;
  EXPECT_NEAR(TSAPufferspeicher::berechneKesselmassenstrom(1.0, 10000.0, 30000.0), 0.95694, 1e-5);
  EXPECT_NEAR(TSAPufferspeicher::berechneKesselmassenstrom(3.0, 0.0, 1000.0), 3000.0 / 36000.0, 1e-12);

  std::vector<double> stunden(StundenImJahr), mittel(StundenImJahr);
  for (int32_t h = 0; h < StundenImJahr; ++h) stunden[h] = h % 97;
  TSAPufferspeicher::bildeGleitendesMittel(stunden.data(), mittel.data());
  EXPECT_DOUBLE_EQ(mittel[0], (stunden[8759] + stunden[0]) / 2.0);
  EXPECT_DOUBLE_EQ(mittel[500], (stunden[499] + stunden[500]) / 2.0);

  TSAPufferspeicher& a = eingerichteteAnlage();
  EXPECT_NEAR(a.Regelung()->heizkurve(0.0), 37.2222, 1e-4);
  // 8 kW of the heat demand, the station's 30 kW and the store's 1 m³.
  EXPECT_NEAR(a.Kesselmassenstrom(), 8000.0 / 41800.0 + 30000.0 / 41800.0, 1e-12);
  EXPECT_EQ(kessel().getKennungPtr()->Name.str(), "Kessel");
  EXPECT_EQ(speicher().Kopplung.Kollektorflaeche, 6.0);
  EXPECT_EQ(speicher().Kopplung.MitHeizung, 1);
  EXPECT_EQ(speicher().Einrichtungen, 2);
  // Residential use, then the picture of a "Standard" boiler type.
  const auto& ids = speicher().Ids;
  EXPECT_NE(std::find(ids.begin(), ids.end(), std::pair<uint8_t, int>{30, 1}), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), std::pair<uint8_t, int>{31, 1}), ids.end());
  const auto& stationsIds = station().Ids;
  EXPECT_NE(std::find(stationsIds.begin(), stationsIds.end(), std::pair<uint8_t, double>{34, 50.0}),
            stationsIds.end());
  EXPECT_EQ(station().Auslegung.Umgebungstemperatur, 20.0);
  // Only the low-temperature branch of the stand-in takes part.
  EXPECT_EQ(a.Parameter().Heizzweig1, 0);
  EXPECT_EQ(a.Parameter().Heizzweig2, 1);
  EXPECT_NE(a.getErgrecListe()[PufferErgEinsparung]->Kurzname.str().find("Testoel"), std::string::npos);
  EXPECT_FALSE(a.hatStundenmodell());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

TEST_F(SAPufferspeicherTest, TheHeatingMarkFollowsTheHeatingLoad) {
  struct Fall {
    const char* vorher;
    bool heizung;
    const char* nachher;
  };
  const Fall faelle[] = {
      {"WW=1;Hzg=1;SB=0", false, "WW=1;Hzg=0;SB=0"},
      {"WW=1;Hzg=0;SB=0", true, "WW=1;Hzg=1;SB=0"},
      {"WW=1;Hzg=1;SB=0", true, "WW=1;Hzg=1;SB=0"},
      {"WW=1;SB=0", false, "WW=1;SB=0"},
  };
  for (const Fall& f : faelle) {
    std::string text = f.vorher;
    SetzeHeizungsmerkmal(text, f.heizung);
    EXPECT_EQ(text, f.nachher) << f.vorher;
  }
}

// A run with an empty place is refused before it starts, naming the place.
TEST_F(SAPufferspeicherTest, ARunWithAnEmptyPlaceIsRefused) {
  TPufferFabrik::Fehlend = {"TWWstation"};
  neueAnlage();
  EXPECT_EQ(anlage().FWstation, nullptr);
  meldungen.Meldungen.clear();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("trinkwasserstation"), std::string::npos);
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeitpunkt(600, 6), nullptr);  // nothing to step, nothing fails
}

// The heating circuit's supply in a step: the store's heating supply, or
// nothing while hot water has priority, the store reheats and the station
// draws.
TEST_F(SAPufferspeicherTest, HotWaterPriorityStopsTheHeating) {
  struct Fall {
    uint8_t vorrang, nachheizung;
    double zapfung;
    bool gesperrt;
  };
  const Fall faelle[] = {{1, 1, 0.1, true}, {0, 1, 0.1, false}, {1, 0, 0.1, false}, {1, 1, 0.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.vorrang} << int{f.nachheizung} << f.zapfung);
    TSAPufferspeicher& a = eingerichteteAnlage();
    a.Parameter().WWVorrang = f.vorrang;
    speicher().Antwort.NHEin = f.nachheizung;
    speicher().Antwort.THzgVorlauf = 48.0;
    station().Zapfstrom = f.zapfung;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.MassenstromHT = 0.1;
    heizkreis().Antwort.RuecklaufHT = 36.0;
    a.rechne(zeitpunkt(600, 6), nullptr);  // the store reports
    a.rechne(zeitpunkt(606, 6), nullptr);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben.back();
    const TSpeicher03Schritt& s = speicher().Eingaben.back();
    EXPECT_EQ(h.QuelleHT, f.gesperrt ? 0.0 : 48.0);
    EXPECT_EQ(h.QuelleNT, f.gesperrt ? 0.0 : 48.0);
    EXPECT_DOUBLE_EQ(s.mHzg, f.gesperrt ? 0.0 : 0.3);
    EXPECT_NEAR(s.THzgRuecklauf, f.gesperrt ? 0.0 : 32.0, 1e-12);
    EXPECT_EQ(s.mWW, f.zapfung);
  }
}

// The boiler loads the store only after a demand and while it runs; which
// zone it loads follows heating and reheating demand.
TEST_F(SAPufferspeicherTest, TheControllerDecidesTheBoilersLoadingAndZone) {
  TSAPufferspeicher& a = eingerichteteAnlage();
  TSpeicher03Schritt& antwort = speicher().Antwort;
  // Cold store: the reheating asks; the boiler runs from the next step on.
  antwort.TNHEin = antwort.TNHAus = 30.0;
  antwort.THzgEin = 20.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_EQ(speicher().Eingaben.back().mNH, 0.0);  // no demand before
  EXPECT_EQ(kessel().Eingaben.back().Anforderung, 1);
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ(speicher().Eingaben.back().mNH, a.Kesselmassenstrom());
  EXPECT_EQ(kessel().Eingaben.back().Volumenstrom, a.Kesselmassenstrom());
  // Warm store: no demand, and no flow in the step after.
  antwort.TNHEin = antwort.TNHAus = antwort.THzgEin = 80.0;
  a.rechne(zeitpunkt(612, 6), nullptr);
  EXPECT_EQ(kessel().Eingaben.back().Anforderung, 0);
  a.rechne(zeitpunkt(618, 6), nullptr);
  EXPECT_EQ(speicher().Eingaben.back().mNH, 0.0);

  // The zone: the heating zone only when the heating asks and the hot water
  // does not.
  struct Fall {
    bool heizbedarf, nachheizung;
    uint8_t warmwasserzone;
  };
  const Fall faelle[] = {{false, false, 1}, {false, true, 1}, {true, true, 1}, {true, false, 0}};
  int32_t minute = 700;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.heizbedarf << f.nachheizung);
    heizwaerme().Bedarf = f.heizbedarf ? 5000.0 : 0.0;
    antwort.TNHEin = antwort.TNHAus = f.nachheizung ? 30.0 : 80.0;
    antwort.THzgEin = 20.0;  // below every heating curve
    a.rechne(zeitpunkt(minute, 6), nullptr);
    a.rechne(zeitpunkt(minute + 6, 6), nullptr);
    minute += 12;
    EXPECT_EQ(a.Schrittsaetze().Speicher.NHOben, f.warmwasserzone);
    EXPECT_EQ(kessel().Eingaben.back().Heiztag, f.heizbedarf ? 1 : 0);
  }
}

// A minute the year loop computes again starts every child and the
// controller from the same state.
TEST_F(SAPufferspeicherTest, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAPufferspeicher& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  speicher().Antwort.TNHEin = 30.0;
  speicher().Antwort.TNHAus = 50.0;  // the lower sensor below its target: the timer runs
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
  }
  zustand.Vorbereiten(zeit.Zaehler);
  const std::vector<uint8_t> regler = bytes(a.Regelung(), sizeof *a.Regelung());
  a.rechne(zeit, nullptr);
  const TSpeicher03Schritt speicher1 = speicher().Eingaben.back();
  const TKesselSchritt kessel1 = kessel().Eingaben.back();
  const TSolarkreisDaten kreis1 = kreis().Eingaben.back();
  const Heizkreisschnittstelle heizkreis1 = heizkreis().Eingaben.back();
  const TWWStationSchritt station1 = station().Eingaben.back();
  const std::vector<uint8_t> nachher = bytes(a.Regelung(), sizeof *a.Regelung());
  // The pass is discarded and the same minute computed again.
  zustand.Vorbereiten(zeit.Zaehler);
  EXPECT_EQ(bytes(a.Regelung(), sizeof *a.Regelung()), regler);
  a.rechne(zeit, nullptr);
  EXPECT_EQ(bytes(&speicher().Eingaben.back(), sizeof speicher1), bytes(&speicher1, sizeof speicher1));
  EXPECT_EQ(bytes(&kessel().Eingaben.back(), sizeof kessel1), bytes(&kessel1, sizeof kessel1));
  EXPECT_EQ(bytes(&kreis().Eingaben.back(), sizeof kreis1), bytes(&kreis1, sizeof kreis1));
  EXPECT_EQ(bytes(&heizkreis().Eingaben.back(), sizeof heizkreis1), bytes(&heizkreis1, sizeof heizkreis1));
  EXPECT_EQ(bytes(&station().Eingaben.back(), sizeof station1), bytes(&station1, sizeof station1));
  EXPECT_EQ(bytes(a.Regelung(), sizeof *a.Regelung()), nachher);
}

TEST_F(SAPufferspeicherTest, TheStepsResultsFromTheSolarHeatAndTheBoiler) {
  TSAPufferspeicher& a = eingerichteteAnlage();
  speicher().Antwort.TBelRuecklauf = 30.0;
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 40.0;
  kreis().Antwort.Einstrahlung = 10000.0;
  kessel().Waerme = 2000.0;
  a.rechne(zeitpunkt(600, 6), nullptr);  // the store reports its return
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ(kreis().Eingaben.back().TRuecklauf, 30.0);
  const TErgrecListe& e = a.getErgrecListe();
  const double solar = 10.0 * 0.1 * 4180.0;
  EXPECT_DOUBLE_EQ(e[PufferErgSolar]->Wert, solar);
  EXPECT_DOUBLE_EQ(e[PufferErgZusatz]->Wert, 2000.0);
  EXPECT_DOUBLE_EQ(e[PufferErgDeckung]->Wert2, solar + 2000.0);
  EXPECT_DOUBLE_EQ(e[PufferErgNutzungsgrad]->Wert2, 10000.0);
  EXPECT_DOUBLE_EQ(e[PufferErgEinsparung]->Wert, solar / 0.8 / (a.Systemdatenblock().BezugHu ? 36e6 : 38e6));
  // The solar record repeats the loops' heat: it is no balance energy.
  EXPECT_EQ(e[PufferErgSolar]->Bilanzkategorie, 0);
}

TEST_F(SAPufferspeicherTest, AFailingStepIsReportedAndTheRunGoesOn) {
  TSAPufferspeicher& a = eingerichteteAnlage();
  kessel().Wirft = true;
  meldungen.Meldungen.clear();
  EXPECT_NO_THROW(a.rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(a.getErgrecListe()[PufferErgSolar]->Wert, 0.0) << "the step's results are not written";
  EXPECT_EQ(a.Laufsummen().Schrittminuten, 0);
}

// The annual summary from the results' years, each ratio only over a
// reference above 0.
TEST_F(SAPufferspeicherTest, TheSummaryTakesTheYearsResults) {
  TSAPufferspeicher& a = eingerichteteAnlage();
  const TErgrecListe& e = a.getErgrecListe();
  e[PufferErgSolar]->Jahr = 3000.0;
  e[PufferErgCO2]->Jahr = 700.0;
  e[PufferErgDeckung]->Jahr = 3000.0;
  e[PufferErgDeckung]->Jahr2 = 12000.0;
  e[PufferErgNutzungsgrad]->Jahr = 3000.0;
  e[PufferErgNutzungsgrad]->Jahr2 = 0.0;
  TMainInfo info{};
  info.Nutzungsgrad = -1.0;
  a.getmaininfo(info);
  EXPECT_EQ(info.ESolarWW, 3000.0);
  EXPECT_EQ(info.CO2Einsparung, 700.0);
  EXPECT_DOUBLE_EQ(info.DeckungGes, 0.25);
  EXPECT_EQ(info.Nutzungsgrad, -1.0);
  EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
  EXPECT_TRUE(info.WWSp2ohne);
  EXPECT_TRUE(info.WWBereitschaftsspeicherohne);
  EXPECT_FALSE(info.PufferSpohne);
  EXPECT_FALSE(info.Heizungohne);
  EXPECT_EQ(info.Brennstoff.Name.str(), "Testoel");
}

// The boiler catalogue offers the system's firm's boilers of the kinds its
// heat generator allows.
TEST_F(SAPufferspeicherTest, TheBoilerCatalogueFollowsTheHeatGenerator) {
  struct TKesselkatalog : TAbstractDatabaseDialogConfig {
    void AddGridColumns(TGridColumns&) const override {}
    std::string GetDialogCaption() const override { return {}; }
  };
  const std::vector<std::vector<std::string>> arten = {
      {"Gaskessel", "Gasbrennwertkessel", "Oelbrennwertkessel"}, {"Pelletkessel", "Holzkessel"}, {"Waermepumpe"},
      {"BHKW"}};
  TSAPufferspeicher& a = neueAnlage();
  for (uint8_t art = 0; art < 4; ++art) {
    TKesselkatalog katalog;
    katalog.SetProductTypes({"Standardkessel=S", "Waermepumpe=W", "Gaskessel=G", "Gasbrennwertkessel=GB",
                             "Oelbrennwertkessel=OB", "Holzkessel=H", "Pelletkessel=P", "BHKW=B"});
    a.Parameter().Steuersatz.Waermeerzeuger = art;
    a.setDatabaseFilterForBoilers(katalog);
    std::vector<std::string> schluessel;
    for (const std::string& t : katalog.GetProductTypes()) schluessel.push_back(t.substr(0, t.find('=')));
    EXPECT_EQ(schluessel, arten[art]) << int{art};
    EXPECT_EQ(katalog.Herstellerfilter, std::vector<std::string>{"Corvell GmbH"});
  }
}

// The family's arrow rule with other arrows for the circulation and the hot
// water, an arrow hidden always and pictures and arrows hidden by type.
TEST(PfeilregelPufferanlage, TakesItsArrowsAndWhatItHidesAsParameters) {
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(
      "<s><head maxarrowwidth='10' maxenergy='0'/><objects>"
      "<arrow id='32' visible='1'/><arrow id='30' align='left' visible='1'/><arrow id='21' visible='1'/>"
      "<arrow id='24' visible='1'/><arrow id='22' align='left' visible='1'/><arrow id='23' align='right' visible='1'/>"
      "<graphic id='6' visible='1'/><graphic id='7' visible='1'/><graphic id='8' visible='1'/></objects></s>"));
  TPufferschemaregel regel;
  regel.Zirkulation = 32;
  regel.Warmwasser = 30;
  regel.Verborgen = {21};
  regel.NachTyp = {{5, {6, 7}, {22, 23, 24}}};
  TEnergiebilanz w{};
  w[31] = 0.0;  // no circulation
  w[29] = 100.0;
  w[21] = w[22] = 50.0;
  const auto element = [&](const char* art, const char* id) {
    return d.document_element().child("objects").find_child_by_attribute(art, "id", id);
  };
  PfeilregelPufferanlage(d.document_element(), w, 4, regel);
  EXPECT_STREQ(element("arrow", "32").attribute("visible").value(), "0");
  EXPECT_STREQ(element("arrow", "30").attribute("align").value(), "center");
  EXPECT_STREQ(element("arrow", "21").attribute("visible").value(), "0");
  EXPECT_STREQ(element("arrow", "24").attribute("visible").value(), "1");
  EXPECT_STREQ(element("graphic", "6").attribute("visible").value(), "1");
  PfeilregelPufferanlage(d.document_element(), w, 5, regel);
  for (const char* id : {"22", "23", "24"}) EXPECT_STREQ(element("arrow", id).attribute("visible").value(), "0") << id;
  EXPECT_STREQ(element("graphic", "6").attribute("visible").value(), "0");
  EXPECT_STREQ(element("graphic", "7").attribute("visible").value(), "0");
  EXPECT_STREQ(element("graphic", "8").attribute("visible").value(), "1");
}

class SAPufferspeicherSchemaTest : public SAPufferspeicherTest {
 protected:
  // Annual values into the stand-ins' records, the loops' with their suffixes.
  void setzeJahreswerte(double ht, double nt, double zirk) {
    for (size_t p = 1; p <= 2; ++p) {
      if (!kreis().getUnterkomponenten()[p]) continue;
      TAttrappe& k = static_cast<TAttrappe&>(*kreis().getUnterkomponenten()[p]);
      const auto i = static_cast<int32_t>(p);
      k.E(MitKreis("E-KK", i)).Jahr = 100.0 * i;
      auto& kollektor = static_cast<TAttrappe&>(*k.getUnterkomponenten().front());
      kollektor.E(MitKreis("G Brutto, Versch.", i)).Jahr = 1000.0 * i;
      kollektor.E(MitKreis("G Bezug, Versch.", i)).Jahr = 900.0 * i;
      kollektor.E(MitKreis("WV-Koll opt", i)).Jahr = 200.0 * i;
      kollektor.E(MitKreis("WV-Koll therm", i)).Jahr = 300.0 * i;
      kollektor.E(MitKreis("WV-Koll Rohrinnen", i)).Jahr = 10.0 * i;
      kollektor.E(MitKreis("WV-Koll RohrauSZen", i)).Jahr = 20.0 * i;
    }
    speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 50.0;
    kessel().E("PE-WaErmeerzeuger").Jahr = 700.0;
    kessel().E("E-Kess").Jahr = 600.0;
    station().Verbraucher().E("E-Zirk").Jahr = zirk;
    station().Verbraucher().E("E-TWW").Jahr = 250.0;
    heizkreis().E("E-HK HT").Jahr = ht;
    heizkreis().E("E-HK NT").Jahr = nt;
  }
  TEnergiebilanz bilanz() {
    TEnergiebilanz w{};
    anlage().geturkompdata(DatenIdEnergiebilanz, w.data());
    return w;
  }
  pugi::xml_document schema() {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A12.xml").c_str()));
    return d;
  }
  static pugi::xml_node pfeil(pugi::xml_node wurzel, int id) {
    return wurzel.child("objects").find_child_by_attribute("arrow", "id", std::to_string(id).c_str());
  }
};

TEST_F(SAPufferspeicherSchemaTest, TheEnergyBalanceSumsTheLoopsAndTheChildren) {
  neueAnlage();
  setzeJahreswerte(400.0, 300.0, 30.0);
  const TEnergiebilanz w = bilanz();
  EXPECT_EQ(w[6], 300.0);      // both loops' heat under their suffixes
  EXPECT_EQ(w[68], 3000.0);
  EXPECT_EQ(w[0], 0.0);        // not drawn for this type
  EXPECT_EQ(w[1], 600.0);
  EXPECT_EQ(w[2], 900.0);
  EXPECT_EQ(w[4], 30.0);
  EXPECT_EQ(w[5], 60.0);
  EXPECT_EQ(w[3], w[4] + w[5] + w[6]);
  EXPECT_EQ(w[7], 50.0);
  EXPECT_EQ(w[8], 30.0);
  EXPECT_EQ(w[9], 700.0);
  EXPECT_EQ(w[10], 600.0);
  EXPECT_EQ(w[11], 250.0);
  EXPECT_EQ(w[21], 400.0);
  EXPECT_EQ(w[22], 300.0);
  EXPECT_EQ(w[23], w[21] + w[22]);

  // An absent loop adds nothing.
  kreis().leere(2);
  const TEnergiebilanz ohne = bilanz();
  EXPECT_EQ(ohne[6], 100.0);
  EXPECT_EQ(ohne[68], 1000.0);
  EXPECT_EQ(ohne[3], 10.0 + 20.0 + 100.0);

  // A child without a record the balance names: an error, nothing written.
  TEnergiebilanz fest{};
  fest.fill(7.0);
  kessel().E("E-Kess").Kurzname = "anders";
  EXPECT_THROW(anlage().geturkompdata(DatenIdEnergiebilanz, fest.data()), QuelException);
  EXPECT_EQ(fest[10], 7.0);
}

TEST_F(SAPufferspeicherSchemaTest, TheSchemaShowsWhatTheSystemDelivered) {
  struct Fall {
    const char* name;
    double ht, nt, zirk;
    const char *sichtbar9, *mitte12, *sichtbar22, *mitte22, *sichtbar23, *mitte23;
  };
  const Fall faelle[] = {
      {"everything", 400, 300, 30, "1", "left", "1", "left", "1", "right"},
      {"no circulation", 400, 300, 0, "0", "center", "1", "left", "1", "right"},
      {"only the low-temperature branch", 0, 300, 30, "1", "left", "0", "left", "1", "center"},
      {"only the high-temperature branch", 400, 0, 30, "1", "left", "1", "center", "0", "right"},
      {"no heating", 0, 0, 30, "1", "left", "0", "left", "1", "center"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    setzeJahreswerte(f.ht, f.nt, f.zirk);
    pugi::xml_document d = schema();
    pugi::xml_node wurzel = d.document_element();
    anlage().FillEnergieSchema(wurzel, TMainInfo{});
    EXPECT_STREQ(pfeil(wurzel, 9).attribute("visible").value(), f.sichtbar9);
    EXPECT_STREQ(pfeil(wurzel, 12).attribute("align").value(), f.mitte12);
    EXPECT_STREQ(pfeil(wurzel, 22).attribute("visible").value(), f.sichtbar22);
    EXPECT_STREQ(pfeil(wurzel, 22).attribute("align").value(), f.mitte22);
    EXPECT_STREQ(pfeil(wurzel, 23).attribute("visible").value(), f.sichtbar23);
    EXPECT_STREQ(pfeil(wurzel, 23).attribute("align").value(), f.mitte23);
    // The gross irradiation is the largest energy: its arrow is the widest.
    EXPECT_STREQ(pfeil(wurzel, 69).attribute("width").value(), "36.00000000");
    EXPECT_STREQ(wurzel.child("head").attribute("maxenergy").value(), "3000.00000000");
    EXPECT_STREQ(pfeil(wurzel, 24).attribute("width").value(),
                 ZahlText8((f.ht + f.nt) * 36.0 / 3000.0).c_str());
  }
}

TEST_F(SAPufferspeicherSchemaTest, ZerosAndAShortTemplateAreFilledWithoutError) {
  neueAnlage();
  setzeJahreswerte(0, 0, 0);
  for (size_t p = 1; p <= 2; ++p) kreis().leere(p);
  kessel().E("PE-WaErmeerzeuger").Jahr = kessel().E("E-Kess").Jahr = 0.0;
  speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 0.0;
  station().Verbraucher().E("E-TWW").Jahr = 0.0;
  pugi::xml_document d = schema();
  pugi::xml_node wurzel = d.document_element();
  anlage().FillEnergieSchema(wurzel, TMainInfo{});
  EXPECT_STREQ(wurzel.child("head").attribute("maxenergy").value(), "0.00000000");
  for (pugi::xml_node a : wurzel.child("objects").children("arrow"))
    EXPECT_STREQ(a.attribute("width").value(), "1") << a.attribute("id").value();

  // Without the heating arrows, and for type "A6.1" whose pictures of the
  // heating are hidden.
  pugi::xml_document kurz;
  ASSERT_TRUE(kurz.load_string(
      "<s><head maxarrowwidth='10' maxenergy='0'/><objects>"
      "<arrow id='9' width='0' visible='1'/><arrow id='12' width='0' align='left' visible='1'/>"
      "<graphic id='6' visible='1'/><graphic id='3' visible='1'/></objects></s>"));
  setzeJahreswerte(0, 0, 0);
  pugi::xml_node k = kurz.document_element();
  anlage().getKennungPtr()->Typ = "A6.1";
  EXPECT_NO_THROW(anlage().FillEnergieSchema(k, TMainInfo{}));
  EXPECT_STREQ(k.child("objects").find_child_by_attribute("graphic", "id", "6").attribute("visible").value(), "0");
  EXPECT_STREQ(k.child("objects").find_child_by_attribute("graphic", "id", "3").attribute("visible").value(), "1");
  EXPECT_STREQ(pfeil(k, 12).attribute("align").value(), "center");
}

TEST_F(SAPufferspeicherSchemaTest, TheBalanceCheckCountsTheSystemsSolarHeatAndTheHeating) {
  neueAnlage();
  setzeJahreswerte(400.0, 300.0, 30.0);
  anlage().getErgrecListe()[PufferErgSolar]->Jahr = 900.0;
  Bilanzpruefsatz satz{};
  anlage().bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "TSAPufferspeicher");
  EXPECT_EQ(satz.Einstrahlung, 900.0 + 1800.0);
  EXPECT_EQ(satz.Kollektorkreiswaerme, 900.0);
  EXPECT_EQ(satz.Kesselwaerme, 600.0);
  EXPECT_EQ(satz.Heizkreisenergie, 700.0);
  EXPECT_EQ(satz.Speicherverluste[2], 50.0);
  EXPECT_EQ(satz.EnergieEin, 1500.0);
  EXPECT_EQ(satz.EnergieAus, 250.0 + 30.0 + 700.0 + 50.0);
  EXPECT_DOUBLE_EQ(satz.RelativeDifferenz, (1500.0 - 1030.0) / 1500.0);
}

// A click in the controller's picture selects it; the system's dialog call
// then opens the controller's dialog, whose OK takes the record back.
TEST_F(SAPufferspeicherTest, TheControllersPictureOpensItsDialog) {
  TSAPufferspeicher& a = eingerichteteAnlage();
  TTestBackend backend;
  backend.Dateigroesse = {52, 40};
  const std::string bilder = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = ordner.string() + "/";
  std::ofstream(ordner / "corvellregler.bmp") << "";
  TPunkt ende;
  a.initpaint({10, 0}, ende, true);
  Pfade().StandardBitmapPfad = bilder;
  // 5 right of and 50 above the store, 10 pixels wider than the picture.
  const TPunkt s = speicher().Gezeichnet;
  const TRechteck r{s.X + 5, s.Y - 50, s.X + 5 + 62, s.Y - 10};
  a.resize({0, 0}, 0.5);
  const auto halb = [](int32_t v) { return static_cast<int32_t>(std::lround(v * 0.5)); };
  TAbstractKomp* gefunden = nullptr;
  EXPECT_TRUE(a.isSelected({halb(r.Left) + 3, halb(r.Top) + 3}, gefunden));
  EXPECT_EQ(gefunden, &a);
  EXPECT_TRUE(a.ReglerbildGewaehlt());
  EXPECT_TRUE(a.isSelected({halb(r.Right), halb(r.Bottom)}, gefunden));  // the edges belong to it
  EXPECT_TRUE(a.ReglerbildGewaehlt());
  EXPECT_TRUE(a.isSelected({halb(r.Right) + 1, halb(r.Bottom)}, gefunden));
  EXPECT_FALSE(a.ReglerbildGewaehlt());

  RegistriereKomponentendialog(DialogSystemregelung, &TReglerdialog::Zeige);
  TReglerdialog::Aufrufe = 0;
  a.isSelected({halb(r.Left) + 3, halb(r.Top) + 3}, gefunden);
  const TSAPufferspeicherdata vorher = a.Parameter();
  TReglerdialog::Ergebnis = 2;
  int32_t code = -10;
  a.showdialog(code, nullptr);
  EXPECT_EQ(code, -10);
  EXPECT_EQ(TReglerdialog::Aufrufe, 1);
  EXPECT_EQ(bytes(&a.Parameter(), sizeof vorher), bytes(&vorher, sizeof vorher));

  TReglerdialog::Ergebnis = 1;
  const int32_t einrichtungen = speicher().Einrichtungen;
  a.showdialog(code, nullptr);
  EXPECT_EQ(code, -10);
  EXPECT_EQ(double{a.Parameter().Steuersatz.WWSolltemperatur}, 55.5);
  EXPECT_EQ(double{a.Regelung()->Daten().WWSolltemperatur}, 55.5);
  EXPECT_EQ(speicher().Einrichtungen, einrichtungen + 2);  // set up again in full
  EXPECT_NE(std::find(station().Ids.begin(), station().Ids.end(), std::pair<uint8_t, double>{34, 55.5}),
            station().Ids.end());
}

// The system's dialog: the scheme is drawn anew after OK, with or without
// changes, and after a cancelled dialog that changed something (a store
// replaced from the library stays); a plain Cancel leaves it.
struct TSystemdialog {
  static inline int32_t Ergebnis = 2;
  static void Zeige(TAbstractKomp&, int32_t& code, void*) { code = Ergebnis; }
};

TEST_F(SAPufferspeicherTest, TheSchemeIsDrawnAnewAfterADialogThatChangedIt) {
  TSAPufferspeicher& a = eingerichteteAnlage();
  RegistriereKomponentendialog(DialogSAPufferspeicher, &TSystemdialog::Zeige);
  const struct {
    int32_t ergebnis;
    bool gezeichnet;
  } faelle[] = {{1, true}, {1001, true}, {1002, true}, {2, false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ergebnis);
    speicher().Gezeichnet = {-1, -1};
    TSystemdialog::Ergebnis = f.ergebnis;
    int32_t code = -10;
    a.showdialog(code, nullptr);
    EXPECT_EQ(code, f.ergebnis);
    EXPECT_EQ(speicher().Gezeichnet.X != -1, f.gezeichnet);
  }
}

}  // namespace
