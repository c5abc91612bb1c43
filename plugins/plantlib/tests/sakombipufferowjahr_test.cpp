// The combi-buffer system on a solar circuit as the program runs it: the
// bundled example's system (made through the module manager with its
// defaults, the circuit keeping one loop of the standard collectors, the
// default combination buffer with internal hot-water exchanger), on the
// shipped weather of 45° N 8° E, through a whole year in 6-minute steps with
// hourly rows.
//
// Hand estimate, as for the combi-buffer system with collector field on the
// same weather and loads (the same collectors, 6 m²): heat demand about
// 10,500 kWh, hot water about 2,470 kWh; the collectors take some 1,500 kWh
// per m² a year, of which a combination store that also feeds the heating
// gets 25 to 50 %: "E-Solar" 250 to 770 kWh per m² (1,500 to 4,600 kWh),
// within 10 % of the field's solar heat; "Deckung Ges." 0.08 to 0.35. All
// boiler heat goes into the store ("NH -> Kombisp" equals "E-ZusatzHzg")
// and all heating heat leaves it.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/sakombipufferow.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombipufferOWJahr : public AnlagenJahr {
 protected:
  // The example: a new system with its defaults, its circuit keeping one
  // loop.
  TSAKombipuffer_OW& beispiel() {
    auto& a = static_cast<TSAKombipuffer_OW&>(neueAnlage("TSAKombipuffer_OW", "Kombipuffer mit Solarkreis"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
};

TEST_F(SAKombipufferOWJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  const double feld = [&] {
    auto& a = static_cast<TSAKombipuffer&>(neueAnlage("Tsakombipuffer", "Kombipuffer"));
    a.setzedefaultwerte(0, nullptr);
    minutenjahr();
    keineMeldungen();
    return kWh(a, "E-Solar");
  }();
  TSAKombipuffer_OW& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  ASSERT_NE(a.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TAbstractKomp& heizwaerme = platz(KombiPlatzHeizwaerme);
  TAbstractKomp& heizkreis = platz(KombiPlatzHeizkreis);
  TAbstractKomp& verbraucher = platz(KombiPlatzVerbraucher);
  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  const double heizung = kWh(heizkreis, "E-HK HT") + kWh(heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(platz(KombiPlatzSpeicher), "WV-SP");
  EXPECT_GT(kWh(heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_NEAR(solar, feld, 0.1 * feld);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_EQ(kWh(a, "NH -> Kombisp"), zusatz);
  EXPECT_NEAR(kWh(a, "Kombisp -> Heizkreis"), heizung, 0.02 * heizung);
  EXPECT_NEAR(zusatz, heizung + warmwasser + verluste - solar, 0.05 * zusatz);

  // The system's own balance check, on its own solar heat.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_GT(satz.Einstrahlung, 0.0);
  const double kollektorseite = satz.Kollektorkreiswaerme;
  EXPECT_NEAR(kollektorseite, solar * 1000.0, 1e-6 * solar * 1000.0);

  // The balance window's check: every heat flow counted once (the loop's
  // "E-KK" brings the solar heat in, the system's "E-Solar" is a result).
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
  EXPECT_EQ(info.ESolarWW, jahr(a, "E-Solar"));

  // A second run starts from rest, so it gives the first's rows.
  EXPECT_EQ(minutenjahr(), erste);
}

// The year's energy flows in the template of "A5.5": the largest flow
// exactly as wide as the template allows; the boiler's arrow to the
// heating hidden, its arrow to the store and the store's to the heating
// shown.
TEST_F(SAKombipufferOWJahr, TheEnergyFlowTemplateShowsTheYearsFlows) {
  TSAKombipuffer_OW& a = beispiel();
  minutenjahr();
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  ASSERT_GT(w[6], 0.0);
  ASSERT_GT(w[10], 0.0);
  ASSERT_GT(w[23], 0.0);
  Ladeinfo zeile;
  a.getladeinfoZeile(zeile);
  ASSERT_EQ(a.getKennungPtr()->Typ.str(), "A5.5");
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A5.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  erwarteVollenPfeil(wurzel);
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto pfeil = [&](int id) { return objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str()); };
  EXPECT_EQ(pfeil(21).attribute("visible").as_int(), 0);
  for (int id : {7, 11, 24}) EXPECT_EQ(pfeil(id).attribute("visible").as_int(), 1) << id;
}

}  // namespace
