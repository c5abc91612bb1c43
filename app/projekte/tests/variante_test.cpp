// The variant file, the run record and the requests of the components.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/projekte/tests/variantenumgebung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace fs = std::filesystem;

namespace {

// A variant in an empty project, without a project manager or a display. Tests put a system in
// with SetzeAnlage or have the variant load or make one, and then watch the project folder, the
// messages and the run record.
class VarianteTest : public VariantenUmgebung {
 protected:
  void SetUp() override {
    // The environment comes first because the variant is built from its project; TearDown goes the
    // other way round.
    VariantenUmgebung::SetUp();
    variante = std::make_unique<TVariante>(projekt, nullptr);
  }
  void TearDown() override {
    variante.reset();
    VariantenUmgebung::TearDown();
  }
  // Null until the variant has a system. The cast relies on the tests using only TTestAnlage and
  // classes derived from it.
  TTestAnlage* anlage() const { return static_cast<TTestAnlage*>(variante->Anlage()); }
  // Renames the system in memory only. The files follow at the next AktualisiereVariantenDatei.
  void benenne(const std::string& name) const { anlage()->getKennungPtr()->Name = name; }

  std::unique_ptr<TVariante> variante;
};

TEST_F(VarianteTest, TheFirstSaveNamesTheFileAfterTheSystem) {
  struct Fall {
    const char* name;
    const char* systemname;
    const char* vorhanden;  // a file already in the folder
    const char* datei;
  };
  // A taken name gets a number directly behind it, so "Anlage 1" becomes "Anlage 11", not "Anlage
  // 1 1". A result file alone also blocks the name, since the new variant would otherwise appear
  // to own those results.
  const Fall faelle[] = {
      {"plain name", "Anlage 1", nullptr, "Anlage 1.var"},
      {"name taken", "Anlage 1", "Anlage 1.var", "Anlage 11.var"},
      {"result file of the name taken", "Anlage 1", "Anlage 1.erg", "Anlage 11.var"},
      {"slash in the name", "Süd/Nord", nullptr, "Süd_Nord.var"},
      {"empty name", "", nullptr, "Variante .var"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each case needs an empty folder: the "Anlage 11.var" saved by the second case would
    // otherwise take the name that the third expects.
    fs::remove_all(projekt.Ordner);
    fs::create_directories(projekt.Ordner);
    if (f.vorhanden != nullptr) schreibe(imProjekt(f.vorhanden), "alt");
    // A new variant has no file name yet; one that had been saved before would be renamed instead
    // of named for the first time.
    variante = std::make_unique<TVariante>(projekt, nullptr);
    variante->SetzeAnlage(NeueAnlage(f.systemname));
    variante->SetzeGeaendert(true);
    variante->AktualisiereVariantenDatei();
    EXPECT_EQ(variante->Variantendatei(), f.datei);
    EXPECT_TRUE(existiert(f.datei));
    EXPECT_FALSE(variante->Geaendert());
    if (f.vorhanden != nullptr) {
      // The file that held the name first is still there with its old content.
      EXPECT_EQ(lies(imProjekt(f.vorhanden)), "alt");
    }
    // Saving again keeps the name: no file wanders to and fro.
    variante->AktualisiereVariantenDatei();
    EXPECT_EQ(variante->Variantendatei(), f.datei);
  }
}

TEST_F(VarianteTest, ALongNameIsCutToWhatAFileNameHolds) {
  std::string name = "x";
  for (int i = 0; i < 254; ++i) name += "ä";  // two bytes each: byte 240 lies inside one
  variante->SetzeAnlage(NeueAnlage(name));
  variante->AktualisiereVariantenDatei();
  // The name is 1 + 254 * 2 = 509 bytes long. A cut at 240 bytes would split the 120th "ä", so it
  // moves back to the character's start: "x" and 119 times "ä" make 239 bytes, and ".var" brings
  // the file name to 243.
  EXPECT_EQ(variante->Variantendatei(), name.substr(0, 239) + ".var");
  EXPECT_TRUE(existiert(variante->Variantendatei()));
}

TEST_F(VarianteTest, ARenamedSystemMovesVariantAndResultFile) {
  variante->SetzeAnlage(NeueAnlage("Anlage 1"));
  variante->AktualisiereVariantenDatei();
  // No run takes place here; result file and summary are written by hand, so that the test can see
  // which of them the rename moves.
  schreibe(variante->Ergebnisdatei(), "Ergebnisse");
  schreibe(variante->Kuerzeldatei(), "<ErgKuerzel/>");
  benenne("Haus Nord");
  variante->AktualisiereVariantenDatei();
  EXPECT_EQ(variante->Variantendatei(), "Haus Nord.var");
  EXPECT_TRUE(existiert("Haus Nord.var"));
  EXPECT_FALSE(existiert("Anlage 1.var"));
  EXPECT_EQ(lies(imProjekt("Haus Nord.erg")), "Ergebnisse");
  EXPECT_FALSE(existiert("Anlage 1.erg"));
  EXPECT_TRUE(existiert("Anlage 1.xml"));  // the summary keeps its name until the next run

  // A stray result file of the new name is neither taken nor overwritten.
  schreibe(imProjekt("Haus Süd.erg"), "fremd");
  benenne("Haus Süd");
  variante->AktualisiereVariantenDatei();
  // Only a result file has the name "Haus Süd", yet the variant moves on to "Haus Süd1". Variant
  // and result file share one base name, so it must be free for both.
  EXPECT_EQ(variante->Variantendatei(), "Haus Süd1.var");
  EXPECT_EQ(lies(imProjekt("Haus Süd1.erg")), "Ergebnisse");
  EXPECT_EQ(lies(imProjekt("Haus Süd.erg")), "fremd");
}

TEST_F(VarianteTest, ResultsAreValidWithFlagAndFile) {
  EXPECT_FALSE(variante->ErgebnisseGueltig());  // no system
  variante->SetzeErgebnisseGueltig(true);       // does nothing without one
  variante->SetzeAnlage(NeueAnlage("Anlage 1"));
  variante->AktualisiereVariantenDatei();
  variante->SetzeErgebnisseGueltig(true);
  EXPECT_FALSE(variante->ErgebnisseGueltig());  // no result file
  // An empty file is enough: its presence counts here, not its content.
  schreibe(variante->Ergebnisdatei(), "");
  EXPECT_TRUE(variante->ErgebnisseGueltig());
  // The result file is still there, so withdrawing the flag alone makes the results invalid.
  variante->SetzeErgebnisseGueltig(false);
  EXPECT_FALSE(variante->ErgebnisseGueltig());
}

TEST_F(VarianteTest, PeriodTextAndWholeYearFollowTheRunRecord) {
  struct Fall {
    int32_t start, ende;
    const char* text;
    bool ganzjahr;
  };
  // Minutes count from the start of the year, 1440 to a day, and the end minute stands for the day
  // it lies in. 524160 = 364 * 1440 opens 31 December and 525594 lies in that same day, so both
  // give the whole year. 1440 * 31 is 1 February, 1440 * 58 is 28 February.
  const Fall faelle[] = {
      {0, 524160, " der Jahressimulation", true},
      {0, 525594, " der Jahressimulation", true},
      {1440 * 31, 524160, " (Simulation vom 1.2. bis 31.12.)", false},
      {1440 * 31, 1440 * 58, " (Simulation vom 1.2. bis 28.2.)", false},
  };
  variante->SetzeAnlage(NeueAnlage("Anlage 1"));
  variante->AktualisiereVariantenDatei();
  schreibe(variante->Ergebnisdatei(), "");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    anlage()->Systemdatenblock().Lauf.Startminute = f.start;
    anlage()->Systemdatenblock().Lauf.Endminute = f.ende;
    // Together with the result file written above, the flag makes the results valid, so that the
    // period alone separates the cases.
    anlage()->Systemdatenblock().Lauf.ErgebnisseGueltig = 1;
    EXPECT_EQ(variante->Simulationszeitraumtext(), f.text);
    EXPECT_EQ(variante->GanzjahresErgebnisse(), f.ganzjahr);
  }
}

TEST_F(VarianteTest, ACalculationErrorStopsTheRunAndNamesTheVariant) {
  variante->SetzeAnlage(NeueAnlage("Anlage 1"));
  variante->AktualisiereVariantenDatei();
  // The cast depends on the order in which NeueAnlage adds its components: the probe is the second
  // one.
  TSonde* sonde = static_cast<TSonde*>(anlage()->getUnterkomponenten()[1].get());
  // The window reference is the component's way to its variant. If it pointed elsewhere, the error
  // below could not stop this run.
  ASSERT_EQ(sonde->getFensterHandleRef(), variante->Fenster());
  sonde->meldeRechenfehler(0, TSimZeit{});
  EXPECT_TRUE(variante->Abbruch());
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  // The message gives the full path of the variant file, which is why the system is saved before
  // the error is raised.
  EXPECT_NE(meldungen.Meldungen[0].Text.find(imProjekt("Anlage 1.var")), std::string::npos);
}

TEST_F(VarianteTest, OldFormatNamesAndTheWeatherFileReachTheVariantThroughItsWindow) {
  // What a component holds is its window reference; it asks through that.
  TVariantenfenster* fenster = AlsVariantenfenster(variante->Fenster());
  ASSERT_NE(fenster, nullptr);
  fenster->MeldeAltformat("ohne Liste");  // not collecting: dropped
  fenster->BeginneAltformatliste();
  fenster->BeendeAltformatliste();
  EXPECT_TRUE(meldungen.Meldungen.empty());  // an empty list shows nothing

  fenster->BeginneAltformatliste();
  // "Kessel" is reported twice but listed once, and the names stand in the order of their first
  // report.
  for (const char* name : {"Kessel", "Speicher", "Kessel"}) fenster->MeldeAltformat(name);
  fenster->BeendeAltformatliste();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Die Daten der Komponenten \r\nKessel\r\nSpeicher\r\nliegen in einem alten Format vor und konnten nicht "
            "vollstaEndig \r\ngeladen werden.\r\nBitte uEberpruEfen Sie die EintraEge!");
  // The list is closed again, so this name is dropped, and ending once more shows no second
  // message.
  fenster->MeldeAltformat("danach");
  fenster->BeendeAltformatliste();
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);

  fenster->MeldeKlimadatei("Bozen.wbv");
  EXPECT_EQ(variante->Klimatext(), "Bozen.wbv");
}

TEST_F(VarianteTest, ASavedVariantLoadsBackAndNothingElse) {
  variante->SetzeAnlage(NeueAnlage("Anlage 1"));
  // A recognisable value to show that the run record travels through the file.
  anlage()->Systemdatenblock().Lauf.Startminute = 4711;
  anlage()->Systemdatenblock().Lauf.ErgebnisseGueltig = 1;  // but no result file beside it
  variante->AktualisiereVariantenDatei();

  TVariante geladen(projekt, nullptr);
  ASSERT_TRUE(geladen.LadeVariante("Anlage 1.var"));
  EXPECT_EQ(geladen.Variantendatei(), "Anlage 1.var");
  EXPECT_EQ(geladen.Laufsatz().Startminute, 4711);
  // The flag was saved as 1 but is cleared on loading, because a variant without its result file
  // has no valid results.
  EXPECT_EQ(geladen.Laufsatz().ErgebnisseGueltig, 0);
  EXPECT_TRUE(geladen.Rechenbereit());
  // The loaded components must refer to the window of the variant that loaded them, not to that of
  // the variant that saved the file.
  EXPECT_EQ(geladen.Anlage()->getUnterkomponenten()[1]->getFensterHandleRef(), geladen.Fenster());

  // Not a system: nothing changes.
  TKomponentenpuffer puffer;
  // The probe alone, written as a component buffer, makes a readable file whose root is not a
  // system. The refusal therefore comes from the kind of component and not from damaged data.
  anlage()->getUnterkomponenten()[1]->speichern(puffer);
  schreibe(imProjekt("Sonde.var"), std::string(reinterpret_cast<const char*>(puffer.Daten()), puffer.Anzahl()));
  std::string grund;
  EXPECT_FALSE(geladen.LadeVariante("Sonde.var", &grund));
  EXPECT_NE(grund.find("keine Anlage"), std::string::npos) << grund;
  // Names from the project files never reach outside the project folder.
  fs::copy_file(imProjekt("Anlage 1.var"), pfad("Projekte/Anlage 1.var"));
  EXPECT_FALSE(geladen.LadeVariante("../Anlage 1.var"));
  EXPECT_EQ(geladen.Variantendatei(), "Anlage 1.var");
}

TEST_F(VarianteTest, AVariantLargerThanTheComponentBufferIsRefusedUnread) {
  variante->SetzeAnlage(NeueAnlage("Anlage 1"));
  schreibe(imProjekt("Riesig.var"), "");
  // One byte beyond the buffer's data area, the smallest size that must be refused. The content
  // plays no part.
  fs::resize_file(imProjekt("Riesig.var"), TKomponentenpuffer::Datenbereich + 1);
  try {
    variante->LadeVariante("Riesig.var");
    FAIL() << "no exception";
  } catch (const QuelException& e) {
    // Too large a file is reported by an exception with an error number, unlike the false returned
    // for a file that holds no system.
    EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
  }
  EXPECT_EQ(anlage()->getKennungPtr()->Name.str(), "Anlage 1");  // the system stays
}

// The standard system of the tests: the test system, which checks when it
// is prepared whether its variant file is already there.
class TNeueAnlage : public TTestAnlage {
 public:
  // The members are static because the factory creates the object inside the variant, so the test
  // has no instance to ask beforehand.
  static inline std::string Datei;                // the variant file expected
  static inline bool GespeichertVorbereitet = false;  // it existed at vorausrechne
  // Looks for the file before the base class prepares anything, so the recorded state is the one
  // at the start of the preparation.
  void vorausrechne(void* daten, bool& bereit, void* lage) override {
    GespeichertVorbereitet = std::filesystem::exists(Datei);
    TTestAnlage::vorausrechne(daten, bereit, lage);
  }
};

// A weather component that keeps the selection it was handed.
class TMerkWetter : public TTestWetter {
 public:
  static inline TWetterAuswahl Erhalten{};
  // Keeps a copy of the record and does not pass it on to the base class. It is static for the
  // same reason as the members of TNeueAnlage: the component is created by the factory.
  void setparams(TSatz daten) override { Erhalten = *empfangeSatz<TWetterAuswahl>(daten); }
};

// Supplies the two observing classes and leaves the other names to TestFabrik. Class names are
// compared without regard to case.
TAbstractKomp* NeuFabrik(const std::string& gruppe, const std::string& klasse) {
  TAbstractKomp* neu = nullptr;
  if (GleichOhneGross(klasse, StandardAnlagenklasse))
    neu = new TNeueAnlage;
  else if (GleichOhneGross(klasse, "TWetter"))
    neu = new TMerkWetter;
  else
    return TestFabrik(gruppe, klasse);
  // Counts only the two classes made here; the branch that calls TestFabrik has already returned.
  ++Pfade().Urkompindex;
  return neu;
}

class NeueVarianteTest : public VarianteTest {
 protected:
  void SetUp() override {
    VarianteTest::SetUp();
    // Set after the base set-up, so that this factory is in force when a test makes or loads a
    // variant.
    SetzeKomponentenFabrik(&NeuFabrik);
    TNeueAnlage::Datei = imProjekt("Einfamilienhaus.var");
    // Static members outlive a test, so they are reset here; otherwise a true from an earlier test
    // could pass for this one's result.
    TNeueAnlage::GespeichertVorbereitet = false;
    TMerkWetter::Erhalten = {};
  }
};

TEST_F(NeueVarianteTest, TheStandardSystemIsMadeNamedAndSavedBeforeItIsPrepared) {
  // The setting defaults to 1, as the template test below shows. With 0 written here, the BezugHu
  // of 0 checked further down must come from the program INI.
  IniSchreibeInteger(ProgrammIniDatei(), "Einheiten", "referenzAufHu", 0);
  // An empty template path asks for the standard system, which is made through the factory by its
  // class name.
  ASSERT_TRUE(variante->ErzeugeVarianteAusDatei("", "Einfamilienhaus"));
  EXPECT_EQ(variante->Variantendatei(), "Einfamilienhaus.var");
  EXPECT_TRUE(TNeueAnlage::GespeichertVorbereitet);
  EXPECT_TRUE(variante->Rechenbereit());
  EXPECT_EQ(anlage()->getKennungPtr()->Name.str(), "Einfamilienhaus");
  EXPECT_EQ(anlage()->Systemdatenblock().BezugHu, 0);
  EXPECT_EQ(anlage()->getUnterkomponenten().size(), 0u);  // as the class makes it, without a template

  // A second variant reads the file back, which shows that the name reached the disk and not only
  // the system in memory.
  TVariante geladen(projekt, nullptr);
  ASSERT_TRUE(geladen.LadeVariante("Einfamilienhaus.var"));
  EXPECT_EQ(geladen.Anlage()->getKennungPtr()->Name.str(), "Einfamilienhaus");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(NeueVarianteTest, ASystemFromATemplateTakesTheWeatherLastChosenInTheProject) {
  // A template: a saved test system with weather, outside the project.
  {
    // The template belongs to a project of its own in another folder, and the variant that wrote
    // it is gone at the end of the block. Only the file A1.var is used later.
    Projekt vorlagen;
    vorlagen.Ordner = pfad("Vorlagen");
    std::filesystem::create_directories(vorlagen.Ordner);
    TVariante vorlage(vorlagen, nullptr);
    vorlage.SetzeAnlage(NeueAnlage("A1"));
    vorlage.AktualisiereVariantenDatei();
  }
  projekt.DefaultKlima = {"Projekt.wbv", "Projektort"};
  struct Fall {
    const char* name;
    const char* ini;  // "project.ini" of the project, or nothing
    const char* datei;
    const char* ort;
  } const faelle[] = {
      {"no project.ini: the project's default", nullptr, "Projekt.wbv", "Projektort"},
      {"the weather last chosen", "[Default]\nKlimadaten=Bozen.wbv\nStandort=Bozen\n", "Bozen.wbv", "Bozen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each case starts without project.ini, so that the first one really falls back to
    // DefaultKlima.
    std::filesystem::remove(imProjekt("project.ini"));
    if (f.ini != nullptr) schreibe(imProjekt("project.ini"), f.ini);
    variante = std::make_unique<TVariante>(projekt, nullptr);
    ASSERT_TRUE(variante->ErzeugeVarianteAusDatei(pfad("Vorlagen/A1.var"), "Haus West"));
    // The two cases expect different files and places, so a selection left over from the first
    // cannot satisfy the second.
    EXPECT_EQ(TMerkWetter::Erhalten.Wetterdatei.str(), f.datei);
    EXPECT_EQ(TMerkWetter::Erhalten.Standort.str(), f.ort);
    EXPECT_EQ(anlage()->getKennungPtr()->Name.str(), "Haus West");
    EXPECT_EQ(anlage()->Systemdatenblock().BezugHu, 1);  // the program INI's default
    EXPECT_TRUE(existiert("Haus West.var"));
  }
}

TEST_F(NeueVarianteTest, WithoutAClassToMakeTheVariantStaysEmpty) {
  SetzeKomponentenFabrik(&TestFabrik);  // knows no standard system
  // Without a template the standard class is required. If the factory cannot make it, the call
  // returns false and shows one warning instead of throwing.
  EXPECT_FALSE(variante->ErzeugeVarianteAusDatei("", "Einfamilienhaus"));
  EXPECT_EQ(variante->Anlage(), nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Klasse nicht gefunden");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  // The failure comes before anything is saved, so no half-made variant file stays in the project.
  EXPECT_TRUE(std::filesystem::is_empty(projekt.Ordner));
}

}  // namespace
