// The gravity loop, step by step on a stand-in loop whose outlet the test
// sets: the flow factor, the switching of the circulation, its start step,
// repeated minutes and the hourly step; and as a component: identity,
// defaults and template, sizing on the real loop, summary and report.
#include "plugins/collectorlib/kollschwerkraft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double cWasser = 4180.0;

// The stand-in loop's hourly model: it keeps the inlet and capacity flow it
// is handed and gives the outlet the test sets.
class TStundenKreis : public TTestKreis {
 public:
  std::vector<TAufruf> Stunden;
  void kurzrechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TKollkreisSchnittstelle*>(schritt);
    Stunden.push_back({s.Kapazitaetsstrom, s.TEin});
    s.TAus = TAus;
    s.Einstrahlung = Einstrahlung;
  }
};

// A flat-plate collector that takes the product of a template as it is.
class TVorlagenKollektor : public TFlachKollektor {
 public:
  int32_t ladeAusDatenbank(const std::string&, const std::string&) override { return 1; }
};

class KollSchwerkraftTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    feld = new TKollSchwerkraft;
    ++Pfade().Urkompindex;
    feld->init(true, "", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // The stand-in loop in place of the real one; a run with a store at 20 °C.
  void starte() {
    kreis = ErsetzeDurchTestKreis<TStundenKreis>(*feld, feld->Kollektorkreis());
    TKollektorfeldKonfig konfig;
    feld->setparams(&konfig);
    feld->initrechne(true, &flaeche);
    d = TKollektorfeldDaten{};
    d.TInnen = d.TReferenz = d.TRuecklauf = 20.0;
  }
  // One step after the previous one; the loop gives `tAus`.
  void schritt(double tAus, double g = 1000.0) {
    kreis->TAus = tAus;
    kreis->Einstrahlung = g;
    feld->rechne(Zeitpunkt(zaehler, 6), &d);
    zaehler += 6;
  }
  double wert(const char* kurzname) { return feld->findeErgrecKurz(kurzname)->Wert; }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKollSchwerkraft* feld = nullptr;
  TStundenKreis* kreis = nullptr;
  TKollektorfeldDaten d;
  double flaeche = 0;
  int32_t zaehler = 0;
};

TEST(SchwerkraftFaktor, GrowsWithTheDifferenceAcrossTheLoop) {
  struct Fall {
    double differenz, faktor;
  };
  const Fall faelle[] = {{-1, 0.0}, {0, 0.1}, {2, 0.1}, {15, 0.5}, {30, 1.0}, {60, 1.2}, {180, 2.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.differenz);
    EXPECT_NEAR(SchwerkraftFaktor(40.0 + f.differenz, 40.0), f.faktor, 1e-12);
  }
}

TEST_F(KollSchwerkraftTest, IsTheGravityLoopOfRowNineWithItsLoop) {
  const TKomponentenKennung& k = *feld->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "kollektorfelder1");
  EXPECT_EQ(k.Klassenname.str(), "TKollSchwerkraft");
  EXPECT_EQ(k.Klassenindex, 9);
  EXPECT_EQ(k.Name.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(k.AnzahlUnterkomponenten, 1);
  EXPECT_EQ(k.Parametergroesse, 32);
  ASSERT_NE(feld->Kollektorkreis(), nullptr);
  EXPECT_EQ(feld->Kollektorkreis()->getKennungPtr()->Klassenname.str(), "TKollektorkreis");
  const char* erwartet[] = {"T-KK Ein/Aus", "T-KK RL", "T-KK RL Max", "T-KK VL",
                            "T-KK DT",      "Vp-KF",   "E-KK",        "Nutz Koll"};
  const TErgrecListe& liste = feld->getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(erwartet));
  for (size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i]->Kurzname.str(), erwartet[i]);
  bool flag = false;
  std::string name;
  feld->getAnzeigename(flag, name, 100);
  EXPECT_TRUE(flag);
}

// The decision of a step reads the loop outlet of the step before; the store
// reference is 20 °C, the differences 8 K on and 3 K off. Each row is one
// step: the outlet the loop gives, whether the loop circulates after it and
// the mass flow handed to the store.
TEST_F(KollSchwerkraftTest, SwitchesTheCirculationByTheDifferences) {
  starte();
  const double c0 = feld->NennKapazitaetsstrom();
  struct Fall {
    const char* was;
    double tAus;
    uint8_t freigabe;
    bool umlauf;
    double massenstrom;  // [kg/s]
  };
  const Fall faelle[] = {
      {"outlet 0 °C at the start", 28.0, 1, false, 0.0},
      {"28 °C is not above 20 + 8", 28.001, 1, false, 0.0},
      {"28.001 °C starts: no flow yet, the coming one announced", 50.0, 1, true, -(8.001 / 30.0) * c0 / cWasser},
      {"flowing by the difference 50 - 20", 35.0, 1, true, 1.0 * c0 / cWasser},
      {"flowing by 35 - 20", 23.0, 1, true, 0.5 * c0 / cWasser},
      {"23 °C stops", 40.0, 1, false, 0.0},
      {"40 °C starts again", 40.0, 1, true, -(20.0 / 30.0) * c0 / cWasser},
      {"not enabled: stops at once", 40.0, 0, false, 0.0},
      {"enabled again: starts", 40.0, 1, true, -(20.0 / 30.0) * c0 / cWasser},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    d.Freigabe = f.freigabe;
    schritt(f.tAus);
    EXPECT_EQ(feld->Zustand().Umlauf != 0, f.umlauf);
    EXPECT_NEAR(d.Massenstrom, f.massenstrom, 1e-12);
    // The loop passes no flow in the start step.
    const double c = kreis->Aufrufe.back().Kapazitaetsstrom;
    EXPECT_NEAR(c, f.massenstrom > 0 ? f.massenstrom * cWasser : 0.0, 1e-9);
    EXPECT_NEAR(d.RelativerDurchfluss, c / c0, 1e-12);
    EXPECT_EQ(d.TVorlauf, f.tAus);
    EXPECT_EQ(wert("E-KK"), d.Leistung);
    EXPECT_EQ(wert("T-KK VL"), c > 0 ? f.tAus : 0.0);
  }
}

// Switching asks for one-minute steps: before the loop when circulation
// starts, after it when the new outlet would change the state.
TEST_F(KollSchwerkraftTest, AsksForMinuteStepsWhereTheStateChanges) {
  auto* owner = new TKreisOwner;
  ++Pfade().Urkompindex;
  owner->init(true, "", nullptr, nullptr, 0, 0);
  feld->setmyowner(owner);
  starte();
  struct Fall {
    double tAus;
    int32_t feinschritte;
  };
  const Fall faelle[] = {{25.0, 0}, {30.0, 1}, {50.0, 2}, {50.0, 2}, {22.0, 3}, {22.0, 3}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tAus);
    schritt(f.tAus);
    EXPECT_EQ(owner->Feinschritte, f.feinschritte);
  }
  feld->setmyowner(nullptr);
  TAbstractKomp* o = owner;
  GibKomponenteFrei(o);
}

TEST_F(KollSchwerkraftTest, StartsARepeatedMinuteFromTheSameState) {
  starte();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(*feld);
  for (const double tAus : {40.0, 50.0, 45.0, 21.0}) {
    SCOPED_TRACE(tAus);
    zustand.Vorbereiten(zaehler);
    schritt(tAus);
    const TKollSchwerkraft::TSchrittzustand z1 = feld->Zustand();
    const TKollektorfeldDaten d1 = d;
    zaehler -= 6;
    zustand.Vorbereiten(zaehler);
    schritt(tAus);
    const TKollSchwerkraft::TSchrittzustand& z2 = feld->Zustand();
    EXPECT_EQ(z2.Umlauf, z1.Umlauf);
    EXPECT_EQ(z2.TAus, z1.TAus);
    EXPECT_EQ(z2.TRueck, z1.TRueck);
    EXPECT_EQ(z2.Tagesmaximum, z1.Tagesmaximum);
    EXPECT_EQ(d.Massenstrom, d1.Massenstrom);
    EXPECT_EQ(d.Leistung, d1.Leistung);
  }
}

// The hourly model is fed 1 K above the store's return, with the flow of the
// previous hour's outlet; the return handed back is that inlet, and the
// heat the system rejected is taken from the field's energy.
TEST_F(KollSchwerkraftTest, RunsTheHourlyModelOneKelvinAboveTheReturn) {
  starte();
  const double c0 = feld->NennKapazitaetsstrom();
  d.TRuecklauf = 30.0;
  d.TReferenz = 35.0;
  d.Leistung = 100.0;  // rejected by the system
  kreis->TAus = 61.0;
  feld->kurzrechne(Zeitpunkt(600, 60), &d);
  ASSERT_EQ(kreis->Stunden.size(), 1u);
  EXPECT_EQ(kreis->Stunden[0].TEin, 31.0);
  // The first hour starts from the loop's 20 °C: below the inlet, no flow.
  EXPECT_EQ(kreis->Stunden[0].Kapazitaetsstrom, 0.0);
  EXPECT_EQ(d.TRuecklauf, 31.0);
  EXPECT_EQ(d.Leistung, 0.0);

  d.TRuecklauf = 30.0;
  d.Leistung = 100.0;
  feld->kurzrechne(Zeitpunkt(660, 60), &d);
  const double c = c0 * 1.0;  // 61 - 31 = 30 K
  EXPECT_EQ(kreis->Stunden[1].TEin, 31.0);
  EXPECT_NEAR(kreis->Stunden[1].Kapazitaetsstrom, c, 1e-9);
  EXPECT_EQ(d.TRuecklauf, 31.0);
  EXPECT_EQ(d.TVorlauf, 61.0);
  EXPECT_NEAR(d.Massenstrom, c / cWasser, 1e-12);
  EXPECT_NEAR(d.Leistung, 30.0 * c, 1e-9);
  EXPECT_NEAR(wert("E-KK"), 30.0 * c - 100.0, 1e-9);
  EXPECT_EQ(wert("T-KK RL Max"), 0.0);
  EXPECT_EQ(wert("Vp-KF"), 0.0);

  d.Freigabe = 0;
  feld->kurzrechne(Zeitpunkt(720, 60), &d);
  EXPECT_EQ(kreis->Stunden[2].Kapazitaetsstrom, 0.0);
}

TEST_F(KollSchwerkraftTest, SetsItsDefaultsAndTakesATemplate) {
  for (const int32_t modus : {0, 1}) {
    SCOPED_TRACE(modus);
    feld->Parameter() = {1, 1, 1, 1};
    feld->setzedefaultwerte(modus, nullptr);
    const TKollSchwerkraftParameter& p = feld->Parameter();
    EXPECT_EQ(p.Volumenstrom, 40.0);
    EXPECT_EQ(p.Glykolanteil, 0.4);
    EXPECT_EQ(p.DTEin, 8.0);
    EXPECT_EQ(p.DTAus, 3.0);
  }
  // The template's fixed loop flow is kept per m² of the loop's area (four
  // collectors of 1 m²).
  auto* kollkreis = static_cast<TKollkreis*>(feld->Kollektorkreis());
  auto* kollektor = new TVorlagenKollektor;
  ++Pfade().Urkompindex;
  kollektor->init(true, "", nullptr, nullptr, 0, 0);
  TAbstractKomp* alt = kollkreis->Kollektor();
  kollkreis->ersetzeKomponente(alt, kollektor);
  auto v = std::make_unique<Vorgabesatz>();
  v->KKAnz = 4;
  v->KFVWWabs = 200;
  v->KFProzGlyk = 0.3;
  v->KFkollkreisan = 6;
  v->KFkollkreisaus = 2;
  feld->setzedefaultwerte(4, v.get());
  const TKollSchwerkraftParameter& p = feld->Parameter();
  EXPECT_EQ(p.Volumenstrom, 50.0);
  EXPECT_EQ(p.Glykolanteil, 0.3);
  EXPECT_EQ(p.DTEin, 6.0);
  EXPECT_EQ(p.DTAus, 2.0);
  // No flow in the template, or no collector area: the flow stays.
  v->KFVWWabs = -1;
  v->KFProzGlyk = -1;
  feld->setzedefaultwerte(4, v.get());
  EXPECT_EQ(p.Volumenstrom, 50.0);
  EXPECT_EQ(p.Glykolanteil, 0.3);
  v->KKAnz = -1;
  kollkreis->Parameter().Anzahl = 0;
  v->KFVWWabs = 300;
  feld->setzedefaultwerte(4, v.get());
  EXPECT_EQ(p.Volumenstrom, 50.0);
}

// 40 l/(h m²) of 40 % glycol over 2 m²: 80 / 3600 l/s x 3,739.2 J/(l K).
TEST_F(KollSchwerkraftTest, SizesTheFieldOnTheRealLoop) {
  static_cast<TKollkreis*>(feld->Kollektorkreis())->Parameter().Anzahl = 2;  // collectors of 1 m²
  feld->initrechne(true, &flaeche);
  EXPECT_NEAR(feld->NennKapazitaetsstrom(), 83.093, 0.0005);
  EXPECT_EQ(flaeche, 2.0);
  EXPECT_EQ(feld->Kollektorflaeche(), 2.0);
}

TEST_F(KollSchwerkraftTest, AddsTheLoopEnergyToTheSummaryWhenItHasIt) {
  starte();
  feld->findeErgrecKurz("E-KK")->Jahr = 4000.0;  // [Wh]
  TMainInfo info{};
  info.EKollektorkreis = 100.0;
  feld->getmaininfo(info);
  EXPECT_EQ(info.Kollektorfeldbez.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(info.EKollektorkreis, 4100.0);
  EXPECT_EQ(info.EKollektorkreisspez, 400.0);
  EXPECT_TRUE(meldungen.Nachrichten.empty());

  // Without the result the values that depend on it stay.
  TErgrecListe ohne;
  for (auto& e : feld->getErgrecListe())
    if (e->Kurzname.str() != "E-KK") ohne.push_back(std::make_unique<Ergrec>(*e));
  feld->setErgrecListe(std::move(ohne));
  info = TMainInfo{};
  info.EKollektorkreis = 100.0;
  info.EKollektorkreisspez = 7.0;
  feld->getmaininfo(info);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "ErgebnisgroEsZe nicht gefunden: E-KK");
  EXPECT_EQ(info.Kollektorfeldbez.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(info.EKollektorkreis, 100.0);
  EXPECT_EQ(info.EKollektorkreisspez, 7.0);
}

// The flow parameter is per m²: the report's flow is it times the area of
// the last run, the specific flow the parameter itself.
TEST_F(KollSchwerkraftTest, ReportsFlowsMediumAndSwitching) {
  starte();  // 10 m²
  pugi::xml_document doc;
  pugi::xml_node bericht = doc.append_child("Bericht");
  feld->SchreibeBericht(bericht);
  std::vector<std::string> w;
  for (const pugi::xml_node zeile : bericht.child("Gruppe").child("Felder").children("Zeilen"))
    for (const pugi::xml_attribute a : zeile.attributes()) w.push_back(a.value());
  const auto hat = [&w](const std::string& text) { return std::find(w.begin(), w.end(), text) != w.end(); };
  EXPECT_TRUE(hat("Anbindung Kollektorkreis"));
  EXPECT_TRUE(hat("400 l/h"));
  EXPECT_TRUE(hat("40 l/h pro KollektorflaEche"));
  EXPECT_FALSE(hat("Anzahl der ungedaEmmten Armaturen:"));
  EXPECT_TRUE(hat("Ausschalten unterhalb der Differenz:"));
  EXPECT_TRUE(hat("3.59 kJ/(kg*K)"));  // 0.4 x 2700 + 0.6 x 4180 J/(kg K)
}

// A file whose loop place holds another class is refused naming the place;
// a configuration record of another size is refused too, and none is said.
TEST_F(KollSchwerkraftTest, RefusesAnotherClassInItsPlaceAndARecordOfAnotherSize) {
  feld->setparams(nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Anbindung Kollektorkreis : keine Parameter");
  ErwartePlatzAbgelehnt(*feld, "kollektorkreise", "kollektoren", "Platz 1");

  double falsch = 0;
  try {
    feld->setparams(&falsch);
    ADD_FAILURE() << "a record of another size was taken";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
  }
}

}  // namespace
