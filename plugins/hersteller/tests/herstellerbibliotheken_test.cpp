// The seven built manufacturer libraries as the module manager uses them:
// the pairs they offer, their language binding, the lookup by class name,
// and that no wrapper is handed out without the standard class it wraps.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/modulbindung.h"
#include "foundation/komponenten/selbst.h"
#include "plugins/basis/tests/pluginmodul.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/hersteller/basis/herstellerkombianlage.h"

namespace {

struct TBibliothek {
  const char* Name;
  const char* Klasse;  // row 1
  TMsgDlgType Art;     // the kind of its messages
};
const TBibliothek Bibliotheken[] = {
    {"kompTavrin", "TTAVSATYPKOMBIPUFFER", mtInformation},  {"kompDressel", "TDRESATYPKOMBIPUFFER", mtInformation},
    {"kompKemmer", "TKEMMSATYPKOMBIPUFFER", mtInformation}, {"kompOstrander", "TOSSATYPKOMBIPUFFER", mtInformation},
    {"kompLindqvist", "TLQVSATYPKOMBIPUFFER", mtCustom},    {"kompFarnhold", "TFARSATYPKOMBIPUFFER", mtCustom},
};

// Halvorn's 21 rows.
const std::pair<const char*, const char*> Halvornpaare[] = {
    {"Solaranlagen", "THVSATYPA"},
    {"kollektorfelder1", "THVKollektorfeld"},
    {"kollektorkreise", "THVkollektorkreis"},
    {"kollektorfelder2WT", "THVkollektorfelder2WT"},
    {"Warmwasserverbraucher", "THVwarmwasserverbraucher"},
    {"WWspbiv", "THVWWspbiv"},
    {"hzgPuffersp", "THVHzgpuffersp"},
    {"Kombispeicher", "THVKombiSp"},
    {"WWspmon", "THVspmono"},
    {"Solaranlagen", "THVSATYPA_HZG"},
    {"Solaranlagen", "THVSATYPB"},
    {"Solaranlagen", "THVSATYPB_HZG"},
    {"Solaranlagen", "THVSAKOMBI"},
    {"Solaranlagen", "THVSATYPA_WTHZG"},
    {"Pufferspeicher", "THVPufferspeicherorvat"},
    {"Solaranlagen", "THVSAORVATB"},
    {"WWbereiter", "THVWWBEREITERBIV3"},
    {"Solaranlagen", "THVSASBKOMBI"},
    {"kollektorfelderSB1", "THVKollektorfelderSB"},
    {"Solaranlagen", "THVSASBTYPA"},
    {"Solaranlagen", "THVSASBTYPA_HZG"},
};

std::string modul(const char* name) { return std::string(QUEL_PROGRAMM_DIR) + "/dlls/" + name + ".so"; }

class Herstellerbibliothek : public TPluginModulTest, public ::testing::WithParamInterface<TBibliothek> {
protected:
  Herstellerbibliothek() : TPluginModulTest(modul(GetParam().Name)) {}
};

// The lists hold the one system, emptied first, whatever the binding
// found; its faults are shown in the library's kind; the host's language
// becomes the library's.
TEST_P(Herstellerbibliothek, OffersItsSystemInTheHostsLanguage) {
  const TBibliothek& b = GetParam();
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");
  AddLadeinfoZeile(klassen, "alt");
  const std::string vorher = Uebersetzungssprache();
  Pfade().Sprache = "en_us";
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);
  Pfade().Sprache.clear();
  EXPECT_EQ(Uebersetzungssprache(), "en_us");
  SetzeUebersetzungssprache(vorher);
  ASSERT_EQ(gruppen.Anzahl, 1);
  ASSERT_EQ(klassen.Anzahl, 1);
  EXPECT_EQ(gruppen.Zeilen[0].str(), "Solaranlagen");
  EXPECT_EQ(klassen.Zeilen[0].str(), b.Klasse);
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "\"Dllverwaltung\" falsches Handle uEbergeben!");
  EXPECT_EQ(meldungen.Meldungen[1].Text, "\"DllCommonhandle\" falsches Handle uEbergeben!");
  for (const TMeldung& m : meldungen.Meldungen) EXPECT_EQ(m.Art, b.Art);
}

// Another library's class is not found and is told in the library's kind.
// The own class is not handed out while the module manager cannot make the
// standard system it wraps.
TEST_P(Herstellerbibliothek, CreatesOnlyItsOwnClassAndNeverWithoutItsDelegate) {
  const TBibliothek& b = GetParam();
  const char* fremd =
      std::string_view(b.Name) == "kompTavrin" ? "TKEMMSATYPKOMBIPUFFER" : "TTAVSATYPKOMBIPUFFER";
  TAbstractKomp* k = reinterpret_cast<TAbstractKomp*>(&meldungen);  // must be overwritten
  getmorvekobj("Solaranlagen", fremd, &k);
  EXPECT_EQ(k, nullptr);
  pruefeMeldung(("DLL-Verwaltung\r\nKlasse nicht gefunden: " + std::string(fremd)).c_str(), b.Art);

  meldungen.Meldungen.clear();
  SetzeKomponentenFabrik(nullptr);
  k = reinterpret_cast<TAbstractKomp*>(&meldungen);
  getmorvekobj("Solaranlagen", b.Klasse, &k);
  EXPECT_EQ(k, nullptr);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// With the program's module manager, which finds the libraries in the
// program folder and makes the standard systems: row 1 written in any
// letter case, with any group, creates the manufacturer's system around
// its standard system.
TEST_P(Herstellerbibliothek, CreatesItsSystemByItsRegisteredNameInAnyCase) {
  Pfade().Dllpfad = QUEL_PROGRAMM_DIR "/dlls/";
  TModulBindung bindung;
  ASSERT_TRUE(BindeModulDlls(bindung));
  bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, bindung.Modmanager, bindung.Morcommon, nullptr);
  std::string klein = GetParam().Klasse;
  for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  TAbstractKomp* k = nullptr;
  getmorvekobj("egal", klein.c_str(), &k);
  ASSERT_NE(k, nullptr);
  EXPECT_NE(dynamic_cast<THerstellerKombianlage*>(k), nullptr);
  EXPECT_NE(SelbstAls<TUrKomp>(k), nullptr);
  ++Pfade().Urkompindex;
  GibKomponenteFrei(k);
  bindung.freedllverwaltung();
  GibModulDllsFrei(bindung);
  Pfade().Dllpfad.clear();
}

TEST_P(Herstellerbibliothek, ChangingTheLanguageRenamesTheMonths) { pruefeSprachwechsel(); }

INSTANTIATE_TEST_SUITE_P(Kombianlagen, Herstellerbibliothek, ::testing::ValuesIn(Bibliotheken),
                         [](const auto& info) { return std::string(info.param.Name); });

class Halvornbibliothek : public TPluginModulTest {
protected:
  Halvornbibliothek() : TPluginModulTest(modul("kompHalvorn")) {}
};

// All 21 pairs in row order, the lists emptied first; the library leaves
// the language to the host.
TEST_F(Halvornbibliothek, OffersTwentyOnePairsAndLeavesTheLanguage) {
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");
  const std::string vorher = Uebersetzungssprache();
  Pfade().Sprache = "en_us";
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);
  Pfade().Sprache.clear();
  EXPECT_EQ(Uebersetzungssprache(), vorher);
  ASSERT_EQ(gruppen.Anzahl, 21);
  ASSERT_EQ(klassen.Anzahl, 21);
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(gruppen.Zeilen[i].str(), Halvornpaare[i].first) << i;
    EXPECT_EQ(klassen.Zeilen[i].str(), Halvornpaare[i].second) << i;
  }
  for (const TMeldung& m : meldungen.Meldungen) EXPECT_EQ(m.Art, mtInformation);
}

TEST_F(Halvornbibliothek, ChangingTheLanguageRenamesTheMonths) { pruefeSprachwechsel(); }

}  // namespace
