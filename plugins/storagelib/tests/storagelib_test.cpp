// The built storagelib.so as the module manager uses it: the pairs it
// offers and the lookup by registered name.
#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/basis/tests/pluginmodul.h"

namespace {

class StoragelibTest : public TPluginModulTest {
 protected:
  StoragelibTest() : TPluginModulTest(QUEL_STORAGELIB) {}
};

TEST_F(StoragelibTest, OffersItsSixteenClassesInRowOrder) {
  Ladeinfo gruppen, klassen;
  initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);

  const std::pair<const char*, const char*> erwartet[] = {
      {"WWspbiv", "TWWspbiv"},
      {"hzgPufferspeicher", "ThzgPuffersp"},
      {"WWspmon", "TWWspmon"},
      {"Kombispeicher", "TKombiSpWT"},
      {"Pufferspeicher", "Tpufferspeicherorvat"},
      {"Kombispeicher", "TKombiSpTank"},
      {"WWsporvat", "Twwspeicherorvat"},
      {"Speicher", "Tspeicher03"},
      {"WWbereiter", "TWWbereiter"},
      {"WWbereiter", "TWWbereiterBiv1"},
      {"WWbereiter", "TWWbereiterBiv2"},
      {"WWbereiter", "TWWbereiterBiv3"},
      {"WWbereiterundHzg", "TWWbereiterundHzg"},
      {"Seravonpufferspeicher", "TPufferspeicher"},
      {"Kessel", "Tbrenner_mod"},
      {"externerWT", "TexternerWT"},
  };
  ASSERT_EQ(gruppen.Anzahl, 16);
  ASSERT_EQ(klassen.Anzahl, 16);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gruppen.Zeilen[static_cast<size_t>(i)].str(), erwartet[i].first);
    EXPECT_EQ(klassen.Zeilen[static_cast<size_t>(i)].str(), erwartet[i].second);
  }
  // Without a module manager the fault is shown; without the common dialogs
  // it is only logged.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "\"Dllverwaltung\" falsches Handle uEbergeben!");
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_NE(meldungen.Nachrichten[0].find("\"DllCommonhandle\" falsches Handle uEbergeben!"), std::string::npos);
}

// A name without a row is an error that names the library and the name as
// searched, whatever its case and group.
TEST_F(StoragelibTest, RefusesUnknownNamesWhateverTheirCase) {
  struct Fall {
    const char* gruppe;
    const char* klasse;
    const char* gesucht;  // the name in the message: upper case
  };
  const Fall faelle[] = {
      {"Speicher", "TStandardspeicher2", "TSTANDARDSPEICHER2"},  // a class without a row
      {"", "", ""},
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
              std::string("DLL-Verwaltung (storagelib.so)\r\nKlasse nicht gefunden: ") + f.gesucht);
  }
}

// The classes with a factory come from their rows, written into their
// identity.
TEST_F(StoragelibTest, CreatesBuiltClassesFromTheirRows) {
  struct Fall {
    const char* gruppe;
    const char* klasse;
    int32_t zeile;
  };
  for (const Fall& f : {Fall{"Kessel", "Tbrenner_mod", 27}, Fall{"externerWT", "TexternerWT", 30},
                        Fall{"Seravonpufferspeicher", "TPufferspeicher", 26}, Fall{"Speicher", "Tspeicher03", 9},
                        Fall{"Kombispeicher", "TKombiSpTank", 7}, Fall{"Kombispeicher", "TKombiSpWT", 5},
                        Fall{"Pufferspeicher", "Tpufferspeicherorvat", 6}, Fall{"WWsporvat", "Twwspeicherorvat", 8},
                        Fall{"WWbereiter", "TWWbereiterBiv1", 21}, Fall{"WWbereiter", "TWWbereiterBiv2", 22},
                        Fall{"WWbereiter", "TWWbereiterBiv3", 23}, Fall{"WWbereiter", "TWWbereiter", 20},
                        Fall{"WWbereiterundHzg", "TWWbereiterundHzg", 24}}) {
    SCOPED_TRACE(f.klasse);
    TAbstractKomp* komponente = nullptr;
    getmorvekobj(f.gruppe, f.klasse, &komponente);
    ASSERT_NE(komponente, nullptr);
    ++Pfade().Urkompindex;
    komponente->init(true, "", nullptr, nullptr, 0, 0);
    const TKomponentenKennung& kennung = *komponente->getKennungPtr();
    EXPECT_EQ(kennung.Klassengruppe.str(), f.gruppe);
    EXPECT_EQ(kennung.Klassenname.str(), f.klasse);
    EXPECT_EQ(kennung.Klassenindex, f.zeile);
    GibKomponenteFrei(komponente);
  }
}

}  // namespace
