// The built largeplantlib.so as the module manager uses it: the pairs it
// offers whatever its binding found, the lookup by class name and what the
// program's module manager makes of it.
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
    {"Solaranlagen", "TSAOrvatA2"},  {"Solaranlagen", "TSAOrvatB"}, {"Solaranlagen", "TSAOrvatA11"},
    {"Solaranlagen", "TSAOrvatA3"},  {"Solaranlagen", "TSAGAC1"},   {"Solaranlagen", "TSAGAC2"},
};
// The rows whose systems are built, by registered name.
const std::pair<std::string_view, int32_t> Gebaut[] = {
    {"TSAOrvatA2", 1}, {"TSAOrvatB", 2}, {"TSAOrvatA11", 3}, {"TSAOrvatA3", 4}, {"TSAGAC1", 5}, {"TSAGAC2", 6}};

class LargeplantlibTest : public TPluginModulTest {
 protected:
  LargeplantlibTest() : TPluginModulTest(QUEL_LARGEPLANTLIB) {}

  void vergiss() {
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
  }
  // A system as the library created it: once initialised its identity
  // names the row it comes from, by group, registered name and index;
  // released here.
  void pruefeKomponente(TAbstractKomp* k, const char* klasse, int32_t zeile) {
    ++Pfade().Urkompindex;
    k->init(true, "1", nullptr, nullptr, 0, 0);
    EXPECT_EQ(k->getKennungPtr()->Klassengruppe.str(), "Solaranlagen");
    EXPECT_EQ(k->getKennungPtr()->Klassenname.str(), klasse);
    EXPECT_EQ(int32_t{k->getKennungPtr()->Klassenindex}, zeile);
    GibKomponenteFrei(k);
  }
  // The debug lines of this library.
  std::vector<std::string> eigeneNachrichten() const {
    std::vector<std::string> zeilen;
    std::copy_if(meldungen.Nachrichten.begin(), meldungen.Nachrichten.end(), std::back_inserter(zeilen),
                 [](const std::string& z) { return z.find("largeplantlib") != std::string::npos; });
    return zeilen;
  }
};

// The lists are filled from the start with the six rows, whatever they
// held and whichever binding failed. A wrong module-manager handle is a
// plain box, any other fault an information, the common dialogs' too.
TEST_F(LargeplantlibTest, OffersItsSixPairsWhateverTheBindingFound) {
  struct Fall {
    void* modmanager;
    void* morcommon;
    std::vector<std::pair<std::string, TMsgDlgType>> erwartet;
  };
  // The library itself stands for a handle that lacks the entry points.
  const Fall faelle[] = {
      {nullptr, nullptr,
       {{"\"Dllverwaltung\" falsches Handle uEbergeben!", mtCustom},
        {"\"DllCommonhandle\" falsches Handle uEbergeben!", mtInformation}}},
      {bibliothek, bibliothek,
       {{"Funktion \"Dllverwaltung:Getobj\" nicht gefunden", mtInformation},
        {"Funktion \"Dllverwaltung:showladedialog\" nicht gefunden", mtInformation}}},
  };
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");
  AddLadeinfoZeile(klassen, "alt");
  for (const Fall& f : faelle) {
    for (int mal = 1; mal <= 2; ++mal) {
      SCOPED_TRACE(testing::Message() << (f.modmanager ? "ohne Einsprung" : "ohne Handle") << " " << mal);
      vergiss();
      initdll(&Pfade(), &UnterOrdner(), nullptr, f.modmanager, f.morcommon, &gruppen, &klassen);
      ASSERT_EQ(gruppen.Anzahl, 6);
      ASSERT_EQ(klassen.Anzahl, 6);
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(gruppen.Zeilen[i].str(), Paare[i].first);
        EXPECT_EQ(klassen.Zeilen[i].str(), Paare[i].second);
      }
      ASSERT_EQ(meldungen.Meldungen.size(), f.erwartet.size());
      for (size_t i = 0; i < f.erwartet.size(); ++i) {
        EXPECT_EQ(meldungen.Meldungen[i].Text, f.erwartet[i].first);
        EXPECT_EQ(meldungen.Meldungen[i].Art, f.erwartet[i].second);
      }
    }
  }
}

// The name is compared in upper case and the group plays no part. A row
// whose class is not built yet creates nothing and says so in the debug
// log; a name no row holds, the empty one (row 7 is empty) too, is an
// information naming the library and the name as searched.
TEST_F(LargeplantlibTest, FindsItsRowsByClassNameWhateverTheCaseAndTheGroup) {
  struct Fall {
    const char* gruppe;
    const char* klasse;
    const char* nochNicht;  // the class of the debug line "not yet contained"; nullptr: none
    const char* meldung;    // the class-not-found information; nullptr: none
    int32_t zeile = 0;      // the row of the system created; 0: none
  };
  const Fall faelle[] = {
      {"Solaranlagen", "TSAOrvatA2", nullptr, nullptr, 1},
      {"", "tsaorvata2", nullptr, nullptr, 1},
      {"egal", "TSAOrvatA11", nullptr, nullptr, 3},
      {"", "tsaorvata11", nullptr, nullptr, 3},
      {"", "tsagac2", nullptr, nullptr, 6},
      {"Solaranlagen", "tsaorvatb", nullptr, nullptr, 2},
      {"", "TsAoRvAtB", nullptr, nullptr, 2},
      {"egal", "TSAorvatA3", nullptr, nullptr, 4},
      {"Solaranlagen", "tsagac1", nullptr, nullptr, 5},
      {"Solaranlagen", "TSAOrvatA4", nullptr, "DLL-Verwaltung (largeplantlib)\r\nKlasse nicht gefunden: TSAORVATA4"},
      {"Solaranlagen", "", nullptr, "DLL-Verwaltung (largeplantlib)\r\nKlasse nicht gefunden: "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.gruppe) + "/" + f.klasse);
    vergiss();
    TAbstractKomp* k = reinterpret_cast<TAbstractKomp*>(&meldungen);  // must be overwritten
    getmorvekobj(f.gruppe, f.klasse, &k);
    if (f.zeile != 0) {
      ASSERT_NE(k, nullptr);
      pruefeKomponente(k, Paare[f.zeile - 1].second, f.zeile);
    } else {
      EXPECT_EQ(k, nullptr);
    }
    const std::vector<std::string> nachrichten = eigeneNachrichten();
    if (f.nochNicht) {
      ASSERT_EQ(nachrichten.size(), 1u);
      EXPECT_NE(nachrichten[0].find(std::string("largeplantlib: Klasse noch nicht enthalten: ") + f.nochNicht),
                std::string::npos);
    } else {
      EXPECT_TRUE(nachrichten.empty());
    }
    pruefeInformation(f.meldung);
  }
}

// The program's module manager scans the program folder's dlls/ and finds
// the library's rows by their registered names: a built system is created,
// a row without its class reaches the library (and its debug line).
TEST_F(LargeplantlibTest, TheProgramsModuleManagerFindsTheLibrary) {
  Pfade().Dllpfad = QUEL_PROGRAMM_DIR "/dlls/";
  TModulBindung bindung;
  ASSERT_TRUE(BindeModulDlls(bindung));
  bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, bindung.Modmanager, bindung.Morcommon, nullptr);
  for (const auto& paar : Paare) {
    const char* const gruppe = paar.first;
    const char* const klasse = paar.second;
    SCOPED_TRACE(klasse);
    vergiss();
    TAbstractKomp* k = nullptr;
    bindung.getobj(gruppe, klasse, &k);
    const std::vector<std::string> nachrichten = eigeneNachrichten();
    const auto zeile = std::find_if(std::begin(Gebaut), std::end(Gebaut), [&](const auto& g) { return g.first == klasse; });
    if (zeile != std::end(Gebaut)) {
      ASSERT_NE(k, nullptr);
      pruefeKomponente(k, klasse, zeile->second);
      EXPECT_TRUE(nachrichten.empty());
      continue;
    }
    EXPECT_EQ(k, nullptr);
    ASSERT_EQ(nachrichten.size(), 1u);
    EXPECT_NE(nachrichten[0].find("Klasse noch nicht enthalten"), std::string::npos);
  }
  bindung.freedllverwaltung();
  GibModulDllsFrei(bindung);
  Pfade().Dllpfad.clear();
}

TEST_F(LargeplantlibTest, ChangingTheLanguageRenamesTheMonths) { pruefeSprachwechsel(); }

}  // namespace
