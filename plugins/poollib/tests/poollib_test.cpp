// The built poollib.so as the module manager uses it: the pairs it offers,
// the lookup by registered name and the language switch.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/tests/pluginmodul.h"

namespace {

class PoollibTest : public TPluginModulTest {
 protected:
  PoollibTest() : TPluginModulTest(QUEL_POOLLIB) {}
};

TEST_F(PoollibTest, OffersTheEightPoolSystemsAndThePoolLast) {
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");  // a list handed in is filled from the start
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);
  const std::pair<const char*, const char*> erwartet[] = {
      {"Solaranlagen", "Tsasb_ohneWT"},
      {"Solaranlagen", "Tsasb_mitWT"},
      {"Solaranlagen", "TSASB_typAhzg"},
      {"Solaranlagen", "TSASB_typA"},
      {"Solaranlagen", "TSASB_Kombi"},
      {"Solaranlagen", "TSASBKombispeicherFWWstation"},
      {"Solaranlagen", "TSASBKombiPufferFWWstation"},
      {"Solaranlagen", "TSASBKombiPuffer"},
      {"Schwimmbad", "Tschwimmbad"},
  };
  ASSERT_EQ(gruppen.Anzahl, 9);
  ASSERT_EQ(klassen.Anzahl, 9);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(gruppen.Zeilen[i].str(), erwartet[i].first);
    EXPECT_EQ(klassen.Zeilen[i].str(), erwartet[i].second);
  }
  // Without a module manager the lists are still filled; the fault is an
  // information, and the missing common dialogs are only logged.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "\"Dllverwaltung\" falsches Handle uEbergeben!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
  EXPECT_EQ(KomponentenFabrik(), nullptr);
}

// The group plays no part and the name is compared in upper case, without
// trimming. A row whose class is not built yet creates nothing and says so
// in the debug log; an unknown name is an information naming the library
// and the name as searched.
TEST_F(PoollibTest, FindsRegisteredNamesWhateverTheirCase) {
  struct Fall {
    const char* klasse;
    const char* erzeugt;  // class name of the created component's identity; nullptr: nothing
    const char* meldung;  // the class-not-found information; nullptr: none
  };
  const Fall faelle[] = {
      {"TSCHWIMMBAD", "Tschwimmbad", nullptr},
      {"tschwimmbad", "Tschwimmbad", nullptr},
      {"TSASB_OHNEWT", "Tsasb_ohneWT", nullptr},
      {"tsasb_mitwt", "Tsasb_mitWT", nullptr},
      {"tsasb_typa", "TSASB_typA", nullptr},
      {"tsasb_typahzg", "TSASB_typAhzg", nullptr},
      {"TSASB_KOMBI", "TSASB_Kombi", nullptr},
      {"tsasbkombipufferfwwstation", "TSASBKombiPufferFWWstation", nullptr},
      {"Tschwimmbad ", nullptr, "DLL-Verwaltung (poollib.so)\r\nKlasse nicht gefunden: TSCHWIMMBAD "},
      {"", nullptr, "DLL-Verwaltung (poollib.so)\r\nKlasse nicht gefunden: "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
    TAbstractKomp* k = reinterpret_cast<TAbstractKomp*>(&meldungen);  // must be overwritten
    getmorvekobj("egal", f.klasse, &k);
    if (f.erzeugt) {
      ASSERT_NE(k, nullptr);
      ++Pfade().Urkompindex;
      k->init(true, "", nullptr, nullptr, 0, 0);
      EXPECT_EQ(k->getKennungPtr()->Klassenname.str(), f.erzeugt);
      GibKomponenteFrei(k);
    } else {
      EXPECT_EQ(k, nullptr);
    }
    pruefeInformation(f.meldung);
    if (!f.erzeugt && !f.meldung) {
      ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
      EXPECT_NE(meldungen.Nachrichten[0].find("poollib.so: Klasse noch nicht enthalten: " + Grossbuchstaben(f.klasse)),
                std::string::npos);
    }
  }
}

// The pool systems on a solar circuit with a fresh-water station, rows 6
// and 7, create their classes under the names the table registers.
TEST_F(PoollibTest, ThePoolSystemsWithAFreshWaterStationAreCreated) {
  Ladeinfo gruppen, klassen;
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);
  ASSERT_EQ(klassen.Anzahl, 9);
  for (int i : {5, 6}) {
    const std::string name = klassen.Zeilen[i].str();
    SCOPED_TRACE(name);
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
    TAbstractKomp* k = nullptr;
    getmorvekobj("Solaranlagen", name.c_str(), &k);
    ASSERT_NE(k, nullptr);
    ++Pfade().Urkompindex;
    k->init(true, "", nullptr, nullptr, 0, 0);
    EXPECT_EQ(k->getKennungPtr()->Klassenname.str(), name);
    EXPECT_EQ(int32_t{k->getKennungPtr()->Klassenindex}, i + 1);
    GibKomponenteFrei(k);
    EXPECT_TRUE(meldungen.Meldungen.empty());
  }
}

TEST_F(PoollibTest, ChangingTheLanguageRenamesTheMonths) { pruefeSprachwechsel(); }

}  // namespace
