// The built airlib.so as the module manager uses it: the pairs it offers,
// the lookup by class name and what the program's module manager makes of
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/modulbindung.h"
#include "plugins/basis/tests/pluginmodul.h"

namespace {

// In the order of the class table's rows 1, 2, 10, 11 and 12.
const std::pair<const char*, const char*> Paare[] = {
    {"Solaranlagen", "TSAAir1"},
    {"Solaranlagen", "TSAAirTWW"},
    {"solarair", "QuelarAirCollector"},
    {"solarair", "QuelarAirCircuit"},
    {"solarair", "QuelarAirDummyBuilding"},
};

// The classes the library creates, with their rows; 0 for any other name.
int32_t Zeile(const std::string& klasse) {
  if (klasse == "TSAAir1") return 1;
  if (klasse == "TSAAirTWW") return 2;
  if (klasse == "QuelarAirCollector") return 10;
  if (klasse == "QuelarAirCircuit") return 11;
  return 0;
}

// The places of a circuit: the collector and the shading when the module
// manager makes them, else two empty ones; the collector has none.
const std::vector<std::string> Kreisplaetze = {"QuelarAirCollector", "Tverschattung"};
const std::vector<std::string> LeerePlaetze = {"", ""};
const std::vector<std::string> KeinePlaetze;
// The places of the air heating system, made through the module manager or
// left empty.
const std::vector<std::string> Anlagenplaetze = {"TWetter", "QuelarAirCircuit", "TBuilding", "Tbrenner_mod"};
const std::vector<std::string> LeereAnlagenplaetze = {"", "", "", ""};
const std::vector<std::string> WarmwasserAnlagenplaetze = {"TWetter", "QuelarAirCircuit", "TBuilding", "Tbrenner_mod",
                                                           "TWarmwasserverbraucher", "TWWspbiv", "TexternerWT"};
const std::vector<std::string> LeereWarmwasserAnlagenplaetze(7, "");

constexpr const char* NichtGefunden = "DLL-Verwaltung (airlib.so)\r\nKlasse nicht gefunden: ";

class AirlibTest : public TPluginModulTest {
 protected:
  AirlibTest() : TPluginModulTest(QUEL_AIRLIB) {}

  void vergiss() {
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
  }
  // The debug lines of this library.
  std::vector<std::string> eigeneNachrichten() const {
    std::vector<std::string> zeilen;
    std::copy_if(meldungen.Nachrichten.begin(), meldungen.Nachrichten.end(), std::back_inserter(zeilen),
                 [](const std::string& z) { return z.find("airlib.so") != std::string::npos; });
    return zeilen;
  }
  // A component as the library created it: its identity names its class
  // and its row of the table once it is initialised; released here.
  // `plaetze` are the class names its places hold then, "" for an empty
  // one.
  void pruefeKomponente(TAbstractKomp* k, const std::string& klasse, int32_t zeile,
                        const std::vector<std::string>& plaetze) {
    ASSERT_NE(k, nullptr);
    ++Pfade().Urkompindex;
    k->init(true, "1", nullptr, nullptr, 0, 0);
    EXPECT_EQ(k->getKennungPtr()->Klassengruppe.str(), zeile <= 2 ? "Solaranlagen" : "solarair");
    EXPECT_EQ(k->getKennungPtr()->Klassenname.str(), klasse);
    EXPECT_EQ(int32_t{k->getKennungPtr()->Klassenindex}, zeile);
    std::vector<std::string> gehalten;
    for (const auto& platz : k->getUnterkomponenten())
      gehalten.push_back(platz ? platz->getKennungPtr()->Klassenname.str() : "");
    EXPECT_EQ(gehalten, plaetze);
    GibKomponenteFrei(k);
    EXPECT_TRUE(eigeneNachrichten().empty());
    pruefeMeldung(nullptr, mtError);
  }
};

TEST_F(AirlibTest, OffersItsFivePairsOnceInRowOrderHoweverOftenItIsInitialised) {
  Ladeinfo gruppen, klassen;
  AddLadeinfoZeile(gruppen, "alt");  // a list handed in is filled from the start
  for (int mal = 1; mal <= 2; ++mal) {
    SCOPED_TRACE(mal);
    vergiss();
    initdll(&Pfade(), &UnterOrdner(), nullptr, nullptr, nullptr, &gruppen, &klassen);
    ASSERT_EQ(gruppen.Anzahl, 5);
    ASSERT_EQ(klassen.Anzahl, 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(gruppen.Zeilen[i].str(), Paare[i].first);
      EXPECT_EQ(klassen.Zeilen[i].str(), Paare[i].second);
    }
    // Without a module manager the lists are still filled; the fault is an
    // error, and the missing common dialogs are only logged.
    pruefeMeldung("\"Dllverwaltung\" falsches Handle uEbergeben!", mtError);
  }
}

// The name is compared in upper case and the group plays no part. The
// air systems', the collector's and the circuit's rows create their
// classes. Row 12, a name no row holds
// and the empty name give the error naming the library and the name as
// searched.
TEST_F(AirlibTest, FindsItsRowsByClassNameWhateverTheCaseAndTheGroup) {
  struct Fall {
    const char* gruppe;
    const char* klasse;
    const char* erzeugt;    // the class created; nullptr: none
    const char* gesucht;    // the class of the not-found error; nullptr: none
  };
  const Fall faelle[] = {
      {"Solaranlagen", "tsaair1", "TSAAir1", nullptr},
      {"solarair", "TSAAIR1", "TSAAir1", nullptr},
      {"egal", "TSAAirTWW", "TSAAirTWW", nullptr},
      {"solarair", "QuelarAirCollector", "QuelarAirCollector", nullptr},
      {"Solaranlagen", "quelaraircollector", "QuelarAirCollector", nullptr},
      {"solarair", "quelaraircircuit", "QuelarAirCircuit", nullptr},
      {"Solaranlagen", "QUELARAIRCIRCUIT", "QuelarAirCircuit", nullptr},
      {"", "QuelarAirCircuit", "QuelarAirCircuit", nullptr},
      {"solarair", "QuelarAirDummyBuilding", nullptr, "QUELARAIRDUMMYBUILDING"},
      {"solarair", "quelarairdummybuilding", nullptr, "QUELARAIRDUMMYBUILDING"},
      {"solarair", "QuelarAirCollectors", nullptr, "QUELARAIRCOLLECTORS"},
      {"solarair", " TSAAir1", nullptr, " TSAAIR1"},  // no trimming
      {"", "", nullptr, ""},                         // the empty rows are no class
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.gruppe) + "/" + f.klasse);
    vergiss();
    TAbstractKomp* k = reinterpret_cast<TAbstractKomp*>(&meldungen);  // must be overwritten
    getmorvekobj(f.gruppe, f.klasse, &k);
    if (f.erzeugt) {
      // Without a module manager the circuit's places stay empty.
      const int32_t zeile = Zeile(f.erzeugt);
      pruefeKomponente(k, f.erzeugt, zeile,
                       zeile == 11  ? LeerePlaetze
                       : zeile == 1 ? LeereAnlagenplaetze
                       : zeile == 2 ? LeereWarmwasserAnlagenplaetze
                                    : KeinePlaetze);
    } else {
      EXPECT_EQ(k, nullptr);
      EXPECT_TRUE(eigeneNachrichten().empty());
      pruefeMeldung((NichtGefunden + std::string(f.gesucht)).c_str(), mtError);
    }
  }
}

// The program's module manager scans the program folder's dlls/ and serves
// the library's five pairs from it, under their own group only: each
// reaches the library, whose answer it passes on. A circuit made so gets
// its collector and its shading through the module manager.
TEST_F(AirlibTest, TheProgramsModuleManagerFindsTheLibraryAndServesItsFivePairs) {
  Pfade().Dllpfad = QUEL_PROGRAMM_DIR "/dlls/";
  TModulBindung bindung;
  ASSERT_TRUE(BindeModulDlls(bindung));
  bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, bindung.Modmanager, bindung.Morcommon, nullptr);

  for (const auto& [gruppe, klasse] : Paare) {
    SCOPED_TRACE(klasse);
    vergiss();
    TAbstractKomp* k = nullptr;
    bindung.getobj(gruppe, klasse, &k);
    const std::string gesucht = Grossbuchstaben(klasse);
    if (Zeile(klasse) > 0) {
      const int32_t zeile = Zeile(klasse);
      pruefeKomponente(k, klasse, zeile,
                       zeile == 11  ? Kreisplaetze
                       : zeile == 1 ? Anlagenplaetze
                       : zeile == 2 ? WarmwasserAnlagenplaetze
                                    : KeinePlaetze);
    } else {
      EXPECT_EQ(k, nullptr);
      pruefeMeldung((NichtGefunden + gesucht).c_str(), mtError);
    }
  }
  vergiss();
  TAbstractKomp* k = nullptr;
  bindung.getobj("Solaranlagen", "QuelarAirCollector", &k);
  EXPECT_EQ(k, nullptr);
  EXPECT_TRUE(eigeneNachrichten().empty());

  bindung.freedllverwaltung();
  GibModulDllsFrei(bindung);
  Pfade().Dllpfad.clear();
}

TEST_F(AirlibTest, ChangingTheLanguageRenamesTheMonths) { pruefeSprachwechsel(); }

}  // namespace
