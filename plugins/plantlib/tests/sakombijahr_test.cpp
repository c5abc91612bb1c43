// The combination-store system as the program runs it: made through the
// module manager with its default components as the bundled example (a
// collector field of 6 m², the default combination store with internal
// hot-water exchanger), on the shipped weather of 45° N 8° E, through a
// whole year in 6-minute steps with hourly rows, and its hourly quick run.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C, about 2,470 kWh;
// - six square metres at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   the store serves hot water all year and, from October to April, the
//   heating side, whose return of 30 to 40 °C keeps the store's lower part
//   and so the collectors cool, as in the buffer systems with heating: 250
//   to 770 kWh per m², "E-Solar" 1,500 to 4,600 kWh;
// - solar over solar + boiler heat (some 13,500 kWh with the store's
//   losses): "Deckung Ges." between 0.08 and 0.35;
// - what the boiler gives is what the loads take and the store loses, less
//   the solar heat.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einstellungen/pfade.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/enevmodul.h"
#include "plugins/plantlib/sakombiow.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombiJahr : public AnlagenJahr {
 protected:
  TSAKombi& beispiel() {
    auto& a = static_cast<TSAKombi&>(neueAnlage("Tsakombi", "Kombispeicher"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  // The example on a solar circuit of one loop.
  TSAKombi_OW& beispielOW() {
    auto& a = static_cast<TSAKombi_OW&>(neueAnlage("TSAkombi_OW", "Kombispeicher mit Solarkreis"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }

  // The year's energy flows in the template `datei`, by the types with and
  // without heating circuit: the largest flow exactly as wide as the
  // template allows, the hot water centred where the example's consumer
  // has no circulation; the type without heating circuit hides the
  // heating's pictures and arrows; else the high-temperature circuit, which
  // delivered nothing, is hidden and the low one centred.
  void pruefeEnergieflussschema(TSAKombi& a, const char* datei) {
    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    ASSERT_EQ(w[8], 0.0);  // no circulation
    // The example heats through its low-temperature circuit only.
    ASSERT_EQ(w[21], 0.0);
    ASSERT_GT(w[22], 0.0);
    const auto groesste = std::max_element(w.begin(), w.end()) - w.begin();
    const std::string reports = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    const std::string vorher = a.getKennungPtr()->Typ.str();
    for (const char* typ : {"A5", "A5.1"}) {
      SCOPED_TRACE(typ);
      a.getKennungPtr()->Typ = typ;
      pugi::xml_document d;
      ASSERT_TRUE(d.load_file((reports + datei).c_str()));
      pugi::xml_node wurzel = d.document_element();
      a.FillEnergieSchema(wurzel, TMainInfo{});
      const pugi::xml_node objekte = wurzel.child("objects");
      const auto element = [&](const char* art, int id) {
        return objekte.find_child_by_attribute(art, "id", std::to_string(id).c_str());
      };
      const auto sichtbar = [&](const char* art, int id) { return element(art, id).attribute("visible").as_int(); };
      EXPECT_DOUBLE_EQ(element("arrow", static_cast<int>(groesste) + 1).attribute("width").as_double(),
                       wurzel.child("head").attribute("maxarrowwidth").as_double());
      EXPECT_EQ(sichtbar("arrow", 9), 0);
      EXPECT_STREQ(element("arrow", 12).attribute("align").value(), "center");
      if (std::string(typ) == "A5.1") {
        for (int id : {21, 22, 23, 24}) EXPECT_EQ(sichtbar("arrow", id), 0) << id;
        for (int id : {6, 7}) EXPECT_EQ(sichtbar("graphic", id), 0) << id;
      } else {
        for (int id : {6, 7}) EXPECT_EQ(sichtbar("graphic", id), 1) << id;
        EXPECT_EQ(sichtbar("arrow", 22), 0);
        EXPECT_STREQ(element("arrow", 23).attribute("align").value(), "center");
      }
    }
    a.getKennungPtr()->Typ = vorher;
  }
};

TEST_F(SAKombiJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAKombi& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TAbstractKomp& heizwaerme = platz(KombiPlatzHeizwaerme);
  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  EXPECT_GT(kWh(heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_NEAR(kWh(a, "E-Kessel-Speicher") + kWh(a, "E-Kessel-Hzg"), zusatz, 1e-6 * zusatz);
  // What the boiler gives is what the loads take and the store loses, less
  // the solar heat.
  TAbstractKomp& verbraucher = platz(KombiPlatzVerbraucher);
  TAbstractKomp& heizkreis = platz(KombiPlatzHeizkreis);
  const double heizung = kWh(heizkreis, "E-HK HT") + kWh(heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(platz(KombiPlatzSpeicher), "WV-SP");
  const double kessel = kWh(platz(KombiPlatzKessel), "E-Kess");
  EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);

  // The system's own balance check.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

  // The balance window's check: every heat flow counted once.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // A second run starts with the boiler off, so it gives the first's rows.
  EXPECT_EQ(minutenjahr(), erste);

  // The hourly quick run comes close to the minute run: its solar heat
  // some 15 % lower, its boiler heat some 5 % higher (2,985 against 3,454
  // kWh and 10,406 against 9,906 kWh when this test was written).
  const Kurzbilanz summe = stundenjahr();
  EXPECT_NEAR(summe[1] / 1000.0, solar, 0.2 * solar);
  EXPECT_NEAR(summe[4] / 1000.0, zusatz, 0.1 * zusatz);
  EXPECT_LT(summe[2], summe[1]);
}

// The energy-saving regulation check of the example after its year sees
// the system's own store and heating:
// - the store is sized by collector area and draw: 6 m² × 40 l/m² + 60 %
//   of the 160 l a day = 336 l, rounded to 50 l, so 350 l is its planned
//   combi-store volume (its fixed volume is 0);
// - the heating demand of each month is the demand the heating component
//   computes for the weather, which the circuits deliver: within 1 % (and
//   1 kWh) of the year's delivered heating month by month, as the module's
//   block takes it when the module is made on the system and as the
//   check's model takes it when the block holds none.
TEST_F(SAKombiJahr, TheEnergySavingCheckSeesTheStoreAndTheHeatingTheSystemHas) {
  TSAKombi& a = beispiel();
  minutenjahr();
  keineMeldungen();
  TAbstractKomp& heizkreis = platz(KombiPlatzHeizkreis);
  const Ergrec* ht = heizkreis.findeErgrecKurz("E-HK HT");
  const Ergrec* nt = heizkreis.findeErgrecKurz("E-HK NT");
  ASSERT_TRUE(ht && nt);
  const auto geliefert = [&](int32_t m) { return (ht->Monat[m] + nt->Monat[m]) / 1000.0; };  // [kWh]
  const double heizung = (ht->Jahr + nt->Jahr) / 1000.0;

  EnEVModell modell(ErfasseEnEVSolaranlage(a), EnEVStandardparameter());
  EXPECT_DOUBLE_EQ(modell.Planung().Randbedingungen().Kombispeichervolumen, 350.0);
  EnEVModul modul;
  modul.init(true, "EnEVModul", nullptr, &a, 0, 0);
  const MonatsWerte& norm = modell.Standard().Energien().Heizwaerme_Erzeuger;
  double block = 0;
  for (int32_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    EXPECT_NEAR(norm.Wert(m), geliefert(m), 0.01 * geliefert(m) + 1.0);
    const double imBlock = modul.Parameter().Heizwaerme_Erzeuger[m];
    EXPECT_NEAR(imBlock, geliefert(m), 0.01 * geliefert(m) + 1.0);
    block += imBlock;
  }
  EXPECT_NEAR(norm.Summe(), heizung, 0.01 * heizung);
  EXPECT_NEAR(block, heizung, 0.01 * heizung);
  RecordProperty("Heizung_kWh", std::to_string(heizung));
  RecordProperty("EnEV_Heizung_kWh", std::to_string(norm.Summe()));
}

// The year's energy flows in the template of its type: the largest flow
// exactly as wide as the template allows, the hot water centred where the
// example's consumer has no circulation; the type without heating circuit
// hides the heating's pictures and arrows. The template of the type with a
// solar circuit names the same flows with the solar circuit's picture in
// the collector's place.
TEST_F(SAKombiJahr, TheEnergyFlowTemplatesShowTheYearsFlows) {
  TSAKombi& a = beispiel();
  minutenjahr();
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  ASSERT_EQ(w[8], 0.0);  // no circulation
  const auto groesste = std::max_element(w.begin(), w.end()) - w.begin();
  const std::string reports = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
  for (const char* typ : {"A5-Alt", "A5.1"}) {
    SCOPED_TRACE(typ);
    a.getKennungPtr()->Typ = typ;
    pugi::xml_document d;
    ASSERT_TRUE(d.load_file((reports + "EBS_A5.xml").c_str()));
    pugi::xml_node wurzel = d.document_element();
    a.FillEnergieSchema(wurzel, TMainInfo{});
    const pugi::xml_node objekte = wurzel.child("objects");
    const auto pfeil = [&](int id) { return objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str()); };
    const auto grafik = [&](int id) {
      return objekte.find_child_by_attribute("graphic", "id", std::to_string(id).c_str());
    };
    EXPECT_DOUBLE_EQ(pfeil(static_cast<int>(groesste) + 1).attribute("width").as_double(),
                     wurzel.child("head").attribute("maxarrowwidth").as_double());
    EXPECT_DOUBLE_EQ(wurzel.child("head").attribute("maxenergy").as_double(), w[groesste]);
    EXPECT_EQ(pfeil(9).attribute("visible").as_int(), 0);
    EXPECT_STREQ(pfeil(12).attribute("align").value(), "center");
    const bool ohneHeizung = std::string(typ) == "A5.1";
    for (int id : {21, 24}) EXPECT_EQ(pfeil(id).attribute("visible").as_int(), ohneHeizung ? 0 : 1) << id;
    for (int id : {22, 23}) EXPECT_EQ(pfeil(id).attribute("visible").as_int() == 0, ohneHeizung || w[id - 1] == 0.0) << id;
    for (int id : {6, 7}) EXPECT_EQ(grafik(id).attribute("visible").as_int(), ohneHeizung ? 0 : 1) << id;
    for (int id : {1, 2, 3, 4, 5, 21}) EXPECT_EQ(grafik(id).attribute("visible").as_int(), 1) << id;
  }

  // Both templates: one arrow for each flow the record fills, and the
  // pictures of collector (or solar circuit), loop, store, consumer,
  // boiler, heating circuits with their header and building.
  const std::set<int> pfeile = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 69};
  for (const auto& [datei, feld] : {std::pair{"EBS_A5.xml", 1}, std::pair{"EBS_A5-OW.xml", 11}}) {
    SCOPED_TRACE(datei);
    pugi::xml_document d;
    ASSERT_TRUE(d.load_file((reports + datei).c_str()));
    std::multiset<int> gefunden;
    std::set<int> bilder;
    for (pugi::xml_node o : d.document_element().child("objects").children()) {
      if (std::string(o.name()) == "arrow") gefunden.insert(o.attribute("id").as_int());
      if (std::string(o.name()) == "graphic") bilder.insert(o.attribute("id").as_int());
    }
    EXPECT_EQ(std::set<int>(gefunden.begin(), gefunden.end()), pfeile);
    EXPECT_EQ(gefunden.size(), pfeile.size());
    EXPECT_EQ(bilder, (std::set<int>{feld, 2, 3, 4, 5, 6, 7, 21}));
  }
}

// The variant on a solar circuit of one loop: its year as plausible as the
// field's and within 10 % of its solar heat with the same collectors,
// balanced with every heat flow counted once, repeated alike; its hourly
// quick run close to the minute run.
TEST_F(SAKombiJahr, TheVariantOnASolarCircuitRunsTheSameYear) {
  TMainInfo feldinfo{};
  const double feld = [&] {
    TSAKombi& a = beispiel();
    minutenjahr();
    keineMeldungen();
    a.getmaininfo(feldinfo);
    return kWh(a, "E-Solar");
  }();
  TSAKombi_OW& a = beispielOW();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  ASSERT_NE(a.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  EXPECT_NEAR(solar, feld, 0.1 * feld);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_NEAR(kWh(a, "E-Kessel-Speicher") + kWh(a, "E-Kessel-Hzg"), zusatz, 1e-6 * zusatz);

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_GT(satz.Einstrahlung, 0.0);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_GT(info.Energiebilanz[0], 0.0);
  EXPECT_GT(info.Energiebilanz[6], 0.0);
  EXPECT_FALSE(info.hatZwei_Kolls_OW);
  // The same collectors as the field's.
  EXPECT_EQ(info.Kollektorfelder[0].Typ.str(), feldinfo.Kollektorfelder[0].Typ.str());
  EXPECT_GT(info.Bruttoflaeche, 0.0);
  EXPECT_EQ(info.Bruttoflaeche, feldinfo.Bruttoflaeche);

  EXPECT_EQ(minutenjahr(), erste);
  pruefeEnergieflussschema(a, "EBS_A5-OW.xml");

  // The quick design reads the circuit's loop as the field's place.
  auto assi = std::make_unique<TQUEL_assiData>();
  a.TSSchnellauslegung(1, assi.get());
  EXPECT_EQ(assi->SpeicherVorhanden, 1);
  EXPECT_GT(double{assi->Kollektoranzahl}, 0.0);

  // The hourly quick run comes close to the minute run: its solar heat
  // some 14 % lower, its boiler heat some 4 % higher (3,013 against 3,491
  // kWh and 10,381 against 10,009 kWh when this test was written; the field
  // gave 3,454 kWh in the minute run).
  const Kurzbilanz summe = stundenjahr();
  EXPECT_NEAR(summe[1] / 1000.0, solar, 0.2 * solar);
  EXPECT_NEAR(summe[4] / 1000.0, zusatz, 0.1 * zusatz);
  EXPECT_LT(summe[2], summe[1]);
}

}  // namespace
