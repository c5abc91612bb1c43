// Templates from a template table with the program's own plug-ins: the
// "-g" run of the command line and the generation on a variant, into a
// templates folder of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/projekte/schablonenerzeugung.h"
#include "app/projekte/variante.h"
#include "app/start/commandline.h"
#include "app/start/tests/konsole.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "plugins/presetlib/warmwasserverbraucher.h"

namespace fs = std::filesystem;

namespace {

const fs::path Tabelle = fs::path(QUEL_START_TESTDATEN) / "schablonen.txt";

class SchablonenTest : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((fs::path(QUEL_PROGRAMMORDNER) / "quelpro").string());
    starte();
    if (TKomponentenPlatz probe{ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse)}; !probe)
      GTEST_SKIP() << "the plug-ins offer no " << StandardAnlagenklasse << " yet";
    // The templates name their collector and boiler in the product database.
    RegistriereProduktdatenbank();
    fs::copy_file(fs::path(QUEL_PROGRAMMORDNER) / "Database/quel.sdf", pfad("quel.sdf"));
    Pfade().Datenbank.Datenbankdatei = pfad("quel.sdf");
    Pfade().Datenbank.Passwort = "geheim";
    Pfade().Schablonenpfad = pfad("vorlagen") + "/";
    fs::create_directories(Pfade().Schablonenpfad);
  }
  std::vector<std::string> vorlagen() const {
    std::vector<std::string> namen;
    for (const fs::directory_entry& e : fs::directory_iterator(Pfade().Schablonenpfad))
      namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
  // What SchreibeLog wrote in this command-line run.
  static std::string log() { return lies(ProgrammBenutzerOrdner() + "/quel.log"); }
  // The daily draw of the template's hot-water consumer [l].
  static double tagesverbrauch(TAbstractKomp& anlage) {
    TAbstractKomp* verbraucher =
        anlage.findeKomponenteNachKennung("Warmwasserverbraucher", "TWarmwasserverbraucher", 0, "");
    auto* teil = dynamic_cast<TUrKomp*>(verbraucher);
    if (teil == nullptr || teil->Parameterbytes().size() != sizeof(TWWVerbraucherParameter)) return -99;
    return reinterpret_cast<const TWWVerbraucherParameter*>(teil->Parameterbytes().data())->TagesVerbrauch;
  }
};

TEST_F(SchablonenTest, TheCommandLineWritesTheGoodRowsAndFailsBecauseOfTheBadOnes) {
  TKonsolenMitschnitt konsole;
  TCommandLine k({"-console", "-g", Tabelle.string()});
  k.LiesParameter();
  EXPECT_FALSE(k.Ausfuehren());
  EXPECT_EQ(vorlagen(), (std::vector<std::string>{"T1.var", "T5.var"}));
  const std::string meldungen = log();
  EXPECT_NE(meldungen.find(_("Fehler beim Parametrieren von ") + "T3"), std::string::npos) << meldungen;
  EXPECT_NE(meldungen.find("\"Solaranlagen\" und Klassenname = \"TGibtEsNicht\""), std::string::npos) << meldungen;

  TKomponentenPlatz t1 = LadeAnlage(KomponentenFabrik(), nullptr, Pfade().Schablonenpfad + "T1.var");
  EXPECT_EQ(t1->getKennungPtr()->Name.str(), "T1");
  EXPECT_TRUE(t1->getKennungPtr()->Optionen.str().ends_with(";FA=Firma T1")) << t1->getKennungPtr()->Optionen.str();
  EXPECT_DOUBLE_EQ(tagesverbrauch(*t1), 0.2);
  TKomponentenPlatz t5 = LadeAnlage(KomponentenFabrik(), nullptr, Pfade().Schablonenpfad + "T5.var");
  EXPECT_EQ(t5->getKennungPtr()->Name.str(), "T5");
  EXPECT_TRUE(t5->getKennungPtr()->Optionen.str().ends_with("FA=Standard"));
  TKomponentenPlatz standard(ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse));
  standard->init(true, "", nullptr, nullptr, 0, 0);
  EXPECT_DOUBLE_EQ(tagesverbrauch(*t5), tagesverbrauch(*standard));
}

TEST_F(SchablonenTest, ATableOfGoodRowsSucceeds) {
  std::ofstream gut(pfad("gut.txt"));
  std::ifstream ein(Tabelle);
  for (std::string zeile; std::getline(ein, zeile);)
    if (zeile.find("\tT3\t") == std::string::npos && zeile.find("\tT4\t") == std::string::npos) gut << zeile << "\n";
  gut.close();
  TKonsolenMitschnitt konsole;
  TCommandLine k({"-console", "-g", pfad("gut.txt")});
  k.LiesParameter();
  EXPECT_TRUE(k.Ausfuehren()) << log();
  EXPECT_EQ(vorlagen(), (std::vector<std::string>{"T1.var", "T5.var"}));
}

// A file name with characters a file name must not hold: the template is
// saved under the cleaned name, and the system keeps the table's.
TEST_F(SchablonenTest, ATemplateIsSavedUnderItsCleanedFileName) {
  std::ofstream tabelle(pfad("namen.txt"));
  std::ifstream ein(Tabelle);
  for (std::string zeile; std::getline(ein, zeile);) {
    if (zeile.starts_with("A1\tT5\t"))
      tabelle << "A1\tT5.Sued:Ost\t" << zeile.substr(6) << "\n";
    else if (!zeile.starts_with("A1\t"))
      tabelle << zeile << "\n";
  }
  tabelle.close();
  TKonsolenMitschnitt konsole;
  TCommandLine k({"-console", "-g", pfad("namen.txt")});
  k.LiesParameter();
  EXPECT_TRUE(k.Ausfuehren()) << log();
  EXPECT_EQ(vorlagen(), std::vector<std::string>{"T5_Sued_Ost.var"});
  TKomponentenPlatz t5 = LadeAnlage(KomponentenFabrik(), nullptr, Pfade().Schablonenpfad + "T5_Sued_Ost.var");
  EXPECT_EQ(t5->getKennungPtr()->Name.str(), "T5.Sued:Ost");
}

TEST_F(SchablonenTest, AFailingLineKeepsTheSystemBeforeAndTheLastGoodTemplateStays) {
  Projekt projekt;
  TVariante variante(projekt, nullptr);
  int signaltoene = 0;
  const TSchablonenbilanz bilanz = ErzeugeSchablonenAusTabelle(variante, Tabelle.string(), [&] { ++signaltoene; });
  EXPECT_TRUE(bilanz.Kopfzeile);
  EXPECT_EQ(bilanz.Erzeugt, 2);
  EXPECT_EQ(bilanz.Fehlgeschlagen, 2);
  EXPECT_EQ(signaltoene, 2);
  ASSERT_NE(variante.Anlage(), nullptr);
  EXPECT_EQ(variante.Anlage()->getKennungPtr()->Name.str(), "T5");
  EXPECT_EQ(variante.Variantendatei(), "T5.var");
}

TEST_F(SchablonenTest, TemplatesThatCannotBeWrittenAreReportedByFileAndCountAsFailed) {
  Pfade().Schablonenpfad = pfad("fehlt") + "/";
  Projekt projekt;
  TVariante variante(projekt, nullptr);
  int signaltoene = 0;
  const TSchablonenbilanz bilanz = ErzeugeSchablonenAusTabelle(variante, Tabelle.string(), [&] { ++signaltoene; });
  EXPECT_EQ(bilanz.Erzeugt, 0);
  EXPECT_EQ(bilanz.Fehlgeschlagen, 4);
  EXPECT_EQ(signaltoene, 0);
  const std::string meldungen = log();
  for (const char* name : {"T1.var", "T5.var"})
    EXPECT_NE(meldungen.find(Pfade().Schablonenpfad + name), std::string::npos) << name << "\n" << meldungen;
}

// The build draws the shipped template's icon and the selection's fallback
// picture.
TEST(Systemicons, TheProgramFolderHoldsTheIconOfTheShippedTemplateAndTheFallback) {
  for (const char* name : {"A1.bmp", "WW-System.bmp"}) {
    SCOPED_TRACE(name);
    std::ifstream bild(fs::path(QUEL_PROGRAMMORDNER) / "bin/Images/systemicons" / name, std::ios::binary);
    char kopf[26] = {};
    ASSERT_TRUE(bild.read(kopf, sizeof kopf));
    int32_t breite = 0, hoehe = 0;
    std::memcpy(&breite, kopf + 18, 4);
    std::memcpy(&hoehe, kopf + 22, 4);
    EXPECT_EQ(std::string(kopf, 2), "BM");
    EXPECT_EQ(breite, 190);
    EXPECT_EQ(std::abs(hoehe), 80);
  }
}

}  // namespace
