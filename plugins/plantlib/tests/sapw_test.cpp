// The process-heat systems with a catalogue buffer store (the boiler on the
// store, "A13", and in series behind it, "A14") with stand-ins for their
// five components: what a new system holds and how it binds its store,
// who gets what in its steps and its energy balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapw_2.h"
#include "plugins/plantlib/tests/sapwtest.h"

namespace {

TEST_F(SAPWTest, ANewSystemHasTheDefaultsItsIdentityAndFiveBoundPlaces) {
  TSAPW_1& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAPW_1");
  EXPECT_EQ(int32_t{k.Klassenindex}, 22);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Typ.str(), "A13");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;ProzW=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);
  ASSERT_EQ(a.getUnterkomponenten().size(), 5u);
  EXPECT_EQ(a.kollektorfeld, &feld());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.pwaerme, &last());
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_EQ(a.getErgrecListe().size(), 6u);
  EXPECT_FALSE(a.hatStundenmodell());
  // The block: 20 °C in the room, byte 10 set, everything else clear.
  std::vector<uint8_t> erwartet(40, 0);
  const double raum = 20.0;
  std::memcpy(erwartet.data(), &raum, sizeof raum);
  erwartet[10] = 1;
  EXPECT_EQ(bytes(&a.Parameter(), sizeof a.Parameter()), erwartet);
  EXPECT_EQ(speicher().Anzeigename, "WTO=0;WTU=0");
  a.getKennungPtr()->BildnameFest = 1;
  Ladeinfo info{};
  EXPECT_TRUE(a.getladeinfoZeile(info));
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A13");
  EXPECT_EQ(a.getKennungPtr()->BildnameFest, 0);
}

// The catalogue store's record as bytes: collector loop below, through-flow
// and upper reheating, two outlet corrections, sized from the collector
// area, detail "P", the layers without heat conduction.
TEST_F(SAPWTest, TheStoresConfigurationAsBytes) {
  const std::set<size_t> gesetzt = {5, 6, 11, 18, 19, 26, 286};
  TSAPW_1& a = neueAnlage();
  const OrvatKonfiguration& k = speicher().Konfiguration;
  EXPECT_EQ(bytes(&a.Speicherkonfiguration(), sizeof k), bytes(&k, sizeof k));
  const auto* b = reinterpret_cast<const uint8_t*>(&k);
  for (size_t i = 0; i < sizeof k; ++i) {
    if (i == 29 || i == 30) continue;
    EXPECT_EQ(b[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
  }
  EXPECT_EQ(b[29], 1);
  EXPECT_EQ(b[30], 'P');
}

TEST_F(SAPWTest, TheFirmFiltersTheStore) {
  for (const auto& [hersteller, filter] :
       {std::pair{"Standard", "WTO=0;WTU=0"}, std::pair{"MARBECK international kg", "FA=Marbeck;WTO=0;WTU=0"}}) {
    SCOPED_TRACE(hersteller);
    TSAPW_1& a = neueAnlage();
    a.getKennungPtr()->Hersteller = hersteller;
    a.setzekomponenten();
    EXPECT_EQ(speicher().Anzeigename, filter);
  }
}

TEST_F(SAPWTest, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAPW_1& a = neueAnlage();
  a.Parameter().Umgebungstemperatur = 16.5;
  a.Parameter().Reserve33[2] = 7;
  a.Parameter().Basisoptionen[1] = 1;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("pw.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAPW_1&>(*platz.get());
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 5u);
  EXPECT_EQ(b.kollektorfeld, plaetze[PWPlatzKollektorfeld].get());
  EXPECT_EQ(b.pufferspeicher, plaetze[PWPlatzSpeicher].get());
  EXPECT_EQ(b.kessel, plaetze[PWPlatzKessel].get());
  EXPECT_EQ(b.pwaerme, plaetze[PWPlatzLast].get());
  EXPECT_EQ(static_cast<TAttrappeOrvat&>(*plaetze[PWPlatzSpeicher]).Konfiguration.OhneSchichtleitung, 1);
}

TEST_F(SAPWTest, ARunWithAnEmptyPlaceIsRefused) {
  TPWFabrik::Fehlend = {"TProzesswaerme"};
  neueAnlage();
  TPWFabrik::Fehlend.clear();
  EXPECT_EQ(anlage().pwaerme, nullptr);
  meldungen.Meldungen.clear();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("ProzesswaErme"), std::string::npos);
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeitpunkt(600, 6), nullptr);  // nothing to step, nothing fails
}

// The set-up: the load with the system's measured process heat, the field
// with its exchanger, the boiler sized for the load's peak and setting its
// own flow, the store sized from the area for the load's supply; the
// system serves process heat only.
TEST_F(SAPWTest, TheSetUpSizesBoilerAndStoreForTheLoad) {
  TSAPW_1& a = eingerichteteAnlage();
  EXPECT_EQ(last().Lage, &a.Systemdatenblock().Prozesswaermeimport);
  EXPECT_EQ(feld().Konfig.WTOption, WTOptionMit);
  const TKesselAuslegung& k = a.Kesselauslegung();
  EXPECT_EQ((std::array<double, 4>{k.Leistung1, k.Leistung2, k.Leistung3, k.Leistung4}),
            (std::array<double, 4>{0.0, 0.0, 0.0, 41800.0}));
  EXPECT_EQ(k.Volumenstromregelung, 1);
  EXPECT_EQ(k.Vorrang, 0);
  EXPECT_EQ(speicher().Auslegung.Kollektorflaeche, 6.0);
  EXPECT_EQ(speicher().Auslegung.Verbrauch, 0.0);
  EXPECT_EQ(speicher().Auslegung.WWSolltemperatur, 60.0);
  const TSystemdaten& block = a.Systemdatenblock();
  EXPECT_EQ((std::array<int, 3>{block.DienstWW, block.DienstHzg, block.DienstPW}), (std::array<int, 3>{0, 0, 1}));
}

// The first step: the load is offered the store's start, 20 °C, and draws
// nothing below its minimum; the store's reheating gets the boiler's start,
// 50 °C without flow, and asks the load's supply; without the store's
// demand the boiler is asked -1000 °C, with it the store's set outlet.
TEST_F(SAPWTest, TheFirstStepAndTheBoilerOnTheStoresDemand) {
  for (uint8_t anforderung : {0, 1}) {
    SCOPED_TRACE(int{anforderung});
    TSAPW_1& a = eingerichteteAnlage();
    last().Strom = 0.2;
    speicher().Antwort.NHAnforderung = anforderung;
    speicher().Antwort.TNHVorlaufSoll = 68.0;
    speicher().Antwort.TNHAustritt = 41.0;
    a.rechne(zeitpunkt(600, 6), nullptr);
    EXPECT_EQ(last().Eingaben.back().Vorlauf, 20.0);
    const OrvatSpeicherdaten& s = speicher().Eingaben.back();
    EXPECT_EQ(s.mEntAustritt, 0.0);
    EXPECT_EQ(s.TNHVorlauf, 50.0);
    EXPECT_EQ(s.mNH, 0.0);
    EXPECT_EQ(s.TNHSollVariabel, 60.0);
    const TKesselSchritt& k = kessel().Eingaben.back();
    EXPECT_EQ(k.Solltemperatur, anforderung ? 68.0 : -1000.0);
    EXPECT_EQ(k.Anforderung, anforderung);
    EXPECT_EQ(k.TRuecklauf, 41.0);
    EXPECT_EQ(a.Laufsummen().MinutenPufferkreis, 0);
  }
}

// From the second step the load takes the store's top outlet of the step
// before; its flow leaves the top and returns into the bottom, and the
// step counts as process-heat run time.
TEST_F(SAPWTest, TheLoadDrawsFromTheStoresTop) {
  TSAPW_1& a = eingerichteteAnlage();
  speicher().Antwort.TEntAustritt = 61.0;  // 62 °C after the first step
  last().Strom = 0.2;
  a.rechne(zeitpunkt(600, 6), nullptr);
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ(last().Eingaben.back().Vorlauf, 62.0);
  const OrvatSpeicherdaten& s = speicher().Eingaben.back();
  EXPECT_EQ(s.mEntAustritt, 0.2);
  EXPECT_EQ(s.mEntUnten, 0.2);
  EXPECT_EQ(s.mEntMitte, 0.0);
  EXPECT_EQ(s.TEntUnten, 40.0);
  EXPECT_EQ(a.Laufsummen().MinutenPufferkreis, 6);
  EXPECT_EQ(a.Laufsummen().Schrittminuten, 12);
}

// The field on the store's collector sensor and return, released unless
// the store's collector connection is too hot; its heat is the solar heat.
TEST_F(SAPWTest, TheFieldChargesTheStore) {
  TSAPW_1& a = eingerichteteAnlage();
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
  EXPECT_DOUBLE_EQ(ergebnis(PufferErgSolar), 4180.0);
  EXPECT_DOUBLE_EQ(ergebnis(PufferErgZusatz), 2000.0);
  EXPECT_DOUBLE_EQ(ergebnis2(PufferErgDeckung), 6180.0);
  EXPECT_DOUBLE_EQ(ergebnis2(PufferErgNutzungsgrad), 10000.0);
  EXPECT_EQ(a.getErgrecListe()[PufferErgSolar]->Bilanzkategorie, 0);
}

// Every record a step changes is the year loop's: the repeated minute
// starts from the records the first attempt started from, boiler and field
// included.
TEST_F(SAPWTest, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  for (const char* klasse : {"TSAPW_1", "TSAPW_2"}) {
    SCOPED_TRACE(klasse);
    TSAPW_1& a = eingerichteteAnlage(klasse);
    TSchrittzustandsspeicher zustand;
    zustand.Erfasse(a);
    speicher().Antwort.TEntAustritt = 60.0;
    speicher().Antwort.NHAnforderung = 1;
    speicher().Antwort.TNHVorlaufSoll = 63.0;
    last().Strom = 0.1;
    feld().Leistung = 2000.0;
    TSimZeit zeit = zeitpunkt(600, 6);
    for (int i = 0; i < 3; ++i) {
      zustand.Vorbereiten(zeit.Zaehler);
      a.rechne(zeit, nullptr);
      NaechsterSchritt(zeit);
    }
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    const OrvatSpeicherdaten speicher1 = speicher().Eingaben.back();
    const TKesselSchritt kessel1 = kessel().Eingaben.back();
    const TKollektorfeldDaten feld1 = feld().Eingaben.back();
    const Prozesswaermeschnittstelle last1 = last().Eingaben.back();
    speicher().Eingaben.pop_back();  // the stand-in counts its steps
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    EXPECT_EQ(bytes(&speicher().Eingaben.back(), sizeof speicher1), bytes(&speicher1, sizeof speicher1));
    EXPECT_EQ(bytes(&kessel().Eingaben.back(), sizeof kessel1), bytes(&kessel1, sizeof kessel1));
    EXPECT_EQ(bytes(&feld().Eingaben.back(), sizeof feld1), bytes(&feld1, sizeof feld1));
    EXPECT_EQ(bytes(&last().Eingaben.back(), sizeof last1), bytes(&last1, sizeof last1));
  }
}

TEST_F(SAPWTest, AFailingStepIsReportedAndTheRunGoesOn) {
  TSAPW_1& a = eingerichteteAnlage();
  kessel().Wirft = true;
  meldungen.Meldungen.clear();
  EXPECT_NO_THROW(a.rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(a.Laufsummen().Schrittminuten, 0);
}

TEST_F(SAPWTest, TheEnergyBalanceTakesTheFieldTheStoreTheBoilerAndTheLoad) {
  TSAPW_1& a = eingerichteteAnlage();
  SetzeJahre(feld(), speicher(), kessel(), last());
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  TEnergiebilanz erwartet{};
  for (auto [i, wert] : {std::pair{0, 8000.0},
                         {1, 2000.0},
                         {2, 1500.0},
                         {3, 3300.0},
                         {4, 100.0},
                         {5, 200.0},
                         {6, 3000.0},
                         {7, 400.0},
                         {9, 4500.0},
                         {10, 4000.0},
                         {55, 6500.0},
                         {68, 9000.0}})
    erwartet[static_cast<size_t>(i)] = wert;
  EXPECT_EQ(w, erwartet);
}

// In came the field's and the boiler's heat less what the store kept, out
// went the process heat and the store's losses.
TEST_F(SAPWTest, TheBalanceCheckCountsTheProcessHeatAsOutput) {
  TSAPW_1& a = eingerichteteAnlage();
  SetzeJahre(feld(), speicher(), kessel(), last());
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(double{satz.Einstrahlung}, 8000.0);
  EXPECT_EQ(double{satz.EnergieEin}, 3000.0 + 4000.0 - 100.0);
  EXPECT_EQ(double{satz.EnergieAus}, 6500.0 + 400.0);
  EXPECT_EQ(double{satz.Differenz}, 0.0);
  EXPECT_EQ(double{satz.RelativeDifferenz}, 0.0);
}

// Its own identity and store: collector loop and through-flow only, the
// layers conducting; the boiler sized for the load's peak with the load's
// design flow, setting none of its own.
TEST_F(SAPW2Test, IdentityStoreAndBoilerOfTheSystemWithTheBoilerInSeries) {
  TSAPW_1& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAPW_2");
  EXPECT_EQ(int32_t{k.Klassenindex}, 23);
  EXPECT_EQ(k.Typ.str(), "A14");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;ProzW=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);
  EXPECT_EQ(a.getUnterkomponenten().size(), 5u);
  const std::set<size_t> gesetzt = {5, 6, 18, 19, 26};
  const OrvatKonfiguration& konf = speicher().Konfiguration;
  const auto* b = reinterpret_cast<const uint8_t*>(&konf);
  for (size_t i = 0; i < sizeof konf; ++i) {
    if (i == 29 || i == 30) continue;
    EXPECT_EQ(b[i], gesetzt.count(i) ? 1 : 0) << "byte " << i;
  }
  EXPECT_EQ(b[29], 1);
  EXPECT_EQ(b[30], 'P');
  EXPECT_EQ(speicher().Anzeigename, "WTO=0;WTU=0");

  eingerichteteAnlage();
  const TKesselAuslegung& kessel = anlage().Kesselauslegung();
  EXPECT_EQ(kessel.Leistung4, 41800.0);
  EXPECT_EQ(kessel.Volumenstromregelung, 0);
  EXPECT_EQ(kessel.Volumenstrom, 0.5);
  EXPECT_EQ(speicher().Auslegung.WWSolltemperatur, 60.0);
}

// The boiler in series on the catalogue store's top; the store itself has
// no reheating.
TEST_F(SAPW2Test, TheBoilerLiftsTheProcessFlowWhenTheStoreIsTooCold) {
  pruefeSerienkessel(
      "TSAPW_2", [&](double t) { speicher().Antwort.TEntAustritt = t - 1.0; },  // the stand-in warms by 1 K a step
      [&] {
        const OrvatSpeicherdaten& s = speicher().Eingaben.back();
        EXPECT_EQ(s.mNH, 0.0);
        EXPECT_EQ(s.mEntAustritt, 0.2);
      });
}

// A run starts with the boiler's release cleared: after a run whose last
// step had the boiler released, the next run's first step offers the
// load the store's start, not the boiler's.
TEST_F(SAPW2Test, EveryRunStartsWithTheBoilersReleaseCleared) {
  TSAPW_1& a = eingerichteteAnlage();
  last().Mindestvorlauf = 0.0;
  last().Strom = 0.2;
  speicher().Antwort.TEntAustritt = 40.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ(last().Eingaben.back().Vorlauf, 60.0);
  a.initrechne(true, nullptr);
  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_EQ(last().Eingaben.back().Vorlauf, 20.0);
}

// The process heat split: what came from the store, what the boiler added,
// on the catalogue store and on the general tank (its loss of its "P"
// part); entries 55 and 56 together are the load's "E-PW".
TEST_F(SAPW2Test, TheEnergyBalanceSplitsTheProcessHeat) {
  for (const char* klasse : {"TSAPW_2", "TSAPW_2_1"}) {
    SCOPED_TRACE(klasse);
    TSAPW_1& a = SAPWTest::eingerichteteAnlage(klasse);
    if (std::string(klasse) == "TSAPW_2_1")
      SetzeJahre(feld(), platz<TAttrappeSpeicher03>(PWPlatzSpeicher), kessel(), last());
    else
      SetzeJahre(feld(), speicher(), kessel(), last());
    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    EXPECT_EQ(w[9], 0.0);
    EXPECT_EQ(w[10], 0.0);
    EXPECT_EQ(w[33], 4500.0);
    EXPECT_EQ(w[55], 2500.0);
    EXPECT_EQ(w[56], 4000.0);
    EXPECT_EQ(w[55] + w[56], 6500.0);
    EXPECT_EQ(w[7], 400.0);
    EXPECT_EQ(w[6], 3000.0);
    // The balance check is the same as with the boiler on the store.
    Bilanzpruefsatz satz{};
    a.bilanzpruefen(&satz);
    EXPECT_EQ(double{satz.EnergieEin}, 6900.0);
    EXPECT_EQ(double{satz.EnergieAus}, 6900.0);
  }
}

// Each type's energy-flow template carries exactly the arrows its balance
// fills; the widest is the template's largest width, none is hidden and
// each keeps its alignment.
TEST_F(SAPWTest, TheEnergyFlowTemplatesCarryTheFilledArrows) {
  struct Fall {
    const char* klasse;
    const char* datei;
    std::set<int> pfeile;
  };
  const Fall faelle[] = {
      {"TSAPW_1", "EBS_A13.xml", {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 56, 69}},
      {"TSAPW_2", "EBS_A14.xml", {1, 2, 3, 4, 5, 6, 7, 8, 34, 56, 57, 69}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    TSAPW_1& a = eingerichteteAnlage(f.klasse);
    SetzeJahre(feld(), speicher(), kessel(), last());
    pugi::xml_document d;
    ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/" + f.datei).c_str()));
    pugi::xml_document vorher;
    vorher.reset(d);
    pugi::xml_node wurzel = d.document_element();
    a.FillEnergieSchema(wurzel, TMainInfo{});
    std::set<int> ids;
    double breiteste = 0.0;
    for (pugi::xml_node p : wurzel.child("objects").children("arrow")) {
      ids.insert(p.attribute("id").as_int());
      breiteste = std::max(breiteste, p.attribute("width").as_double());
      EXPECT_STREQ(p.attribute("visible").value(), "1") << p.attribute("id").value();
      const pugi::xml_node alt =
          vorher.document_element().child("objects").find_child_by_attribute("arrow", "id", p.attribute("id").value());
      EXPECT_STREQ(p.attribute("align").value(), alt.attribute("align").value());
    }
    EXPECT_EQ(ids, f.pfeile);
    EXPECT_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
    EXPECT_EQ(wurzel.child("head").attribute("maxenergy").as_double(), 9000.0);
  }
}

// The schemes: each pipe ends where a component's picture has its
// connection (the store's as its picture answers them), and every pipe
// lies inside the scheme.
TEST_F(SAPWTest, TheSchemesPipesMeetTheComponentsConnections) {
  const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
  OrvatAnschlussorte orte{};  // as the catalogue tank draws these systems' connections
  orte.Kollektor = paar({0, 145}, {0, 171});
  orte.Entladung = paar({130, 17}, {130, 171});
  orte.Nachheizung = paar({130, 59}, {130, 83});
  const TPunkt o{10, 20};
  for (auto [klasse, breite] :
       {std::pair{"TSAPW_1", 520}, std::pair{"TSAPW_2", 540}, std::pair{"TSAPW_2_1", 540}}) {
    SCOPED_TRACE(klasse);
    const bool inReihe = std::string(klasse) != "TSAPW_1", tank = std::string(klasse) == "TSAPW_2_1";
    TTestBackend backend;
    neueAnlage(klasse);
    OrvatAnschlussorte o2 = orte;
    if (inReihe) o2.Nachheizung = {};
    // The general tank answers its connections as the catalogue tank does.
    if (tank)
      platz<TAttrappeSpeicher03>(PWPlatzSpeicher).Orte = o2;
    else
      speicher().Orte = o2;
    TPunkt ende;
    anlage().initpaint(o, ende, true);
    int32_t b = 0, h = 0;
    anlage().getPosition(b, h);
    EXPECT_EQ(b, breite);
    EXPECT_EQ(h, 300);
    ASSERT_NE(anlage().getBild(), nullptr);
    const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
    // A pipe's course (as zeichneRohr takes it) ends at p, an absolute point.
    const auto rohrende = [&](TPunkt p, const char* was) {
      EXPECT_TRUE(flaeche.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
    };
    const TPunkt sp = tank ? platz<TAttrappeSpeicher03>(PWPlatzSpeicher).Gezeichnet : speicher().Gezeichnet;
    const auto amSpeicher = [&](TPunkt q) { return TPunkt{sp.X + q.X, sp.Y + q.Y}; };
    for (const Speicheranschlusspaar* p : {&o2.Kollektor, &o2.Entladung, &o2.Nachheizung}) {
      if (!p->Vorhanden) continue;
      rohrende(amSpeicher(p->Oben), "the store's upper connection");
      rohrende(amSpeicher(p->Unten), "the store's lower connection");
    }
    // The boiler's flow and return at its left edge, the load's supply and
    // return at its bottom, the field's pipes (a stand-in of 100 x 60
    // without picture) at its right edge.
    const TPunkt k = kessel().Gezeichnet, l = last().Gezeichnet, f = feld().Gezeichnet;
    rohrende({k.X, k.Y + 13}, "the boiler's flow");
    rohrende({k.X, k.Y + 73}, "the boiler's return");
    rohrende({l.X + 4, l.Y + 70}, "the load's supply");
    rohrende({l.X + 14, l.Y + 70}, "the load's return");
    rohrende({f.X + 100, f.Y + 15}, "the field's upper pipe");
    rohrende({f.X + 100, f.Y + 41}, "the field's lower pipe");
    EXPECT_TRUE(flaeche.AlleLinienIn(breite, 300));
    // The pictures (the store's as the stand-in draws it; the boiler's
    // 60 x 90, the load's 80 x 70 as in the program) inside the scheme.
    const std::pair<TPunkt, TPunkt> bilder[] = {{sp, {130, 190}}, {k, {60, 90}}, {l, {80, 70}}, {f, {100, 60}}};
    for (const auto& [p, g] : bilder) {
      EXPECT_GE(p.X, o.X);
      EXPECT_GE(p.Y, o.Y);
      EXPECT_LE(p.X + g.X, o.X + breite);
      EXPECT_LE(p.Y + g.Y, o.Y + 300);
    }
    // The load right of the boiler, which neither of its pipes crosses.
    EXPECT_GT(l.X + 4, k.X + 60);
  }
}

}  // namespace
