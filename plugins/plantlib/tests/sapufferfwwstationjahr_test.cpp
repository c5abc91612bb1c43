// The buffer-store system with fresh-water station as the program runs it:
// made through the module manager with its default components as the
// bundled example, on the shipped weather of 45° N 8° E, through a whole
// year in 6-minute steps with hourly rows.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C with its circulation, about 2,470 kWh, drawn
//   through the station from the store's top;
// - the field's 6 m² at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   the collector loop enters the store's lower part, which the heating's
//   and the station's returns keep at 25 to 40 °C for most of the year,
//   so the collectors work cool: an efficiency of 0.25 to 0.45
//   ("Nutzungsgrad") and "E-Solar" 2,500 to 4,600 kWh (420 to 770 kWh per
//   m², as the buffer-store system with controller on the same loads);
// - solar over solar + boiler heat (some 13,500 kWh with the store's
//   losses): "Deckung Ges." between 0.08 and 0.35;
// - what the boiler gives is what the loads take and the store loses, less
//   the solar heat: within 5 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sapufferfwwstationow.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAPufferFWWStationJahr : public AnlagenJahr {
 protected:
  TSAPufferFWWStation& beispiel() {
    auto& a = static_cast<TSAPufferFWWStation&>(
        neueAnlage("TSAPufferFWWStation", "Pufferspeicher mit Frischwasserstation"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  // The variant on a solar circuit with one loop of the six a new circuit
  // holds.
  TSAPufferFWWStationOW& beispielOW() {
    auto& a = static_cast<TSAPufferFWWStationOW&>(
        neueAnlage("TSAPufferFWWStationOW", "Pufferspeicher mit Frischwasserstation und Solarkreis"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
  // The system's year in the energy-flow template of its type: the widest
  // arrow's width and the template's largest one.
  static std::pair<double, double> pfeilbreiten(TAbstractKomp& a) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A12.xml").c_str()));
    pugi::xml_node wurzel = d.document_element();
    a.FillEnergieSchema(wurzel, TMainInfo{});
    double breiteste = 0.0;
    for (pugi::xml_node p : wurzel.child("objects").children("arrow"))
      breiteste = std::max(breiteste, p.attribute("width").as_double());
    return {breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double()};
  }
};

TEST_F(SAPufferFWWStationJahr, IsMadeWithItsSevenPlacesThroughTheModuleManager) {
  TSAPufferFWWStation& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(
        GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SAPufferFWWStationPlaetze[i].Klassenname))
        << i;
  }
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SAPufferFWWStationJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAPufferFWWStation& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges."), nutzung = quotient(a, "Nutzungsgrad");
  TAbstractKomp& verbraucher = *a.FWstation->getUnterkomponenten().front();
  const double heizung = kWh(*a.heizkreis, "E-HK HT") + kWh(*a.heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
  const double kessel = kWh(*a.kessel, "E-Kess");
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 2500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_GT(nutzung, 0.25);
  EXPECT_LT(nutzung, 0.45);
  EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);
  EXPECT_NEAR(zusatz, kessel, 0.01 * kessel);
  // The system's own balance check and the balance window's, with every
  // heat flow counted once.
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  // The schema's filling works on the year's record.
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[10], kessel * 1000.0);
  EXPECT_DOUBLE_EQ(w[23], heizung * 1000.0);
  EXPECT_GT(w[6], 0.0);
  // The widest arrow of the template is exactly its largest width.
  const auto [breiteste, groesste] = pfeilbreiten(a);
  EXPECT_EQ(breiteste, groesste);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

// The variant on a solar circuit: one loop, a second added and removed
// again, never the last; its year as plausible as the field's, within 10 %
// of its solar heat with the same collectors, balanced with every heat
// flow counted once, and its energy flows in the template of the type with
// the widest arrow at the template's largest width.
TEST_F(SAPufferFWWStationJahr, TheVariantOnASolarCircuitRunsTheSameYear) {
  const double feld = [&] {
    TSAPufferFWWStation& a = beispiel();
    minutenjahr();
    keineMeldungen();
    return kWh(a, "E-Solar");
  }();
  TSAPufferFWWStationOW& a = beispielOW();
  EXPECT_TRUE(a.zweiKollektorkreisemoeglich());
  EXPECT_FALSE(a.zweiKollektorkreisevorhanden());
  a.kollektorkreishinzufuegen();
  EXPECT_TRUE(a.zweiKollektorkreisevorhanden());
  a.kollektorkreisentfernen();
  a.kollektorkreisentfernen();
  EXPECT_FALSE(a.zweiKollektorkreisevorhanden());
  ASSERT_NE(a.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  EXPECT_EQ(int32_t{a.getKennungPtr()->Klassenindex}, 34);
  EXPECT_EQ(a.pufferspeicher->getKennungPtr()->Klassenname.str(), "Tpufferspeicherorvat");

  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);
  const double solar = kWh(a, "E-Solar");
  EXPECT_NEAR(solar, feld, 0.1 * feld);
  EXPECT_GT(quotient(a, "Deckung Ges."), 0.08);
  EXPECT_LT(quotient(a, "Deckung Ges."), 0.35);
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_GT(satz.Einstrahlung, 0.0);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_GT(w[0], 0.0);
  EXPECT_GT(w[6], 0.0);
  const auto [breiteste, groesste] = pfeilbreiten(a);
  EXPECT_EQ(breiteste, groesste);
  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_FALSE(info.hatZwei_Kolls_OW);
}

}  // namespace
