// The built collectorlib.so as the module manager uses it: the pairs it
// offers, the lookup by registered name and its fourth export.
#include <gtest/gtest.h>

#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/tests/pluginmodul.h"

namespace {

// Binds the shared plugin fixture to one library through QUEL_COLLECTORLIB. The tests below reach
// the module through what the fixture provides: initdll, getmorvekobj and the library handle, with
// the module's messages recorded in meldungen.
class CollectorlibTest : public TPluginModulTest {
 protected:
  CollectorlibTest() : TPluginModulTest(QUEL_COLLECTORLIB) {}
};

// Rows are compared by index, so a reordered registration fails even with the same twelve pairs. A
// group may repeat: kollektoren holds three classes and kollektorfelder1 two.
TEST_F(CollectorlibTest, OffersTwelvePairsInRowOrder) {
  Ladeinfo gruppen, klassen;
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);
  const std::pair<const char*, const char*> erwartet[] = {
      {"kollektoren", "TFlachKollektor"},
      {"kollektorkreise", "TKollektorkreis"},
      {"kollektoren", "Troehrenkollektor"},
      {"kollektorfelderSB1", "TKollektorfelderSB1"},
      {"kollektorfelder2WT", "TKollektorfelder2WT"},
      {"kollektorfelder1", "TKollektorfelder1"},
      {"Verschattung", "Tverschattung"},
      {"kollektoren", "TAbsorberMatte"},
      {"kollektorfelder1", "TKollSchwerkraft"},
      {"Solarkreis", "Tsolarkreis"},
      {"waermenetz", "Twaermenetz"},
      {"Kollektorkreis06", "TKollektorkreis06"},
  };
  // Both counts are fatal checks, because the loop then indexes twelve rows of each list.
  ASSERT_EQ(gruppen.Anzahl, 12);
  ASSERT_EQ(klassen.Anzahl, 12);
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(gruppen.Zeilen[i].str(), erwartet[i].first);
    EXPECT_EQ(klassen.Zeilen[i].str(), erwartet[i].second);
  }
  // The missing module manager is an information; the missing common
  // dialogs are only logged, never shown in a box.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "\"Dllverwaltung\" falsches Handle uEbergeben!");
  // The fourth export is only looked up here, never called.
  EXPECT_NE(dlsym(bibliothek, "d"), nullptr);
}

// The lookup ignores case: "tflachkollektor" creates a TFlachKollektor, and the failure message
// shows the requested name in capitals. An unregistered name and an empty one both give no
// component and one information.
TEST_F(CollectorlibTest, CreatesItsClassesByRegisteredName) {
  struct Fall {
    const char* klasse;
    const char* erzeugt;  // class name of the created component's identity; nullptr: nothing
    const char* meldung;  // the class-not-found information; nullptr: none
  };
  const Fall faelle[] = {
      {"TKollektorkreis", "TKollektorkreis", nullptr},
      {"tflachkollektor", "TFlachKollektor", nullptr},
      {"TVerschattung", "Tverschattung", nullptr},
      {"TAbsorberMatte", "TAbsorberMatte", nullptr},
      {"TKollektorfelder1", "TKollektorfelder1", nullptr},
      {"tkollektorfelder2wt", "TKollektorfelder2WT", nullptr},
      {"TKollkreis", nullptr, "DLL-Verwaltung (collectorlib.so)\r\nKlasse nicht gefunden: TKOLLKREIS"},
      {"TSolarkreis", "Tsolarkreis", nullptr},
      {"tkollschwerkraft", "TKollSchwerkraft", nullptr},
      {"tkollektorkreis06", "TKollektorkreis06", nullptr},
      {"TKollektorfelderSB1", "TKollektorfelderSB1", nullptr},
      {"", nullptr, "DLL-Verwaltung (collectorlib.so)\r\nKlasse nicht gefunden: "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    // Messages are cleared for each case, so that pruefeInformation sees only those of the current
    // lookup.
    meldungen.Meldungen.clear();
    // Starting from null lets the failing cases show that no component was handed out.
    TAbstractKomp* k = nullptr;
    getmorvekobj("egal", f.klasse, &k);
    if (f.erzeugt) {
      ASSERT_NE(k, nullptr);
      ++Pfade().Urkompindex;
      k->init(true, "", nullptr, nullptr, 0, 0);
      EXPECT_EQ(k->getKennungPtr()->Klassenname.str(), f.erzeugt);
      // The test owns what getmorvekobj created and must release it; the failing cases have
      // nothing to release.
      GibKomponenteFrei(k);
    } else {
      EXPECT_EQ(k, nullptr);
    }
    pruefeInformation(f.meldung);
  }
}

}  // namespace
