// The start-up in a program folder of its own and the batch simulation of
// variants through the module manager and a test plug-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/start/arbeitsordner.h"
#include "app/start/commandline.h"
#include "app/start/mainpresenter.h"
#include "app/start/tests/batchanlage.h"
#include "app/start/tests/konsole.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/einstellungen/evopfade.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "foundation/sprachen/localesprache.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/tests/testkomponenten.h"
#include "plugins/presetlib/wetterdateisuche.h"

namespace fs = std::filesystem;

namespace {

bool istOrdner(const std::string& ordner) { return fs::is_directory(ordner); }

using StartTest = StartUmgebung;

TEST_F(StartTest, AFirstStartMakesTheUserFoldersAndFindsThePluginsWithoutAnyMessage) {
  starte();
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_FALSE(presenter.BeendenAngefordert());
  const TPfade& p = Pfade();
  EXPECT_EQ(p.Programmpfad, pfad("programm") + "/");
  EXPECT_EQ(p.Benutzerpfad, pfad("daten/Quelvo/Quelvo Pro 5.0/"));
  EXPECT_EQ(p.Temppfad, pfad("cache/Quelvo/quelpro/"));
  EXPECT_EQ(p.Dllpfad, pfad("programm/dlls/"));
  EXPECT_EQ(EvoPfade().Programmpfad, p.Programmpfad);
  EXPECT_EQ(EvoPfade().Evodatenpfad, pfad("programm/evodata/"));
  for (const std::string& ordner : {p.Benutzerpfad, p.Temppfad, p.Einheitenpfad, p.PictavoPfad, p.Projektpfad})
    EXPECT_TRUE(istOrdner(ordner)) << ordner;
  EXPECT_TRUE(fs::is_regular_file(EinheitenDatei()));
  EXPECT_TRUE(fs::is_regular_file(pfad("einstellungen/Quelvo/Quelvo Pro 5.0/Quelvo Pro.ini")));
  EXPECT_TRUE(p.InterpoliereStrahlung);
  EXPECT_FALSE(p.ProduktdatenbankOk);  // this program has no product database yet

  ASSERT_NE(presenter.ProjektVerwaltung, nullptr);
  EXPECT_EQ(presenter.ProjektVerwaltung->Projektordner(), p.Projektpfad);

  // The module manager loaded the test plug-in and creates its classes.
  TKomponentenPlatz anlage(ErzeugeKomponente("Solaranlagen", "TBatchAnlage"));
  EXPECT_NE(anlage, nullptr);
}

TEST_F(StartTest, TheWorkingFoldersLetTheFinderFindTheBundledWeather) {
  starte();
  const TPfade& p = Pfade();
  EXPECT_EQ(p.Wetterpfad, pfad("programm/Database/wetter/"));
  EXPECT_EQ(p.Projektpfad, p.Benutzerpfad + "Projects/");
  EXPECT_EQ(p.Profilpfad, p.Benutzerpfad + "Profiles/");
  EXPECT_EQ(p.Komponentenpfad, p.Benutzerpfad + "Components/");
  EXPECT_EQ(p.Variationsdatei, pfad("programm/dlls/quelExpert/ParamVarDatei.sol"));
  std::string datei = "PVGIS_TMY_45N_8E.wbv";
  ASSERT_TRUE(SucheWetterdatei(datei));
  EXPECT_EQ(datei, pfad("programm/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv"));
}

TEST_F(StartTest, WithoutItsDllsFolderTheProgramEnds) {
  fs::remove_all(pfad("programm/dlls"));
  starte();
  EXPECT_TRUE(presenter.BeendenAngefordert());
  ASSERT_FALSE(meldungen.Meldungen.empty());
  EXPECT_EQ(meldungen.Meldungen.back().Text, _("Komponente nicht gefunden!\r\nProgramm wird beendet!"));
  EXPECT_EQ(meldungen.Meldungen.back().Art, mtError);
  // The folder is named by the check of the paths and by that of the installation.
  const auto nennenOrdner =
      std::count_if(meldungen.Meldungen.begin(), meldungen.Meldungen.end(),
                    [&](const TMeldung& m) { return m.Text.find(pfad("programm/dlls")) != std::string::npos; });
  EXPECT_EQ(nennenOrdner, 2);
}

TEST_F(StartTest, ARunWithoutWindowsTakesItsLanguageWithoutAsking) {
  int gefragt = 0;
  SetzeSprachwahl([&](std::string_view, const std::string&, const std::string&) -> std::optional<std::string> {
    ++gefragt;
    return std::nullopt;
  });
  struct Fall {
    const char* name;
    const char* gespeichert;
    bool konsole;
    std::function<std::string()> erwartet;
  } const faelle[] = {
      {"stored language", "ita", true, [] { return std::string("ita"); }},
      {"none stored: the locale's", "", true, [] { return SpracheAusLocale(ProgrammDomain); }},
      {"windowed and the choice cancelled", "", false, [] { return std::string("en_us"); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    IniSchreibeString(ProgrammIniDatei(), "Languages", "Lang", f.gespeichert);
    TCommandLine kommandozeile({f.konsole ? "-console" : "-nodb"});
    kommandozeile.LiesParameter();
    presenter.InitApplication(&kommandozeile);
    presenter.GibModuleFrei();
    EXPECT_EQ(Pfade().Sprache, f.erwartet());
    EXPECT_EQ(Uebersetzungssprache(), Pfade().Sprache);
  }
  EXPECT_EQ(gefragt, 1);
  SetzeSprachwahl(nullptr);
}

TEST_F(StartTest, TheWholeSystemSchemePicturesAreOnOnlyWhenTheProgramIniSaysSo) {
  // First an INI of before the key, then the key on and off.
  for (const auto& [wert, an] : {std::pair<const char*, bool>{nullptr, false}, {"1", true}, {"0", false}}) {
    SCOPED_TRACE(wert != nullptr ? wert : "no key");
    if (wert != nullptr) IniSchreibeString(ProgrammIniDatei(), "Schema", "AlternativeBilder", wert);
    Pfade().AlternativeSchemabilder = !an;
    TCommandLine kommandozeile({"-console"});
    kommandozeile.LiesParameter();
    presenter.InitApplication(&kommandozeile);
    presenter.GibModuleFrei();
    EXPECT_EQ(Pfade().AlternativeSchemabilder, an);
  }
  Pfade().AlternativeSchemabilder = false;
}

// A product database that opens, or fails its check with a text.
class TTestFassade : public TDatenbankFassade {
 public:
  static inline std::string Fehler;
  void CheckDatabase(const std::string&, const std::string&) override {
    if (!Fehler.empty()) throw std::runtime_error(Fehler);
  }
  std::unique_ptr<TRepository> CreateCollectorRepository(const std::string&, const std::string&) override { return {}; }
  std::unique_ptr<TRepository> CreateAirCollectorRepository(const std::string&, const std::string&) override {
    return {};
  }
  std::unique_ptr<TRepository> CreateBoilerRepository(const std::string&, const std::string&) override { return {}; }
  std::unique_ptr<TRepository> CreateHeatpumpRepository(const std::string&, const std::string&) override { return {}; }
  std::unique_ptr<TSystemTemplateRepository> CreateSystemTemplateRepository(const std::string&, const std::string&) override {
    return {};
  }
};

TEST_F(StartTest, WithAProductDatabaseItsFilesAreInstalledAndItIsCheckedUnlessTheCommandLineSaysNo) {
  SetzeFassadenFabrik([] { return std::make_unique<TTestFassade>(); });
  schreibe(pfad("programm/Database/quel.sdf"), "datenbank");
  schreibe(pfad("programm/Database/Configuration/queldb_favorites.config"), "favoriten");
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    std::string fehler;
    bool ok;
    size_t meldungen;
  } const faelle[] = {
      {"check passes", {"-console"}, "", true, 0},
      {"check fails", {"-console"}, "kaputt", false, 1},
      {"not checked", {"-console", "-nodb"}, "kaputt", false, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TTestFassade::Fehler = f.fehler;
    meldungen.Meldungen.clear();
    TCommandLine kommandozeile(f.argumente);
    kommandozeile.LiesParameter();
    presenter.InitApplication(&kommandozeile);
    presenter.GibModuleFrei();
    EXPECT_EQ(Pfade().ProduktdatenbankOk, f.ok);
    ASSERT_EQ(meldungen.Meldungen.size(), f.meldungen);
    if (f.meldungen > 0) {
      EXPECT_NE(meldungen.Meldungen[0].Text.find("kaputt"), std::string::npos);
    }
  }
  EXPECT_EQ(Pfade().Datenbank.Datenbankdatei, GemeinsamerProgrammOrdner() + "Database/quel.sdf");
  EXPECT_EQ(lies(Pfade().Datenbank.Datenbankdatei), "datenbank");
  EXPECT_EQ(Pfade().Favoritendatei, Pfade().Benutzerpfad + "Database/queldb_favorites.config");
  EXPECT_EQ(lies(Pfade().Favoritendatei), "favoriten");
}

TEST_F(StartTest, TheShippedProductDatabasePassesItsCheckUnlessTheCommandLineSaysNo) {
  RegistriereProduktdatenbank();
  fs::create_directories(pfad("programm/Database"));
  fs::copy_file(std::string(QUEL_PROGRAMMORDNER) + "/Database/quel.sdf", pfad("programm/Database/quel.sdf"));
  fs::copy(std::string(QUEL_PROGRAMMORDNER) + "/Database/Configuration", pfad("programm/Database/Configuration"));
  for (const bool pruefen : {true, false}) {
    SCOPED_TRACE(pruefen);
    TCommandLine kommandozeile(pruefen ? std::vector<std::string>{"-console"}
                                       : std::vector<std::string>{"-console", "-nodb"});
    kommandozeile.LiesParameter();
    presenter.InitApplication(&kommandozeile);
    presenter.GibModuleFrei();
    EXPECT_TRUE(meldungen.Meldungen.empty());
    EXPECT_EQ(Pfade().ProduktdatenbankOk, pruefen);
  }
  // The user's favourites come from the shipped file and name seed products.
  const std::string favoriten = lies(Pfade().Favoritendatei);
  EXPECT_NE(favoriten.find("3b7e0c52-5e1a-4c0f-9a61-000000000001"), std::string::npos);
}

TEST(DateienVorhanden, AcceptsOnePathOrSeveralQuotedOnes) {
  const std::string hier = fs::temp_directory_path().string();
  const std::string fehlt = hier + "/quel-gibt-es-nicht";
  EXPECT_TRUE(DateienVorhanden(hier));
  EXPECT_FALSE(DateienVorhanden(fehlt));
  EXPECT_TRUE(DateienVorhanden("\"" + hier + "\"  \"" + hier + "\""));
  EXPECT_FALSE(DateienVorhanden("\"" + hier + "\" \"" + fehlt + "\""));
  EXPECT_FALSE(DateienVorhanden("\"  \""));
}

// 15 March 2023, 12:00:00.
double festeZeit() { return 45000.5; }

class BatchTest : public StartTest {
 protected:
  void SetUp() override {
    StartTest::SetUp();
    SetzeJetzt(&festeZeit);
    starte();
    fs::create_directories(pfad("projekt"));
    ergebnis = pfad("projekt/Ergebnisse.csv");
  }
  void TearDown() override {
    SetzeJetzt(nullptr);
    StartTest::TearDown();
  }

  // Saves a variant of the test system: the weather, then what `bestuecke`
  // adds.
  std::string variante(const std::string& name, const std::function<void(TBatchAnlage&)>& bestuecke) {
    auto* anlage = new TBatchAnlage;
    ++Pfade().Urkompindex;
    anlage->init(true, "Anlage", nullptr, nullptr, 0, 0);
    anlage->Neu<TTestWetter>("Wetter");
    bestuecke(*anlage);
    const std::string datei = pfad("projekt/" + name);
    SpeichereKomponentendatei(*anlage, datei);
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    return datei;
  }
  std::string variante(const std::string& name) {
    return variante(name, [](TBatchAnlage& a) { a.Neu<TSonde>("S"); });
  }
  bool batch(std::vector<std::string> argumente) {
    TKonsolenMitschnitt konsole;
    argumente.insert(argumente.begin(), {"-console", "-s"});
    TCommandLine kommandozeile(argumente);
    kommandozeile.LiesParameter();
    const bool erfolg = kommandozeile.Ausfuehren();
    ausgabe = konsole.Text();
    return erfolg;
  }

  std::string ergebnis;
  std::string ausgabe;
};

TEST_F(BatchTest, AVariantIsSimulatedAndItsAnnualValuesAppended) {
  const std::string haus = variante("Haus.var");
  ASSERT_TRUE(batch({"-f", haus, "-i", "6", "60", ergebnis})) << ausgabe;
  // A constant 1000 W for the 8760 hours of the year. (The probe names its
  // record after the name it is initialised with, which loading overwrites.)
  const std::vector<std::string> zeilen = LeseZeilen(ergebnis);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].rfind("Variante;Datum;Q-", 0), 0u);
  EXPECT_EQ(AnzahlFelder(zeilen[0], ';'), 3);
  EXPECT_EQ(zeilen[1], "Haus.var;2023-03-15 12:00:00;8.76E6");
  EXPECT_NE(ausgabe.find("\r\nVariante: Haus.var\r\n"), std::string::npos);
  EXPECT_NE(ausgabe.find("\r   Simuliere: 01. Jan        \r\n"), std::string::npos);
  EXPECT_NE(ausgabe.find("\r   Simuliere: 31. Dez        \r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(Pfade().Temppfad + "cmd_temp.erg"));
  EXPECT_EQ(Pfade().Urkompindex, 0);  // every component of the run was released

  // The default intervals give the same annual value.
  ASSERT_TRUE(batch({"-f", haus, ergebnis})) << ausgabe;
  EXPECT_EQ(LeseZeilen(ergebnis).back(), "Haus.var;2023-03-15 12:00:00;8.76E6");
}

TEST_F(BatchTest, AFolderIsSimulatedVariantByVariantInTheOrderOfTheirNames) {
  fs::create_directories(pfad("projekt/Unterordner.var"));
  schreibe(pfad("projekt/Notiz.txt"), "keine Variante");
  variante("b.var");
  variante("a.var");
  ASSERT_TRUE(batch({"-d", pfad("projekt"), "-i", "60", "1440", ergebnis})) << ausgabe;
  const std::vector<std::string> zeilen = LeseZeilen(ergebnis);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[1].substr(0, 6), "a.var;");
  EXPECT_EQ(zeilen[2].substr(0, 6), "b.var;");
}

TEST_F(BatchTest, AVariantThatCannotRunIsReportedAndNothingIsWritten) {
  const std::string textNichtBereit =
      _("Es ist ein Fehler in der Simulation aufgetreten\r\nKontrollieren Sie die Klimadaten und Verbrauchsangaben");
  schreibe(pfad("projekt/kaputt.var"), "keine Komponente");
  TTestSystem fremd;
  fremd.init(true, "Fremd", nullptr, nullptr, 0, 0);
  SpeichereKomponentendatei(fremd, pfad("projekt/fremd.var"));
  struct Fall {
    const char* name;
    std::string datei;
    std::string text;
  } const faelle[] = {
      {"not ready", variante("nichtbereit.var", [](TBatchAnlage& a) { a.Neu<TNichtBereit>("N"); }), textNichtBereit},
      {"calculation error", variante("nan.var", [](TBatchAnlage& a) { a.Neu<TFehlerSonde>("F"); }), "keine Zahl"},
      {"annual sums that overflow", variante("inf.var", [](TBatchAnlage& a) { a.Neu<TUeberlaufSonde>("U"); }),
       "Jahreswert"},
      {"no component file", pfad("projekt/kaputt.var"), ""},
      {"unknown class", pfad("projekt/fremd.var"), "TTestSystem"},
      {"missing file", pfad("projekt/fehlt.var"), pfad("projekt/fehlt.var")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_FALSE(batch({"-f", f.datei, ergebnis}));
    const size_t fehler = ausgabe.find(_("Fehler: "));
    ASSERT_NE(fehler, std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find(f.text, fehler), std::string::npos) << ausgabe;
    EXPECT_FALSE(fs::exists(ergebnis));
    EXPECT_FALSE(fs::exists(Pfade().Temppfad + "cmd_temp.erg"));
    EXPECT_EQ(Pfade().Urkompindex, 0);
  }
}

// A fault a component reports inside its step (as the systems report what
// their step throws) fails the year: no line for it, the component and the
// step's time named, and a folder run keeps the lines of the variants
// before it and runs none after it.
TEST_F(BatchTest, ACalculationErrorInAStepFailsTheRunAndTheFolderStopsThere) {
  variante("a.var");
  variante("b.var", [](TBatchAnlage& a) { a.Neu<TRechenfehlerSonde>("Fehlerhaft"); });
  variante("c.var");
  EXPECT_FALSE(batch({"-d", pfad("projekt"), ergebnis}));
  const std::vector<std::string> zeilen = LeseZeilen(ergebnis);
  ASSERT_EQ(zeilen.size(), 2u) << ausgabe;
  EXPECT_EQ(zeilen[1].substr(0, 6), "a.var;");
  EXPECT_EQ(ausgabe.find("Variante: c.var"), std::string::npos) << ausgabe;
  const size_t fehler = ausgabe.find(_("Fehler: "));
  ASSERT_NE(fehler, std::string::npos) << ausgabe;
  EXPECT_NE(ausgabe.find("\"Fehlerhaft\" am 01.02. um 12:00 (Minute des Jahres 45360)", fehler), std::string::npos)
      << ausgabe;
  // The year stopped after the failing day.
  EXPECT_EQ(ausgabe.find("Simuliere: 02. Feb", ausgabe.find("Variante: b.var")), std::string::npos) << ausgabe;
  EXPECT_FALSE(fs::exists(Pfade().Temppfad + "cmd_temp.erg"));
  EXPECT_EQ(Pfade().Urkompindex, 0);
}

TEST_F(BatchTest, AFolderRunEndsAtTheFirstVariantThatFails) {
  variante("a.var", [](TBatchAnlage& a) { a.Neu<TNichtBereit>("N"); });
  variante("b.var");
  EXPECT_FALSE(batch({"-d", pfad("projekt"), ergebnis}));
  EXPECT_EQ(ausgabe.find("Variante: b.var"), std::string::npos);
  EXPECT_FALSE(fs::exists(ergebnis));
}

// Side by side the folder's lines are those of one variant after the
// other, byte for byte, whatever the workers share out: the variants here
// differ in size, so the larger ones are computed first.
TEST_F(BatchTest, AFolderOnSeveralWorkersGivesTheBytesOfTheSerialRun) {
  for (int i = 0; i < 6; ++i)
    variante(std::string(1, static_cast<char>('a' + i)) + ".var", [i](TBatchAnlage& a) {
      for (int s = 0; s <= (i * 5) % 4; ++s) a.Neu<TSonde>("S" + std::to_string(s));
    });
  ASSERT_TRUE(batch({"-d", pfad("projekt"), "-j", "1", "-i", "60", "1440", ergebnis})) << ausgabe;
  const std::string nacheinander = lies(ergebnis);
  ASSERT_EQ(LeseZeilen(ergebnis).size(), 7u);
  for (const char* arbeiter : {"2", "4", "16"}) {
    SCOPED_TRACE(arbeiter);
    fs::remove(ergebnis);
    ASSERT_TRUE(batch({"-d", pfad("projekt"), "-j", arbeiter, "-i", "60", "1440", ergebnis})) << ausgabe;
    EXPECT_EQ(lies(ergebnis), nacheinander);
    size_t vorher = 0;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
      const size_t genannt = ausgabe.find(std::string("\r\nVariante: ") + name + ".var\r\n");
      ASSERT_NE(genannt, std::string::npos) << ausgabe;
      EXPECT_GE(genannt, vorher);
      vorher = genannt;
    }
    EXPECT_EQ(Pfade().Urkompindex, 0);
  }
}

// A variant that fails ends the folder on any number of workers as it does
// one after the other: the lines before it, none after it, its error named,
// also when it fails while an earlier, larger variant is still computing.
TEST_F(BatchTest, AFailureEndsTheFolderOnSeveralWorkersAsItDoesSerially) {
  const auto groesser = [](TBatchAnlage& a) {
    for (int s = 0; s < 6; ++s) a.Neu<TSonde>("S" + std::to_string(s));
  };
  variante("a.var", groesser);
  variante("b.var");
  variante("c.var", [](TBatchAnlage& a) { a.Neu<TRechenfehlerSonde>("Fehlerhaft"); });
  variante("d.var", groesser);
  variante("e.var");
  std::string nacheinander;
  for (const char* arbeiter : {"1", "3", "8"}) {
    SCOPED_TRACE(arbeiter);
    fs::remove(ergebnis);
    EXPECT_FALSE(batch({"-d", pfad("projekt"), "-j", arbeiter, ergebnis}));
    const std::vector<std::string> zeilen = LeseZeilen(ergebnis);
    ASSERT_EQ(zeilen.size(), 3u) << ausgabe;
    EXPECT_EQ(zeilen[1].substr(0, 6), "a.var;");
    EXPECT_EQ(zeilen[2].substr(0, 6), "b.var;");
    if (nacheinander.empty()) nacheinander = lies(ergebnis);
    EXPECT_EQ(lies(ergebnis), nacheinander);
    const size_t fehler = ausgabe.find(_("Fehler: "));
    ASSERT_NE(fehler, std::string::npos) << ausgabe;
    EXPECT_GT(fehler, ausgabe.find("Variante: c.var"));
    EXPECT_NE(ausgabe.find("\"Fehlerhaft\" am 01.02. um 12:00", fehler), std::string::npos) << ausgabe;
    EXPECT_EQ(ausgabe.find("Variante: d.var"), std::string::npos) << ausgabe;
    EXPECT_EQ(Pfade().Urkompindex, 0);
  }
  // A first variant that cannot run leaves no file at all.
  fs::remove(ergebnis);
  variante("0.var", [](TBatchAnlage& a) { a.Neu<TNichtBereit>("N"); });
  EXPECT_FALSE(batch({"-d", pfad("projekt"), "-j", "4", ergebnis}));
  EXPECT_FALSE(fs::exists(ergebnis));
  EXPECT_EQ(ausgabe.find("Variante: a.var"), std::string::npos) << ausgabe;
}

}  // namespace
