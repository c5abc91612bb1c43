// The buffer-store system with system controller as the program runs it,
// through the year of pufferanlagenjahr.h. Of its hand estimate: the heating
// asks more than the circuit gives from October to April, so the collectors
// work cool for half the year; in summer the hot water, the circulation and
// the store's losses take some 1,000 kWh of the year's 1,200, more than a
// store for hot water alone reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/tests/pufferanlagenjahr.h"

namespace {

class SAPufferspeicherJahr : public PufferanlagenJahr {
 protected:
  TSAPufferspeicher& beispiel() {
    return PufferanlagenJahr::beispiel<TSAPufferspeicher>("TSAPufferspeicher", "Pufferspeicher mit Systemregelung");
  }
};

TEST_F(SAPufferspeicherJahr, IsMadeWithItsSevenPlacesThroughTheModuleManager) {
  TSAPufferspeicher& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SAPufferspeicherPlaetze[i].Klassenname))
        << i;
  }
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  ASSERT_NE(a.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SAPufferspeicherJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAPufferspeicher& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const TJahreswaerme waerme = pruefeJahr(a);
  const double kessel = waerme.Kessel, heizung = waerme.Heizung;

  // The schema's filling works on the year's record.
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[10], kessel * 1000.0);
  EXPECT_DOUBLE_EQ(w[23], heizung * 1000.0);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

// The controller's dialog confirmed on a system that never ran sets the
// run up without a prepared weather and components.
TEST_F(SAPufferspeicherJahr, TheControllersDialogSetsUpASystemThatNeverRan) {
  TSAPufferspeicher& a = beispiel();
  RegistriereKomponentendialog(DialogSystemregelung, [](TAbstractKomp&, int32_t& code, void* daten) {
    static_cast<TSystemregelungRec*>(daten)->WWZielwert = 65.0;
    code = 1;
  });
  EXPECT_EQ(a.showregeldialog(), 1);
  RegistriereKomponentendialog(DialogSystemregelung, nullptr);
  EXPECT_EQ(double{a.Regelung()->Daten().WWZielwert}, 65.0);
  const std::string jahr = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(jahr), 8760u);
}

}  // namespace
