// The built presetlib.so as the module manager uses it: the pairs it offers
// and the lookup by registered name.
#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/basis/tests/pluginmodul.h"

namespace {

class PresetlibTest : public TPluginModulTest {
 protected:
  PresetlibTest() : TPluginModulTest(QUEL_PRESETLIB) {}
};

TEST_F(PresetlibTest, OffersFifteenPairsOfWhichFourAreEmpty) {
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");  // a list handed in is filled from the start
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);

  const std::pair<const char*, const char*> erwartet[15] = {
      {"HeizwaErme", "THeizwaerme"},                        // row 1
      {"", ""},                                             // row 10
      {"trinkwasserstation", "TWWstation"},                 // row 12
      {"trinkwasseretage", "TWW_etage"},                    // row 13
      {"WaErmeuEbergabestation", "TWWEtageWUES_4"},         // row 14
      {"Kaltwasser", "TKaltwasser"},                        // row 16
      {"Warmwasserverbraucher", "TWarmwasserverbraucher"},  // row 17
      {"ProzesswaErme", "TProzesswaerme"},                  // row 18
      {"ProzesswaErme100", "TProzesswaerme100"},            // row 19
      {"Lastgang", "TLastgang"},                            // row 22
      {"Wetter", "TWetter"},                                // row 23
      {"Heizkreis", "THeizkreis"},                          // row 28
      {"", ""},                                             // rows 30 to 32
      {"", ""},
      {"", ""},
  };
  ASSERT_EQ(gruppen.Anzahl, 15);
  ASSERT_EQ(klassen.Anzahl, 15);
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gruppen.Zeilen[i].str(), erwartet[i].first);
    EXPECT_EQ(klassen.Zeilen[i].str(), erwartet[i].second);
  }
  // Without a module manager the lists are still filled; the fault is shown
  // as information.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "\"Dllverwaltung\" falsches Handle uEbergeben!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
  EXPECT_EQ(KomponentenFabrik(), nullptr);
}

// The weather, the load profile, the hot-water consumer and the floors are
// made by their registered names; the rows whose class comes later create nothing
// and say so in the debug log; the cold-water row, the empty rows and
// unknown names are answered with the class-not-found box.
TEST_F(PresetlibTest, FindsRegisteredNamesWhateverTheirCaseAndIgnoresTheGroup) {
  enum TAntwort { erzeugt, spaeter, unbekannt };
  struct Fall {
    const char* gruppe;
    const char* klasse;
    TAntwort antwort;
    const char* gesucht;  // the name in the messages, or the class made
  };
  const Fall faelle[] = {
      {"Wetter", "twetter", erzeugt, "TWetter"},
      {"Solaranlagen", "TLastgang", erzeugt, "TLastgang"},  // any group
      {"", "TWARMWASSERVERBRAUCHER", erzeugt, "TWarmwasserverbraucher"},
      {"trinkwasseretage", "TWW_Etage", erzeugt, "TWW_etage"},  // the floor's other spelling
      {"", "TWWEtageWUES_4", erzeugt, "TWWEtageWUES_4"},
      {"Kaltwasser", "TKaltwasser", unbekannt, "TKALTWASSER"},                    // found, but no class
      {"", "", unbekannt, ""},                                                    // the first empty row
      {"WaErmeuEbergabestation", "TWW_EtagenWUES", unbekannt, "TWW_ETAGENWUES"},  // a class name, not a registered one
      {"Heizkreis", "theizkreis", erzeugt, "THeizkreis"},
      {"ProzesswaErme", "TProzesswaerme", erzeugt, "TProzesswaerme"},
      {"ProzesswaErme100", "tprozesswaerme100", erzeugt, "TProzesswaerme100"},
      {"trinkwasserstation", "TWWSTATION", erzeugt, "TWWstation"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
    TAbstractKomp* komponente = reinterpret_cast<TAbstractKomp*>(&meldungen);  // must be overwritten
    getmorvekobj(f.gruppe, f.klasse, &komponente);
    if (f.antwort == erzeugt) {
      ASSERT_NE(komponente, nullptr);
      ++Pfade().Urkompindex;
      komponente->init(true, "", nullptr, nullptr, 0, 0);
      EXPECT_EQ(komponente->getKennungPtr()->Klassenname.str(), f.gesucht);
      GibKomponenteFrei(komponente);
      EXPECT_TRUE(meldungen.Meldungen.empty());
      continue;
    }
    EXPECT_EQ(komponente, nullptr);
    if (f.antwort == spaeter) {
      EXPECT_TRUE(meldungen.Meldungen.empty());
      ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
      EXPECT_NE(meldungen.Nachrichten[0].find(std::string("presetlib.so: Klasse noch nicht enthalten: ") + f.gesucht),
                std::string::npos);
    } else {
      ASSERT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(meldungen.Meldungen[0].Text,
                std::string("DLL-Verwaltung (presetlib.so)\r\nKlasse nicht gefunden: ") + f.gesucht);
      EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
    }
  }
}

}  // namespace
