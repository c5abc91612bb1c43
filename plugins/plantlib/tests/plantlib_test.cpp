// The built plantlib.so as the module manager uses it: the pairs it offers,
// the lookup by registered name, and the language switch.
#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/sprachen/textdomains.h"
#include "plugins/basis/tests/pluginmodul.h"

namespace {

class PlantlibTest : public TPluginModulTest {
 protected:
  PlantlibTest() : TPluginModulTest(QUEL_PLANTLIB) {}
};

TEST_F(PlantlibTest, OffersItsThirtySevenPairsInRowOrderWithoutTheEmptyRow) {
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");  // a list handed in is filled from the start
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);

  ASSERT_EQ(gruppen.Anzahl, 37);
  ASSERT_EQ(klassen.Anzahl, 37);
  for (int i = 0; i < 37; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(gruppen.Zeilen[i].str(), i + 1 == 12 ? "EnEV" : "Solaranlagen");
  }
  EXPECT_EQ(klassen.Zeilen[0].str(), "Tsatypa");
  EXPECT_EQ(klassen.Zeilen[11].str(), "EnEVModul");
  EXPECT_EQ(klassen.Zeilen[15].str(), "TSATestKombiSp");
  EXPECT_EQ(klassen.Zeilen[16].str(), "TSAKombiFWStation");
  EXPECT_EQ(klassen.Zeilen[25].str(), "TSAKombiPufferFWWstation");
  EXPECT_EQ(klassen.Zeilen[36].str(), "TSAPufferspeicher3anbindungen");

  // Without a module manager the lists are still filled; the fault is shown.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "\"Dllverwaltung\" falsches Handle uEbergeben!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_EQ(KomponentenFabrik(), nullptr);
}

TEST_F(PlantlibTest, BindsTheModuleManagersGetobj) {
  void* modmanager = dlopen(QUEL_MODMANAGER, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(modmanager, nullptr) << dlerror();
  Ladeinfo gruppen, klassen;
  initdll(&Pfade(), &UnterOrdner(), nullptr, modmanager, nullptr, &gruppen, &klassen);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_NE(KomponentenFabrik(), nullptr);
  EXPECT_EQ(klassen.Anzahl, 37);
  SetzeKomponentenFabrik(nullptr);
  dlclose(modmanager);
}

// A registered name makes its class whatever its case and the group; an
// unknown name is an error that names the library and the name as searched.
TEST_F(PlantlibTest, FindsRegisteredNamesWhateverTheirCaseAndIgnoresTheGroup) {
  TAbstractKomp* modul = nullptr;
  getmorvekobj("irgendwas", "enevmodul", &modul);
  ASSERT_NE(modul, nullptr);
  modul->init(true, "EnEVModul", nullptr, nullptr, 0, 0);
  EXPECT_EQ(modul->getKennungPtr()->Klassengruppe.str(), "EnEV");
  EXPECT_EQ(modul->getKennungPtr()->Klassenname.str(), "EnEVModul");
  GibKomponenteFrei(modul);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  struct Fall {
    const char* gruppe;
    const char* klasse;
    const char* gesucht;  // the name in the message: upper case
  };
  const Fall faelle[] = {
      {"Solaranlagen", "TSAtypA_Spanisch", "TSATYPA_SPANISCH"},  // a class name, not a registered one
      {"Solaranlagen", " Tsatypa", " TSATYPA"},                  // no trimming
      {"", "", ""},                                              // the empty row is no class
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
    TAbstractKomp* komponente = reinterpret_cast<TAbstractKomp*>(&meldungen);  // must be overwritten
    getmorvekobj(f.gruppe, f.klasse, &komponente);
    EXPECT_EQ(komponente, nullptr);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text,
              std::string("DLL-Verwaltung (plantlib.so)\r\nKlasse nicht gefunden: ") + f.gesucht);
    EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  }
}

TEST_F(PlantlibTest, CreatesTheManufacturersBufferSystemByItsRegisteredName) {
  TAbstractKomp* k = nullptr;
  getmorvekobj("Solaranlagen", "tsaseravon1", &k);
  ASSERT_NE(k, nullptr);
  ++Pfade().Urkompindex;
  k->init(true, "Seravon", nullptr, nullptr, 0, 0);
  EXPECT_EQ(k->getKennungPtr()->Klassenname.str(), "TSASeravon1");
  EXPECT_EQ(k->getKennungPtr()->Typ.str(), "Seravon 1");
  GibKomponenteFrei(k);
}

TEST_F(PlantlibTest, ChangingTheLanguageRenamesTheMonths) { pruefeSprachwechsel(); }

}  // namespace
