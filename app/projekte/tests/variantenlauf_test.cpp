// The simulation run of a variant through its controller, with the test
// system of the system base in a project on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <pugixml.hpp>

#include "app/projekte/tests/variantenumgebung.h"
#include "foundation/kern/inidatei.h"

namespace fs = std::filesystem;

namespace {

// What a window would do: count the hooks, press the cancel button when
// asked, answer the period dialog.
class TTestAnzeige : public TVariantenAnzeige {
 public:
  bool ZeigeSimulationsdialog(TSimulationsdata& daten) override {
    ++Dialoge;
    if (DialogOk) daten.Begin = 1440 * 200;
    return DialogOk;
  }
  // The cancel button, pressed during the pass the test names.
  bool Visualisiere(const TSimZeit& zeit) override {
    if (Stopp && Stopp(zeit)) Variante->Abbrechen();
    return false;
  }
  void ZeigeDatum(const std::string& text) override { Daten.push_back(text); }
  void ZeigeEnergiebilanz(bool) override { ++Bilanzen; }
  void ZeigeSimulationBeendet() override { ++Beendet; }
  void BereiteSimulationsanzeigeVor() override { LaeuftImLauf = Variante->SimulationLaeuft(); }
  void UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) override { Gewaehlt.push_back(auswahl.Name); }

  TVariante* Variante = nullptr;
  std::function<bool(const TSimZeit&)> Stopp;
  std::vector<std::string> Daten;
  std::vector<std::string> Gewaehlt;  // fields picked for the variation
  bool DialogOk = false;
  bool LaeuftImLauf = false;
  int Dialoge = 0, Bilanzen = 0, Beendet = 0;
};

class VariantenlaufTest : public VariantenUmgebung {
 protected:
  void SetUp() override {
    VariantenUmgebung::SetUp();
    manager = std::make_unique<ProjektManager>(Pfade().Projektpfad);
  }
  void TearDown() override {
    variante.reset();
    manager.reset();
    VariantenUmgebung::TearDown();
  }
  // The variant "Anlage 1" of the test system, saved and open in the
  // current project.
  void oeffneVariante(TTestAnlage* anlage = nullptr) {
    manager->SetzeProjekt(projekt);
    variante = std::make_unique<TVariante>(*manager->AktuellesProjekt(), manager.get(), &anzeige);
    anzeige.Variante = variante.get();
    variante->SetzeAnlage(anlage != nullptr ? anlage : NeueAnlage("Anlage 1", &sonde));
    variante->AktualisiereVariantenDatei();
  }
  TTestAnlage* anlage() const { return static_cast<TTestAnlage*>(variante->Anlage()); }
  // A short run: the first day, no pre-run.
  // A variant of a test system of that class with the valid results of a
  // day's run.
  template <typename TAnlage>
  void oeffneGerechneteStundenanlage() {
    auto* anlage = new TAnlage;
    ++Pfade().Urkompindex;
    anlage->init(true, "Anlage 1", nullptr, nullptr, 0, 0);
    anlage->getKennungPtr()->Name = "Anlage 1";
    anlage->template Neu<TSonde>("S");
    oeffneVariante(anlage);
    ASSERT_TRUE(variante->StarteSimulation(einTag()));
    ASSERT_TRUE(variante->ErgebnisseGueltig());
  }
  static TSimulationsdata einTag() {
    TSimulationsdata daten;
    daten.Begin = 0;
    daten.End = 0;
    daten.VorlaufMinuten = 0;
    return daten;
  }
  // The data rows of the result file (after the structure block and the
  // three header lines).
  std::vector<std::string> datenzeilen() const {
    std::vector<std::string> zeilen = zeilenVon(variante->Ergebnisdatei());
    const auto ende = std::find(zeilen.begin(), zeilen.end(), "Struktur Ende");
    if (ende == zeilen.end()) return {};
    return std::vector<std::string>(ende + 4, zeilen.end());
  }
  // The results-valid flag as the saved variant holds it.
  bool gespeichertGueltig() const {
    TVariante geladen(*manager->AktuellesProjekt(), nullptr);
    EXPECT_TRUE(geladen.LadeVariante(variante->Variantendatei()));
    return geladen.Laufsatz().ErgebnisseGueltig != 0;
  }

  std::unique_ptr<ProjektManager> manager;
  std::unique_ptr<TVariante> variante;
  TTestAnzeige anzeige;
  TSonde* sonde = nullptr;
};

TEST_F(VariantenlaufTest, AVariantOfACopiedProjectRunsAYearAndKeepsItsResults) {
  // The project is made in one place and copied, as the program copies an
  // example into the user's folders before anyone works on it.
  const std::string vorlage = pfad("Vorlage/Beispiel");
  fs::create_directories(vorlage);
  {
    Projekt beispiel;
    beispiel.Ordner = vorlage;
    TVariante v(beispiel, nullptr);
    v.SetzeAnlage(NeueAnlage("Anlage 1"));
    v.AktualisiereVariantenDatei();
    manager->MacheZuProjekt(vorlage);
  }
  const std::string kopie = pfad("Projekte/Beispiel");
  fs::copy(vorlage, kopie, fs::copy_options::recursive);
  manager->OeffneProjekt(kopie);
  variante = std::make_unique<TVariante>(*manager->AktuellesProjekt(), manager.get(), &anzeige);
  anzeige.Variante = variante.get();
  ASSERT_TRUE(variante->LadeVariante(IniLiesString(kopie + "/project.ini", "Variants", "V0", "")));

  EXPECT_TRUE(variante->Simuliere());  // the project's settings: the year after a 10-day pre-run
  EXPECT_TRUE(anzeige.LaeuftImLauf);
  EXPECT_FALSE(variante->SimulationLaeuft());

  const std::vector<std::string> zeilen = zeilenVon(variante->Ergebnisdatei());
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.front(), "Struktur Anfang");
  const std::vector<std::string> daten = datenzeilen();
  ASSERT_EQ(daten.size(), 8760u);
  EXPECT_EQ(daten.front().substr(0, 19), "01.01.1998\t00:00:00");
  EXPECT_EQ(daten.back().substr(0, 19), "31.12.1998\t23:00:00");

  pugi::xml_document kuerzel;
  ASSERT_TRUE(kuerzel.load_file(variante->Kuerzeldatei().c_str()));
  EXPECT_STREQ(kuerzel.document_element().name(), "ErgKuerzel");

  EXPECT_TRUE(variante->ErgebnisseGueltig());
  EXPECT_TRUE(variante->GanzjahresErgebnisse());
  EXPECT_TRUE(gespeichertGueltig());
  EXPECT_EQ(anzeige.Bilanzen, 1);
  EXPECT_EQ(anzeige.Daten.front(), "Datum: 22. Dez");  // the pre-run's first day, day before month
  EXPECT_GT(variante->Simulationsdauer(), -1.0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A dialog of a component hands a picked field to the component's window,
// which is the variant's: the display gets it.
TEST_F(VariantenlaufTest, AFieldPickedForTheVariationReachesTheDisplay) {
  oeffneVariante();
  TAbstractKomp& komponente = *anlage()->getUnterkomponenten()[1];
  TVariantenfenster* fenster = AlsVariantenfenster(komponente.getFensterHandleRef());
  ASSERT_NE(fenster, nullptr);
  TParameterAuswahl auswahl;
  auswahl.Name = "NE_Volumen";
  fenster->UebernehmeParameterAuswahl(auswahl);
  EXPECT_EQ(anzeige.Gewaehlt, std::vector<std::string>{"NE_Volumen"});
}

TEST_F(VariantenlaufTest, ThePreRunRunsBeforeBeginThroughItsWholeDay) {
  oeffneVariante();
  sonde->MinutenMerken = true;
  TSimulationsdata daten = einTag();
  daten.RunBefore = 10;
  daten.SetzeVorlaufMinuten();
  ASSERT_TRUE(variante->StarteSimulation(daten));
  ASSERT_FALSE(sonde->Minuten.empty());
  EXPECT_EQ(sonde->Minuten.front(), -14400);
  // 10 days and the whole first day in the pre-run, then the first day again.
  EXPECT_EQ(sonde->Minuten.size(), 11u * 240 + 240);
  EXPECT_EQ(sonde->Minuten[11 * 240], 0);
  EXPECT_EQ(datenzeilen().size(), 24u);
}

TEST_F(VariantenlaufTest, AStopInThePreRunLeavesNoResultsEvenValidOnes) {
  oeffneVariante();
  ASSERT_TRUE(variante->StarteSimulation(einTag()));
  ASSERT_TRUE(variante->ErgebnisseGueltig());
  fs::remove(variante->Kuerzeldatei());

  TSimulationsdata daten = einTag();
  daten.VorlaufMinuten = 1440;
  anzeige.Stopp = [](const TSimZeit& z) { return z.Vorlauf != 0 && z.Zaehler >= -720; };
  EXPECT_FALSE(variante->StarteSimulation(daten));
  EXPECT_TRUE(variante->Abbruch());
  EXPECT_FALSE(variante->ErgebnisseGueltig());
  EXPECT_TRUE(fs::exists(variante->Ergebnisdatei()));
  EXPECT_EQ(fs::file_size(variante->Ergebnisdatei()), 0u);  // the pre-run's empty file: no main run
  EXPECT_FALSE(fs::exists(variante->Kuerzeldatei()));
  EXPECT_FALSE(gespeichertGueltig());
}

TEST_F(VariantenlaufTest, AStopInTheMainRunKeepsThePartialRowsButNoValidResults) {
  oeffneVariante();
  TSimulationsdata daten = einTag();
  daten.End = 1440 * 364;
  anzeige.Stopp = [](const TSimZeit& z) { return z.Zaehler >= 1440 * 2; };
  EXPECT_FALSE(variante->StarteSimulation(daten));
  const size_t zeilen = datenzeilen().size();
  EXPECT_GE(zeilen, 48u);  // two days and what the last block flushed
  EXPECT_LT(zeilen, 8760u);
  EXPECT_FALSE(variante->ErgebnisseGueltig());
  EXPECT_FALSE(fs::exists(variante->Kuerzeldatei()));
  EXPECT_EQ(anzeige.Bilanzen, 1);  // the balance check follows every run
}

TEST_F(VariantenlaufTest, FailuresInsideAStepLeaveTheResultsInvalid) {
  struct Fall {
    const char* name;
    std::function<double(const TSimZeit&)> leistung;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"exception",
       [](const TSimZeit& z) -> double {
         if (z.Zaehler == 600) throw std::runtime_error("Ventil klemmt");
         return 1.0;
       },
       "TVarForm.simulation Minutensimulation Ventil klemmt"},
      {"not a number", [](const TSimZeit& z) { return z.Zaehler == 600 ? std::nan("") : 1.0; }, "Rechenfehler"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    oeffneVariante();
    ASSERT_TRUE(variante->StarteSimulation(einTag()));
    fs::remove(variante->Kuerzeldatei());
    sonde->Leistung = f.leistung;
    EXPECT_FALSE(variante->StarteSimulation(einTag()));
    EXPECT_FALSE(variante->ErgebnisseGueltig());
    EXPECT_FALSE(variante->SimulationLaeuft());
    EXPECT_FALSE(fs::exists(variante->Kuerzeldatei()));
    EXPECT_TRUE(gesagt(f.meldung));
    EXPECT_FALSE(gespeichertGueltig());
  }
}

TEST_F(VariantenlaufTest, ASystemThatIsNotReadyRunsNothing) {
  struct TNichtBereit : TTestAnlage {
    void vorausrechne(void*, bool& bereit, void*) override { bereit = false; }
  };
  auto* anlage = new TNichtBereit;
  ++Pfade().Urkompindex;
  anlage->init(true, "Anlage 1", nullptr, nullptr, 0, 0);
  anlage->getKennungPtr()->Name = "Anlage 1";
  oeffneVariante(anlage);
  fs::remove(imProjekt("Anlage 1.var"));
  EXPECT_FALSE(variante->StarteSimulation(einTag()));
  EXPECT_TRUE(gesagt("Es ist ein Fehler in der Simulation aufgetreten"));
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_FALSE(variante->SimulationLaeuft());
  EXPECT_FALSE(existiert("Anlage 1.var"));
  EXPECT_FALSE(existiert("Anlage 1.erg"));
  EXPECT_EQ(anzeige.Bilanzen, 1);
}

TEST_F(VariantenlaufTest, OneMinuteStepsOnlyInQualityModeWithTheOption) {
  struct Fall {
    bool qualitaet, einminuten;
    size_t schritte;
  };
  for (const Fall f : {Fall{false, true, 240}, Fall{true, false, 240}, Fall{true, true, 1440}}) {
    SCOPED_TRACE(f.schritte);
    oeffneVariante();
    Pfade().Qualitaetsmodus = f.qualitaet;
    TSimulationsdata daten = einTag();
    daten.ImmerEinMinutenSchritt = f.einminuten;
    ASSERT_TRUE(variante->StarteSimulation(daten));
    EXPECT_EQ(static_cast<size_t>(sonde->Aufrufe), f.schritte);
  }
}

TEST_F(VariantenlaufTest, TheMenuCommandAsksForThePeriodAndSavesTheProject) {
  oeffneVariante();
  manager->AktuellesProjekt()->Simulation = einTag();
  variante->SimulationsBefehl(true);  // cancelled: nothing runs, nothing saved
  EXPECT_EQ(anzeige.Dialoge, 1);
  EXPECT_FALSE(existiert("project.ini"));
  EXPECT_FALSE(existiert("Anlage 1.erg"));

  anzeige.DialogOk = true;  // the dialog moves the period to day 201
  manager->AktuellesProjekt()->Simulation.End = 1440 * 200;
  variante->SimulationsBefehl(true);
  EXPECT_EQ(IniLiesInteger(imProjekt("project.ini"), "Simulation", "Begin", -1), 1440 * 200);
  EXPECT_TRUE(variante->ErgebnisseGueltig());
  EXPECT_EQ(datenzeilen().front().substr(0, 10), "20.07.1998");
  EXPECT_EQ(anzeige.Beendet, 1);

  // The tool button runs as things are, without dialog and project save.
  fs::remove(imProjekt("project.ini"));
  variante->SimulationsBefehl(false);
  EXPECT_EQ(anzeige.Dialoge, 2);
  EXPECT_FALSE(existiert("project.ini"));
  EXPECT_EQ(anzeige.Beendet, 2);
}

TEST_F(VariantenlaufTest, TheRunMovesTheYieldsIntoTheEconomyData) {
  oeffneVariante();
  ASSERT_TRUE(variante->StarteSimulation(einTag()));
  const TWirtschaftlichkeitsdaten& w = anlage()->Systemdatenblock().Wirtschaftlichkeit;
  EXPECT_EQ(w.Lebensdauer, 20.0);  // the defaults of a system that had none
  EXPECT_EQ(w.Hilfsenergie[0].Art, -1);
}

// The quick run of a test system whose hourly model adds fixed amounts.
class TStundenanlage : public TTestAnlage {
 public:
  void kurzrechne(const TSimZeit&, void* daten) override {
    Kurzbilanz& s = *static_cast<Kurzbilanz*>(daten);
    s[0] += 1000.0;  // 8760 kWh demand over the year
    s[1] += 500.0;
    s[4] += 500.0;
  }
};

TEST_F(VariantenlaufTest, TheHourlyRunWritesOneRowPerHourOnlyWithOutput) {
  oeffneGerechneteStundenanlage<TStundenanlage>();
  const auto vorher = fs::last_write_time(variante->Ergebnisdatei());

  Kurzbilanz summe;
  summe.fill(7.0);
  variante->SimuliereStuendlich(false, summe);
  EXPECT_EQ(fs::last_write_time(variante->Ergebnisdatei()), vorher);  // no file touched
  EXPECT_FALSE(variante->ErgebnisseGueltig());                        // ... and no valid results
  EXPECT_DOUBLE_EQ(summe[0], 8760.0);
  EXPECT_DOUBLE_EQ(summe[7], 0.5);
  EXPECT_DOUBLE_EQ(summe[8], 0.5);
  EXPECT_DOUBLE_EQ(summe[13], 0.0);

  variante->SimuliereStuendlich(true, summe);
  const std::vector<std::string> zeilen = datenzeilen();
  ASSERT_EQ(zeilen.size(), 8760u);
  EXPECT_EQ(zeilen.front().substr(0, 19), "01.01.1998\t00:00:00");  // stamped at the start of the hour
  EXPECT_EQ(zeilen.back().substr(0, 19), "31.12.1998\t23:00:00");
  EXPECT_TRUE(variante->ErgebnisseGueltig());
  EXPECT_EQ(variante->Laufsatz().Startminute, 0);
  EXPECT_EQ(variante->Laufsatz().Endminute, 525540);
  EXPECT_EQ(variante->Laufsatz().Laufjahr, 2026);
}

// A result file that arrived as a link to a file elsewhere: the run refuses
// with an error naming it and never writes through it, in either run.
TEST_F(VariantenlaufTest, AResultFileThatIsALinkIsRefusedAndItsTargetUntouched) {
  oeffneGerechneteStundenanlage<TStundenanlage>();
  fs::remove(variante->Ergebnisdatei());
  const std::string draussen = pfad("draussen.txt");
  std::ofstream(draussen, std::ios::binary) << "fremd";
  fs::create_symlink(draussen, variante->Ergebnisdatei());
  for (const bool stuendlich : {false, true}) {
    SCOPED_TRACE(stuendlich ? "hourly" : "minutes");
    try {
      Kurzbilanz summe{};
      if (stuendlich)
        variante->SimuliereStuendlich(true, summe);
      else
        variante->StarteSimulation(einTag());
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(variante->Ergebnisdatei()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(variante->ErgebnisseGueltig());
    EXPECT_TRUE(fs::is_symlink(variante->Ergebnisdatei()));
    EXPECT_EQ(zeilenVon(draussen), std::vector<std::string>{"fremd"});
  }
}

// A system without an hourly model: the quick run is refused before the
// system is touched, and stored results stay invalid.
class TOhneStundenmodell : public TStundenanlage {
 public:
  bool hatStundenmodell() const override { return false; }
};

TEST_F(VariantenlaufTest, TheHourlyRunOfASystemWithoutAnHourlyModelIsRefused) {
  oeffneGerechneteStundenanlage<TOhneStundenmodell>();
  for (bool mitAusgabe : {false, true}) {
    SCOPED_TRACE(mitAusgabe);
    Kurzbilanz summe;
    summe.fill(7.0);
    try {
      variante->SimuliereStuendlich(mitAusgabe, summe);
      ADD_FAILURE() << "the quick run was not refused";
    } catch (const std::runtime_error& fehler) {
      EXPECT_NE(std::string(fehler.what()).find("kein Stundenmodell"), std::string::npos) << fehler.what();
    }
    EXPECT_FALSE(variante->ErgebnisseGueltig());
    EXPECT_EQ(summe[0], 7.0) << "no sums of a run that did not happen";
  }
}

TEST_F(VariantenlaufTest, AnEmptyQuickRunSummaryGivesTheNeutralRatios) {
  oeffneVariante();
  Kurzbilanz summe;
  summe.fill(3.0);
  variante->SimuliereStuendlich(false, summe);
  EXPECT_DOUBLE_EQ(summe[7], 1.0);  // nothing demanded
  EXPECT_DOUBLE_EQ(summe[8], 0.0);  // nothing delivered
}

}  // namespace
