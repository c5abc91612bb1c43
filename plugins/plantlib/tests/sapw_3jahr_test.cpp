// The process-heat system without store as the program runs it: made
// through the module manager with its default components as the bundled
// example, on the shipped weather of 45° N 8° E, through a whole year in
// 6-minute steps with hourly rows.
//
// Hand estimate:
// - the collectors' plane takes some 1,700 kWh/m² a year on this weather;
// - the load's defaults take 1 kg/s back at 20 °C on every day, through the
//   field's exchanger: the collectors work a few kelvin above that return,
//   near the ambient temperature, at an efficiency of 0.55 to 0.75;
// - so the field delivers 900 to 1,300 kWh per m² of collector area;
// - what the field delivers goes through the exchanger into the process
//   flow at once: "E-PW" within 1 % of "E-Solar" (the loop's heat against
//   the heat on the exchanger's secondary side; nothing is stored between).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <pugixml.hpp>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sapw_3.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAPW3Jahr : public AnlagenJahr {
 protected:
  TSAPW_3& beispiel() {
    auto& a = static_cast<TSAPW_3&>(neueAnlage("TSAPW_3", "Prozesswaerme A15"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
};

TEST_F(SAPW3Jahr, IsMadeWithItsFourPlacesAndItsOwnFuel) {
  TSAPW_3& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SAPW_3Plaetze[i].Klassenname)) << i;
  }
  const TSystemdaten& block = a.Systemdatenblock();
  EXPECT_EQ(block.Referenzflag, 1);
  EXPECT_FALSE(block.Referenzbrennstoff.Name.str().empty()) << "fuel 1 of the list";
  EXPECT_EQ(block.Brennstoff2.Name.str(), block.Referenzbrennstoff.Name.str());
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SAPW3Jahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAPW_3& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), prozess = kWh(*a.pwaerme, "E-PW");
  const double feld = kWh(*a.kollfeld, "E-KK");
  TMainInfo info{};
  a.getmaininfo(info);
  const double flaeche = info.Bezugsflaeche;  // [m²]
  ASSERT_GT(flaeche, 0.0);
  EXPECT_GT(solar / flaeche, 900.0);
  EXPECT_LT(solar / flaeche, 1300.0);
  EXPECT_NEAR(prozess, solar, 0.01 * solar);
  EXPECT_NEAR(feld, solar, 0.01 * solar);

  // The system's own balance check and the balance window's, with every
  // heat flow counted once.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  EXPECT_NEAR(pruefung.Zugefuehrt / 1000.0, feld, 1e-6 * feld);
  EXPECT_NEAR(pruefung.Abgefuehrt / 1000.0, prozess, 1e-6 * prozess);

  // The year's record in the type's template: the widest arrow at the
  // template's largest width, none hidden.
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A15.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  erwarteVollenPfeil(wurzel);
  for (pugi::xml_node pfeil : wurzel.child("objects").children("arrow")) {
    EXPECT_STREQ(pfeil.attribute("visible").value(), "1") << pfeil.attribute("id").value();
    EXPECT_GT(pfeil.attribute("width").as_double(), 0.0) << pfeil.attribute("id").value();
  }

  EXPECT_EQ(info.ESolarWW, solar * 1000.0);
  EXPECT_GT(info.BrennstoffEinsparung, 0.0);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

}  // namespace
