// The collector field for several consumers: as a component (identity,
// results, defaults, configuration and renaming, saving), its sizing, its
// step on a stand-in loop (the start step of a direct charge, the pool's
// heat exchanger, repeated minutes, no hourly run), summary and report.
#include "plugins/collectorlib/kollektorfeldersb1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double cWasser = 4180.0;
// 40 l/(h m²) of 40 % glycol on 10 m², and 35 l/(h m²) of water [W/K].
constexpr double CNenn = 415.467;
constexpr double CSek = 35.0 / 3600.0 * 4180.0 * 10.0;

// The stand-in loop with the same nominal capacity flow for all three connections.
class TSBKreis : public TTestKreis {
 public:
  void initrechne(bool, void* daten) override {
    auto& f = *static_cast<TKollkreisDurchfluss*>(daten);
    f.Kapazitaetsstrom1 = f.Kapazitaetsstrom2 = f.Kapazitaetsstrom3 = C0;
    f.Gesamtflaeche = Flaeche;
  }
};

using TKonfig = std::array<TAnbindungsKonfig, AnzahlAnbindungen>;

TKonfig Anbindungen(std::initializer_list<std::pair<const char*, int8_t>> vorhanden) {
  TKonfig k{};
  size_t i = 0;
  for (auto [name, option] : vorhanden) {
    k[i].Vorhanden = 1;
    k[i].WTOption = option;
    k[i].Name = name;
    ++i;
  }
  for (; i < AnzahlAnbindungen; ++i) k[i].WTOption = WTOptionOhne;
  return k;
}

class KollektorfeldSBTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    neuesFeld();
  }
  void neuesFeld() {
    if (feld) {
      TAbstractKomp* k = feld;
      GibKomponenteFrei(k);
    }
    feld = static_cast<TKollektorfelderSB1*>(FeldFabrik("", "TKollektorfelderSB1"));
    feld->init(true, "", nullptr, nullptr, 0, 0);
    feld->setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  void konfiguriere(const TKonfig& anbindungen) {
    TKollektorfeldSBKonfig konfig;
    konfig.Anbindungen = &anbindungen;
    feld->setparams(&konfig);
  }
  // The defaults' three consumers, the pool through a stand-in exchanger
  // (when there is a pool's exchanger), on the stand-in loop; a run prepared.
  void starte() {
    kreis = ErsetzeDurchTestKreis<TSBKreis>(*feld, feld->Kollektorkreis());
    kreis->C0 = CNenn;
    if (TAbstractKomp* alt = feld->Waermetauscher(2)) {
      auto* neu = new TTestWT;
      ++Pfade().Urkompindex;
      neu->init(true, "Testtauscher", nullptr, nullptr, 0, 0);
      feld->ersetzeKomponente(alt, neu);
      wt = neu;
    }
    feld->initrechne(true, &flaeche);
    d = TKollektorfeldSBDaten{};
    for (size_t i = 0; i < AnzahlAnbindungen; ++i) d.TReferenz[i] = d.TRuecklauf[i] = 30.0;
    d.TZiel[2] = 40.0;
    zaehler = 0;
  }
  // One six-minute step with the requests given; the loop gives `tAus`.
  void schritt(double tAus, std::array<uint8_t, 4> anforderung) {
    kreis->TAus = tAus;
    kreis->Einstrahlung = 5000.0;
    for (size_t i = 0; i < 4; ++i) d.Anforderung[i] = anforderung[i];
    feld->rechne(Zeitpunkt(zaehler, 6), &d);
    zaehler += 6;
  }
  double wert(const char* kurzname) { return feld->findeErgrecKurz(kurzname)->Wert; }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKollektorfelderSB1* feld = nullptr;
  TSBKreis* kreis = nullptr;
  TTestWT* wt = nullptr;
  TKollektorfeldSBDaten d;
  double flaeche = 0;
  int32_t zaehler = 0;
};

TEST_F(KollektorfeldSBTest, IsTheFieldOfRowFourWithItsDefaults) {
  const TKomponentenKennung& k = *feld->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "kollektorfelderSB1");
  EXPECT_EQ(k.Klassenname.str(), "TKollektorfelderSB1");
  EXPECT_EQ(k.Klassenindex, 4);
  EXPECT_EQ(k.Name.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(k.AnzahlUnterkomponenten, 5);
  EXPECT_EQ(k.Parametergroesse, 664);
  ASSERT_NE(feld->Kollektorkreis(), nullptr);
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(feld->Waermetauscher(i), nullptr) << i;
    EXPECT_EQ(feld->Waermetauscher(i)->getDetailindex(), static_cast<int32_t>(i + 1));
  }

  const TKollektorfeldSBParameter& p = feld->Parameter();
  EXPECT_EQ(p.Glykolanteil, 0.4);
  EXPECT_EQ(p.AnzahlArmaturen, 8);
  EXPECT_EQ(p.Prioritaetenregelung, 1);
  EXPECT_EQ(p.EnergetischeRegelung, 0);
  const char* namen[] = {"Warmwasserbereitung", "Heizungspufferspeicher", "Schwimmbad", "nicht belegt"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TAnbindung& a = p.Anbindung[i];
    EXPECT_EQ(a.Name.str(), namen[i]);
    EXPECT_EQ(a.Vorhanden, i < 3 ? 1 : 0);
    EXPECT_EQ(a.MitWT, i == 2 ? 1 : 0);
    EXPECT_EQ(a.Prioritaet, i + 1);
  }

  struct Ergebnis {
    const char* kurzname;
    int32_t art;
    uint8_t ausgabe, bilanz;
  };
  const Ergebnis erwartet[] = {
      {"T-Ein/Aus WW", 0, 0, 0},  {"T-Ein/Aus Hzg", 0, 0, 0}, {"T-SB Ein/Aus", 0, 0, 0},  {"T-KK RL", 17, 1, 0},
      {"T-KK RL Max", 15, 2, 0},  {"T-KK VL", 17, 1, 0},      {"E-KK", 1, 2, 0},          {"E-KK WW", 1, 2, 199},
      {"E-KK Hzg", 1, 2, 199},    {"E-KK->SB", 1, 2, 199},    {"Nutz Koll", 5, 2, 0}};
  const TErgrecListe& liste = feld->getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(erwartet));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(erwartet[i].kurzname);
    EXPECT_EQ(liste[i]->Kurzname.str(), erwartet[i].kurzname);
    EXPECT_EQ(liste[i]->Einheit, erwartet[i].art);
    EXPECT_EQ(liste[i]->Ausgabe, erwartet[i].ausgabe);
    EXPECT_EQ(liste[i]->Bilanzkategorie, erwartet[i].bilanz);
  }
}

TEST_F(KollektorfeldSBTest, TakesTheTemplatesFlowGlycolAndDifferences) {
  ErsetzeDurchTestKreis(*feld, feld->Kollektorkreis());  // the real one looks up its collector
  Vorgabesatz v{};
  v.KFVWW = 55.0;
  v.KFProzGlyk = 0.25;
  v.KFkollkreisan = 6.0;
  v.KFkollkreisaus = 2.0;
  feld->setzedefaultwerte(4, &v);
  const TKollektorfeldSBParameter& p = feld->Parameter();
  EXPECT_EQ(p.Anbindung[0].Volumenstrom, 55.0);
  EXPECT_EQ(p.Anbindung[1].Volumenstrom, 40.0);
  EXPECT_EQ(p.Glykolanteil, 0.25);
  for (const TAnbindung& a : p.Anbindung) {
    EXPECT_EQ(a.DTEin, 6.0);
    EXPECT_EQ(a.DTAus, 2.0);
  }
  v.KFkollkreisaus = 0.0;  // only both differences together
  v.KFkollkreisan = 9.0;
  feld->setzedefaultwerte(4, &v);
  EXPECT_EQ(feld->Parameter().Anbindung[3].DTEin, 6.0);
}

// Defaults on 10 m² of the real loop.
TEST_F(KollektorfeldSBTest, SizesLoopAndSecondaryFlowsFromTheArea) {
  static_cast<TKollkreis*>(feld->Kollektorkreis())->Parameter().Anzahl = 10;
  EXPECT_EQ(feld->Kollektorflaeche(), 0.0);
  feld->initrechne(true, &flaeche);
  EXPECT_EQ(flaeche, 10.0);
  EXPECT_EQ(feld->Kollektorflaeche(), 10.0);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(feld->NennKapazitaetsstrom(i), 415.47, 0.005) << i;
  EXPECT_EQ(feld->Zustand().Anbindung[0].SekKapazitaetsstrom, 0.0);
  EXPECT_NEAR(feld->Zustand().Anbindung[2].SekKapazitaetsstrom, 406.39, 0.005);
  EXPECT_NEAR(feld->Zustand().Anbindung[1].Volumenstrom, 400.0, 1e-9);
}

TEST_F(KollektorfeldSBTest, ChargesDirectlyAfterAnAnnouncingStep) {
  starte();
  schritt(60.0, {1, 0, 0, 0});  // the collector sensor starts at 0 °C: nothing charged
  EXPECT_EQ(d.Massenstrom[0], 0.0);
  EXPECT_EQ(wert("T-KK RL"), 0.0);
  schritt(60.0, {1, 0, 0, 0});
  EXPECT_NEAR(d.Massenstrom[0], -0.099394, 5e-7);
  EXPECT_EQ(kreis->Aufrufe.back().Kapazitaetsstrom, 0.0);
  EXPECT_EQ(d.Leistung[0], 0.0);
  EXPECT_EQ(d.RelativerDurchfluss, 0.0);
  EXPECT_EQ(wert("E-KK"), 0.0);
  schritt(60.0, {1, 0, 0, 0});
  EXPECT_NEAR(d.Massenstrom[0], 0.099394, 5e-7);
  EXPECT_EQ(kreis->Aufrufe.back().Kapazitaetsstrom, CNenn);
  EXPECT_EQ(kreis->Aufrufe.back().TEin, 30.0);
  EXPECT_NEAR(d.Leistung[0], (60.0 - 30.0) * CNenn, 1e-9);
  EXPECT_EQ(d.TVorlauf[0], 60.0);
  EXPECT_EQ(d.RelativerDurchfluss, 1.0);
  EXPECT_NEAR(wert("E-KK WW"), d.Leistung[0], 1e-9);
  EXPECT_NEAR(wert("E-KK"), d.Leistung[0], 1e-9);
  EXPECT_EQ(wert("T-KK RL"), 30.0);
  EXPECT_EQ(wert("T-KK VL"), 60.0);
  EXPECT_EQ(feld->findeErgrecKurz("Nutz Koll")->Wert2, 5000.0);
  // The store receives the loop's new outlet: what the loop delivered,
  // (70 - 30) K x 415.467 W/K = 16,618.68 W, not what the outlet of the
  // step before would carry.
  schritt(70.0, {1, 0, 0, 0});
  EXPECT_EQ(kreis->Aufrufe.back().TEin, 30.0);
  EXPECT_EQ(d.TVorlauf[0], 70.0);
  EXPECT_NEAR(d.Leistung[0], 16618.68, 1e-6);
  EXPECT_NEAR(wert("E-KK WW"), 16618.68, 1e-6);
  // The pool's exchanger ran idle in every step.
  ASSERT_EQ(wt->Aufrufe.size(), 4u);
  for (size_t i = 0; i < wt->Aufrufe.size(); ++i) {
    EXPECT_EQ(wt->Aufrufe[i].WpPrimaer, 0.0);
    EXPECT_EQ(wt->Aufrufe[i].WpSekundaer, 0.0);
  }
  EXPECT_EQ(d.Leistung[2], 0.0);
  EXPECT_EQ(d.Massenstrom[2], 0.0);
  EXPECT_EQ(d.Leistung[3], 0.0);
}

// The exchanger's first pass on the loop outlet of the step before gives the
// loop its inlet; its second pass on the loop's new outlet scales the
// secondary rise like the heat the loop delivered, so that the pool receives
// that heat.
TEST_F(KollektorfeldSBTest, ChargesThePoolThroughItsExchanger) {
  starte();
  const size_t vorher = wt->Aufrufe.size();
  schritt(60.0, {0, 0, 1, 0});
  schritt(60.0, {0, 0, 1, 0});  // the exchanger's charge needs no announcing step
  ASSERT_EQ(wt->Aufrufe.size(), vorher + 3) << "idle, then a first and a second pass";
  const TexternerWTSchritt& s = wt->Aufrufe[vorher + 1];
  EXPECT_EQ(s.WpPrimaer, CNenn);
  EXPECT_NEAR(s.WpSekundaer, CSek, 1e-9);
  EXPECT_EQ(s.SollTemp, 40.0);
  EXPECT_EQ(s.TPrimEin, 60.0);
  EXPECT_EQ(s.TSekEin, 30.0);
  EXPECT_EQ(wt->Aufrufe.back().SollTemp, ModusSekundaerstrom);
  EXPECT_NEAR(d.Massenstrom[2], CSek / cWasser, 1e-12);
  EXPECT_NEAR(d.Leistung[2], 5.0 * CSek, 1e-9);
  EXPECT_EQ(d.TVorlauf[2], 35.0);
  EXPECT_EQ(kreis->Aufrufe.back().TEin, 55.0) << "the exchanger's primary outlet";
  EXPECT_EQ(kreis->Aufrufe.back().Kapazitaetsstrom, CNenn);
  EXPECT_EQ(d.RelativerDurchfluss, 1.0);
  EXPECT_NEAR(wert("E-KK->SB"), 5.0 * CSek, 1e-9);
  EXPECT_EQ(wert("T-KK RL"), 55.0);
  // The loop warms from 55 to 65 °C, twice the 5 K the first pass took on
  // 60 °C: the secondary rise doubles to 10 K, 10 x 406.389 W/K.
  schritt(65.0, {0, 0, 1, 0});
  const TexternerWTSchritt& zweiter = wt->Aufrufe.back();
  EXPECT_EQ(zweiter.TPrimEin, 65.0);
  EXPECT_EQ(zweiter.WpPrimaer, CNenn);
  EXPECT_NEAR(zweiter.WpSekundaer, CSek, 1e-9);
  EXPECT_NEAR(d.TVorlauf[2], 40.0, 1e-12);
  EXPECT_NEAR(d.Leistung[2], 4063.889, 5e-4);
  EXPECT_EQ(wt->Aufrufe.back().SollTemp, ModusSekundaerstrom);
  EXPECT_EQ(feld->Zustand().WT[2].SollTemp, 40.0) << "the target stays the system's";
}

// The daily maximum of the return temperatures of connections 1 and 2 starts
// again at 0 at midnight.
TEST_F(KollektorfeldSBTest, KeepsTheDailyMaximumOfTheReturnTemperatures) {
  starte();
  d.TRuecklauf[1] = 45.0;
  d.TRuecklauf[2] = 70.0;  // the pool's return does not count
  schritt(20.0, {0, 0, 0, 0});
  d.TRuecklauf[1] = 35.0;
  schritt(20.0, {0, 0, 0, 0});
  EXPECT_EQ(wert("T-KK RL Max"), 45.0);
  zaehler = 1440;
  schritt(20.0, {0, 0, 0, 0});
  EXPECT_EQ(wert("T-KK RL Max"), 35.0);
}

TEST_F(KollektorfeldSBTest, StartsARepeatedMinuteFromTheSameState) {
  starte();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(*feld);
  const double ausgaenge[] = {60.0, 60.0, 60.0, 40.0, 60.0, 60.0};
  const std::array<uint8_t, 4> anforderungen[] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 0},
                                                  {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}};
  for (size_t i = 0; i < std::size(ausgaenge); ++i) {
    SCOPED_TRACE(i);
    zustand.Vorbereiten(zaehler);
    schritt(ausgaenge[i], anforderungen[i]);
    // Byte copies, so that the comparisons below also see the padding.
    TKollektorfeldSBZustand z1;
    std::memcpy(static_cast<void*>(&z1), &feld->Zustand(), sizeof z1);
    TKollektorfeldSBDaten d1;
    std::memcpy(static_cast<void*>(&d1), &d, sizeof d1);
    zaehler -= 6;
    d.Massenstrom[0] = d.Leistung[1] = 99.0;  // a repeated minute must not depend on what the system left
    zustand.Vorbereiten(zaehler);
    schritt(ausgaenge[i], anforderungen[i]);
    EXPECT_EQ(std::memcmp(&feld->Zustand(), &z1, sizeof z1), 0);
    EXPECT_EQ(std::memcmp(&d, &d1, sizeof d), 0);
  }
}

TEST_F(KollektorfeldSBTest, LeavesEveryOutputInTheHourlyRun) {
  starte();
  schritt(60.0, {1, 0, 0, 0});
  schritt(60.0, {1, 0, 0, 0});
  TKollektorfeldSBDaten vorher;
  std::memcpy(static_cast<void*>(&vorher), &d, sizeof vorher);
  const double e = wert("E-KK");
  const size_t aufrufe = kreis->Aufrufe.size();
  feld->kurzrechne(Zeitpunkt(600, 60), &d);
  EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
  EXPECT_EQ(wert("E-KK"), e);
  EXPECT_EQ(kreis->Aufrufe.size(), aufrufe);
}

// The pool systems configure the pool alone, or a store and the pool; the
// results then carry the names the systems look up, values by position.
TEST_F(KollektorfeldSBTest, RenamesTheResultsByThePresentConnections) {
  feld->setparams(nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Anbindung Kollektorkreis (2 WT) : keine Parameter");

  struct Fall {
    const char* name;
    TKonfig konfig;
    std::array<const char*, 6> namen;  // records 1 to 3 and 8 to 10
    std::array<uint8_t, 6> ausgabe;
  };
  const Fall faelle[] = {
      {"three", Anbindungen({{"WW", -1}, {"Puffer", -1}, {"Schwimmbad", 1}}),
       {"T-Ein/Aus WW", "T-Ein/Aus Hzg", "T-SB Ein/Aus", "E-KK WW", "E-KK Hzg", "E-KK->SB"},
       {0, 0, 0, 2, 2, 2}},
      {"store and pool", Anbindungen({{"WW-Speicher", -1}, {"Schwimmbad", 1}}),
       {"T-SP Ein/Aus", "T-SB Ein/Aus", "T-SB Ein/Aus", "E-KK->SP", "E-KK->SB", "E-KK Hzg"},
       {0, 0, 0, 2, 2, 0}},
      {"pool alone", Anbindungen({{"Schwimmbad", 1}}),
       {"T-SB Ein/Aus", "T-Ein/Aus Hzg", "T-SB Ein/Aus", "E-KK->SB", "E-KK->SP", "E-KK Hzg"},
       {0, 0, 0, 2, 0, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neuesFeld();
    konfiguriere(f.konfig);
    const TErgrecListe& liste = feld->getErgrecListe();
    const size_t nummern[] = {0, 1, 2, 7, 8, 9};
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(liste[nummern[i]]->Kurzname.str(), f.namen[i]) << nummern[i] + 1;
      EXPECT_EQ(liste[nummern[i]]->Ausgabe, f.ausgabe[i]) << nummern[i] + 1;
    }
  }
  // The pool alone: record 8 carries connection 1's power, whatever its name.
  EXPECT_EQ(feld->getErgrecListe()[7]->Langname.str(), "Vom Kollektorkreis an Schwimmbad abgegebene Energie");
  EXPECT_EQ(feld->getErgrecListe()[8]->Bilanzkategorie, 0);
  EXPECT_EQ(feld->Parameter().Anbindung[0].Name.str(), "Schwimmbad");
  EXPECT_EQ(feld->Parameter().Anbindung[0].MitWT, 1);
  EXPECT_EQ(feld->Parameter().Anbindung[1].Vorhanden, 0);
}

// A connection configured without exchanger loses it and its place is saved
// empty; the block saves and loads byte for byte, a name's damaged length
// byte is clamped.
TEST_F(KollektorfeldSBTest, DropsExchangersAndSavesItsBlockByteForByte) {
  TKonfig k = Anbindungen({{"Ein ziemlich langer Speichername", -1}, {"Schwimmbad", 1}});
  konfiguriere(k);
  EXPECT_EQ(feld->Parameter().Anbindung[0].Name.str(), "Ein ziemlich langer Sp");
  EXPECT_EQ(feld->Waermetauscher(0), nullptr);
  EXPECT_NE(feld->Waermetauscher(1), nullptr);
  EXPECT_EQ(feld->Waermetauscher(2), nullptr);
  EXPECT_EQ(feld->Waermetauscher(3), nullptr);
  EXPECT_EQ(feld->getUnterkomponenten().size(), 5u);
  EXPECT_EQ(feld->WTOption(0), WTOptionOhne);
  EXPECT_EQ(feld->WTOption(1), WTOptionMit);

  feld->Parameter().Anbindung[2].DTEin = 6.5;
  TKomponentenpuffer puffer;
  feld->speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = FeldFabrik("", "TKollektorfelderSB1");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* f = static_cast<TKollektorfelderSB1*>(geladen);
  EXPECT_EQ(std::memcmp(&f->Parameter(), &feld->Parameter(), sizeof(TKollektorfeldSBParameter)), 0);
  EXPECT_EQ(f->Waermetauscher(0), nullptr);
  EXPECT_NE(f->Waermetauscher(1), nullptr);
  EXPECT_EQ(f->getUnterkomponenten().size(), 5u);
  ASSERT_NE(f->Kollektorkreis(), nullptr);
  GibKomponenteFrei(geladen);

  feld->Parameter().Anbindung[1].Name.Laenge = 200;
  TKomponentenpuffer beschaedigt;
  feld->speichern(beschaedigt);
  beschaedigt.ZurueckAuf(0);
  geladen = FeldFabrik("", "TKollektorfelderSB1");
  geladen->laden(true, nullptr, beschaedigt, nullptr);
  EXPECT_EQ(static_cast<TKollektorfelderSB1*>(geladen)->Parameter().Anbindung[1].Name.Laenge, 22);
  GibKomponenteFrei(geladen);
}

TEST_F(KollektorfeldSBTest, GivesTheEnergiesPerConsumerToTheAnnualSummary) {
  konfiguriere(Anbindungen({{"WW-Speicher", -1}, {"Schwimmbad", 1}}));
  starte();
  feld->findeErgrecKurz("E-KK")->Jahr = 4000.0;  // [Wh]
  feld->findeErgrecKurz("E-KK->SP")->Jahr = 1000.0;
  feld->findeErgrecKurz("E-KK->SB")->Jahr = 3000.0;
  TMainInfo info{};
  info.ESolarHzg = 77.0;
  feld->getmaininfo(info);
  EXPECT_EQ(info.ESolarWW, 1000.0) << "\"E-KK->SP\" in place of the missing \"E-KK WW\"";
  EXPECT_EQ(info.ESolarHzg, 0.0) << "\"E-KK Hzg\" is there, unused";
  EXPECT_EQ(info.ESolarSB, 3000.0);
  EXPECT_EQ(info.Kollektorkreisanz, 1);
  EXPECT_EQ(info.EKollektorkreis, 4000.0);
  EXPECT_EQ(info.EKollektorkreisspez, 400.0);
  EXPECT_EQ(info.Kollektorfeldbez.str(), "Anbindung Kollektorkreis");
}

// One part per present connection, then the control: the priority order by
// the connections' priorities, or the energetic rule.
TEST_F(KollektorfeldSBTest, ReportsTheConnectionsAndTheirControl) {
  feld->Parameter().Anbindung[0].Prioritaet = 3;
  feld->Parameter().Anbindung[2].Prioritaet = 1;
  feld->Parameter().Anbindung[1].AusSpreizung = 1;
  const auto bericht = [&] {
    pugi::xml_document dokument;
    pugi::xml_node wurzel = dokument.append_child("Projektbericht");
    feld->SchreibeBericht(wurzel);
    std::ostringstream text;
    dokument.save(text);
    return text.str();
  };
  std::string text = bericht();
  for (const char* teil : {"Warmwasserbereitung", "Heizungspufferspeicher", "Schwimmbad", "Spreizung am WaErmetauscher",
                           "Anzahl der ungedaEmmten Armaturen:", "1. Schwimmbad", "2. Heizungspufferspeicher",
                           "3. Warmwasserbereitung"})
    EXPECT_NE(text.find(teil), std::string::npos) << teil;
  EXPECT_EQ(text.find("nicht belegt"), std::string::npos);
  feld->Parameter().EnergetischeRegelung = 1;
  feld->Parameter().Prioritaetenregelung = 0;
  text = bericht();
  EXPECT_NE(text.find("Es wird die Anbindung mit der niedrigsten Bezugstemperatur betrieben."), std::string::npos);
  EXPECT_EQ(text.find("1. Schwimmbad"), std::string::npos);
}

// A file whose exchanger place holds another class is refused naming the
// place; a configuration record of another size is refused too.
TEST_F(KollektorfeldSBTest, RefusesAnotherClassInAPlaceAndARecordOfAnotherSize) {
  ErwartePlatzAbgelehnt(*feld, "externerWT", "kollektoren", "Platz 2");

  double falsch = 0;
  try {
    feld->setparams(&falsch);
    ADD_FAILURE() << "a record of another size was taken";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
  }
}

}  // namespace
