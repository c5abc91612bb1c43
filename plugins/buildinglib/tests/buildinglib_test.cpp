// The built buildinglib.so as the module manager uses it: the pairs it
// offers, the lookup by class name and what the program's module manager
// makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/modulbindung.h"
#include "plugins/basis/tests/pluginmodul.h"

namespace {

const std::pair<const char*, const char*> Paare[] = {
    {"gebaeude", "TGebaeude"},
    {"Raumverbundmodelle", "TRaumverbund"},
    {"Solaranlagen", "TSystemPCM"},
    {"BuildingModels", "TBuilding"},
};

class BuildinglibTest : public TPluginModulTest {
 protected:
  BuildinglibTest() : TPluginModulTest(QUEL_BUILDINGLIB) {}

  void vergiss() {
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
  }
  // A component as the library created it: its identity names its class
  // and its row of the table once it is initialised; released here.
  void pruefeKomponente(TAbstractKomp* k, const char* klasse) {
    ++Pfade().Urkompindex;
    k->init(true, "1", nullptr, nullptr, 0, 0);
    struct Zeile {
      std::string_view klasse, gruppe;
      int32_t index;
    };
    constexpr Zeile Zeilen[] = {
        {"TGebaeude", "gebaeude", 2},
        {"TRaumverbund", "Raumverbundmodelle", 3},
        {"TSystemPCM", "Solaranlagen", 4},
        {"TBuilding", "BuildingModels", 5}};
    const auto* z = std::find_if(std::begin(Zeilen), std::end(Zeilen), [&](const Zeile& r) { return r.klasse == klasse; });
    ASSERT_NE(z, std::end(Zeilen)) << klasse;
    EXPECT_EQ(k->getKennungPtr()->Klassengruppe.str(), z->gruppe);
    EXPECT_EQ(k->getKennungPtr()->Klassenname.str(), klasse);
    EXPECT_EQ(int32_t{k->getKennungPtr()->Klassenindex}, z->index);
    GibKomponenteFrei(k);
  }
  // The debug lines of this library.
  std::vector<std::string> eigeneNachrichten() const {
    std::vector<std::string> zeilen;
    std::copy_if(meldungen.Nachrichten.begin(), meldungen.Nachrichten.end(), std::back_inserter(zeilen),
                 [](const std::string& z) { return z.find("buildinglib.so") != std::string::npos; });
    return zeilen;
  }
};

TEST_F(BuildinglibTest, OffersItsFourPairsOnceHoweverOftenItIsInitialised) {
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");  // a list handed in is filled from the start
  for (int mal = 1; mal <= 2; ++mal) {
    SCOPED_TRACE(mal);
    vergiss();
    initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);
    ASSERT_EQ(gruppen.Anzahl, 4);
    ASSERT_EQ(klassen.Anzahl, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(gruppen.Zeilen[i].str(), Paare[i].first);
      EXPECT_EQ(klassen.Zeilen[i].str(), Paare[i].second);
    }
    // Without a module manager the lists are still filled; the fault is an
    // information, and the missing common dialogs are only logged.
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "\"Dllverwaltung\" falsches Handle uEbergeben!");
    EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
  }
}

// The name is compared in upper case and the group plays no part. A row
// whose class is not built yet creates nothing and says so in the debug log;
// a name no row holds, the empty one too, is an information naming the
// library and the name as searched.
TEST_F(BuildinglibTest, FindsItsRowsByClassNameWhateverTheCaseAndTheGroup) {
  struct Fall {
    const char* gruppe;
    const char* klasse;
    const char* erzeugt;    // the class created; nullptr: none
    const char* nochNicht;  // the class of the debug line "not yet contained"; nullptr: none
    const char* meldung;    // the class-not-found information; nullptr: none
  };
  const Fall faelle[] = {
      {"Raumverbundmodelle", "TRaumverbund", "TRaumverbund", nullptr, nullptr},
      {"egal", "TRAUMVERBUND", "TRaumverbund", nullptr, nullptr},
      {"BuildingModels", "traumverbund", "TRaumverbund", nullptr, nullptr},
      {"BuildingModels", "TBuilding", "TBuilding", nullptr, nullptr},
      {"Solaranlagen", "tbuilding", "TBuilding", nullptr, nullptr},
      {"gebaeude", "tgebaeude", "TGebaeude", nullptr, nullptr},
      {"egal", "TSystemPCM", "TSystemPCM", nullptr, nullptr},
      {"BuildingModels", "TBuilding ", nullptr, nullptr,
       "DLL-Verwaltung (buildinglib.so)\r\nKlasse nicht gefunden: TBUILDING "},
      {"Raumverbundmodelle", "TRaumverbunde", nullptr, nullptr,
       "DLL-Verwaltung (buildinglib.so)\r\nKlasse nicht gefunden: TRAUMVERBUNDE"},
      {"", "", nullptr, nullptr, "DLL-Verwaltung (buildinglib.so)\r\nKlasse nicht gefunden: "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.gruppe) + "/" + f.klasse);
    vergiss();
    TAbstractKomp* k = reinterpret_cast<TAbstractKomp*>(&meldungen);  // must be overwritten
    getmorvekobj(f.gruppe, f.klasse, &k);
    if (f.erzeugt) {
      ASSERT_NE(k, nullptr);
      pruefeKomponente(k, f.erzeugt);
    } else {
      EXPECT_EQ(k, nullptr);
    }
    const std::vector<std::string> nachrichten = eigeneNachrichten();
    if (f.nochNicht) {
      ASSERT_EQ(nachrichten.size(), 1u);
      EXPECT_NE(nachrichten[0].find(std::string("buildinglib.so: Klasse noch nicht enthalten: ") + f.nochNicht),
                std::string::npos);
    } else {
      EXPECT_TRUE(nachrichten.empty());
    }
    pruefeInformation(f.meldung);
  }
}

// The program's module manager scans the program folder's dlls/ and serves
// exactly the library's four pairs from it: each is created, a pair under
// another group is not.
TEST_F(BuildinglibTest, TheProgramsModuleManagerFindsTheLibraryAndServesItsFourPairs) {
  Pfade().Dllpfad = QUEL_PROGRAMM_DIR "/dlls/";
  TModulBindung bindung;
  ASSERT_TRUE(BindeModulDlls(bindung));
  bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, bindung.Modmanager, bindung.Morcommon, nullptr);

  for (const auto& [gruppe, klasse] : Paare) {
    SCOPED_TRACE(klasse);
    vergiss();
    TAbstractKomp* k = nullptr;
    bindung.getobj(gruppe, klasse, &k);
    const std::vector<std::string> nachrichten = eigeneNachrichten();
    ASSERT_NE(k, nullptr);
    pruefeKomponente(k, klasse);
    EXPECT_TRUE(nachrichten.empty());
  }
  vergiss();
  for (const char* klasse : {"TBuilding", "TRaumverbund"}) {
    TAbstractKomp* k = nullptr;
    bindung.getobj("Solaranlagen", klasse, &k);
    EXPECT_EQ(k, nullptr) << klasse;
  }
  EXPECT_TRUE(eigeneNachrichten().empty());

  bindung.freedllverwaltung();
  GibModulDllsFrei(bindung);
  Pfade().Dllpfad.clear();
}

TEST_F(BuildinglibTest, ChangingTheLanguageRenamesTheMonths) { pruefeSprachwechsel(); }

}  // namespace
