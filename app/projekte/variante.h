// variante.h: one variant of a project and its simulation run, without
// windows.
//
// A variant is one system (the root component) saved as a variant file
// (".var") in the project folder; its name follows the system's name. A run
// writes the result file beside it (the variant's name with ".erg"), and a
// completed main run the result summary (".xml"). The system's run record
// (results-valid flag, run date, first and last minute of the last main
// run) is kept in the system's data block and saved with the variant.
//
// The variant window drives this object: it gives a TVariantenAnzeige for
// what a person sees, and its commands call SimulationsBefehl, Abbrechen
// and the rest. Components reach their variant through Fenster(), a
// TVariantenfenster: a calculation error they report stops the run, the
// weather component names its file, loaders report old formats.
//
// Results count as valid only after a main run that completed: a run
// clears the flag when it starts, and a run that is refused, stopped, or
// ends with a calculation error or an exception leaves it cleared and
// writes no result summary (its partial result file stays for inspection).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/projekte/variantenanzeige.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/variantenfenster.h"

class ProjektManager;

// The system a new variant gets when no template is there: the standard
// hot-water system.
inline constexpr const char* StandardAnlagengruppe = "Solaranlagen";
inline constexpr const char* StandardAnlagenklasse = "TSAtypA";

class TVariante;

// A variant without window and without manager over the project, holding
// the standard system made through the installed component factory,
// initialised in full for the variant and prepared; nothing is saved. The
// variant has no system when the plug-ins do not offer the standard system.
// The project must outlive the variant.
std::unique_ptr<TVariante> StandardVariante(Projekt& projekt);

// The weather a system from a template takes: the one last chosen in the
// project ([Default] "Klimadaten" and "Standort" of "project.ini"), else the
// project's default.
TWetterAuswahl ProjektWetter(const Projekt& projekt);

class TVariante {
 public:
  // A variant of the project without a system. The project, the manager
  // (nullptr: none, then nothing asks to save the project) and the display
  // (nullptr: the base, which shows nothing) must outlive the variant.
  TVariante(Projekt& projekt, ProjektManager* manager, TVariantenAnzeige* anzeige = nullptr);
  // Frees the system.
  ~TVariante();
  TVariante(const TVariante&) = delete;
  TVariante& operator=(const TVariante&) = delete;

  // The system ------------------------------------------------------------

  TAbstractKomp* Anlage() const { return m_anlage.get(); }
  // Takes the system (nullptr: none) and frees the one before; hands the
  // variant's window reference to every component of the tree and prepares
  // the system (PruefeRechenbereit).
  void SetzeAnlage(TAbstractKomp* anlage);
  // Loads the variant file of that name in the project folder as the
  // variant's system (through the installed component factory) and takes
  // the name; the names of components stored in an old format are reported
  // afterwards. Results stored as valid without their result file are no
  // longer valid. False, changing nothing, when the name has a folder part,
  // the file holds no system or its class cannot be made; the reason then
  // goes to `fehler` when given, else to the debug log. A file larger than
  // the component buffer is refused with QuelException before anything of
  // it is read.
  bool LadeVariante(const std::string& dateiname, std::string* fehler = nullptr);
  // Fills a new variant: the system is loaded from the system file `datei`
  // (a template) and handed the project's weather ([Default] "Klimadaten"
  // and "Standort" of "project.ini", else the project's default weather);
  // without such a file the standard system is made through the installed
  // component factory and initialised in full with its defaults. Either
  // way the system is told to take over changed fuel data (code 4), is
  // named `name`, refers its energies to the net calorific value as the
  // program INI says ([Einheiten] "referenzAufHu", default on), and is saved
  // as the variant file before it is prepared, so that the file holds the
  // system as it was made. False, with the warning "Klasse nicht gefunden",
  // when no system could be made; the variant then stays without one.
  bool ErzeugeVarianteAusDatei(const std::string& datei, const std::string& name);
  // Fills a new variant with a system of the given class group and class,
  // made and set up as the standard system is above; `einrichten`, when
  // given, changes the new system before it is saved.
  bool ErzeugeVarianteAusKlasse(const std::string& gruppe, const std::string& klasse, const std::string& name,
                                const std::function<void(TAbstractKomp&)>& einrichten = {});
  // After the system's data changed: Rechenbereit is set, the system's
  // vorausrechne may clear it; then initrechne (not full) and initpaint.
  void PruefeRechenbereit();
  bool Rechenbereit() const { return m_rechenbereit; }
  // The lower right corner of the scheme as the last initpaint drew it from
  // the origin (10, 0) [pixels].
  TPunkt Zeichnungsgroesse() const { return m_zeichnungsgroesse; }

  // What the variant's window shows (the base without a window).
  TVariantenAnzeige& Anzeige() { return *m_anzeige; }

  // The project the variant belongs to.
  const Projekt& Projektdaten() const { return m_projekt; }
  Projekt& Projektdaten() { return m_projekt; }

  // The variant file -----------------------------------------------------

  // The file name in the project folder ("Anlage 1.var"), without a folder
  // part; empty before the first save.
  const std::string& Variantendatei() const { return m_variantendatei; }
  void SetzeVariantendatei(const std::string& name) { m_variantendatei = name; }
  const std::string& Projektordner() const;
  std::string Variantenpfad() const;
  // The result file and the result summary: the variant's name with ".erg"
  // and ".xml" in the project folder.
  std::string Ergebnisdatei() const;
  std::string Kuerzeldatei() const;
  // Saves the variant under the system's name: the first save takes a free
  // name made of it (characters not allowed in file names become '_'; an
  // empty name gives "Variante "); when the system's name changes, variant
  // and result file move to a name free for both. A result file that cannot
  // move stays and the results are no longer valid. Nothing without a system.
  void AktualisiereVariantenDatei();
  // Saves the system as a component file at the path; clears Geaendert.
  void SpeichereVariante(const std::string& pfad);
  bool Geaendert() const { return m_geaendert; }
  void SetzeGeaendert(bool geaendert) { m_geaendert = geaendert; }

  // Run record and results -------------------------------------------------

  // A system is there, its results-valid flag is set and the result file
  // exists.
  bool ErgebnisseGueltig() const;
  bool ErgebnisdateiVorhanden() const;
  // Rewrites only the flag of the run record; nothing without a system.
  void SetzeErgebnisseGueltig(bool gueltig);
  // The run record; zero without a system.
  TLaufsatz Laufsatz() const;
  // The last main run covered more than 363 whole days and is valid.
  bool GanzjahresErgebnisse() const;
  // The next run covers the whole year: the run record's start minute 0
  // and end minute 525594, and the project's period from 0 to 525594.
  void SetzeGanzjahreslauf();
  // " der Jahressimulation" (translated) for a run from day 1 to day 365,
  // else " (Simulation vom d.m. bis d.m.)".
  std::string Simulationszeitraumtext() const;

  // Requests of the components to their window ------------------------------

  // What the components are given as their window.
  TFensterHandleRef Fenster() { return &m_fenster; }
  // A component reports a calculation error: the run stops after the
  // current pass.
  void MeldeRechenfehler() { m_abbruch = true; }
  // The weather component reports its weather file's name.
  void MeldeKlimadatei(const std::string& name) { m_klimatext = name; }
  const std::string& Klimatext() const { return m_klimatext; }
  // Loading component data: before it the list of components stored in an
  // old format is started (or emptied); each such component reports its
  // name once (only while a list is started); after loading the names are
  // shown in one information box when there are any, and the list ends.
  void BeginneAltformatliste();
  void MeldeAltformat(const std::string& name);
  void BeendeAltformatliste();

  // Simulation ------------------------------------------------------------

  // The run command of the window. Nothing while a run is in progress. With
  // the dialog (the menu command) the period dialog is shown first: cancel
  // ends the command, OK saves the project; then SimuliereMitAbschlussdialog.
  void SimulationsBefehl(bool mitDialog);
  // Simuliere, and on success the dialog "Simulation beendet".
  bool SimuliereMitAbschlussdialog();
  // StarteSimulation with the project's settings.
  bool Simuliere();
  // The whole run: variant saved, pre-run, main run, economy transfer,
  // results marked valid, variant saved again, result summary. True when
  // the main run completed; false when the system is not ready (an error
  // box says so), when the run was stopped, or when it failed. Exceptions
  // other than std::exception pass on after the clean-up.
  bool StarteSimulation(const TSimulationsdata& daten);
  // The cancel button: the running year loop ends after its current pass.
  void Abbrechen() { m_abbruch = true; }
  bool Abbruch() const { return m_abbruch; }
  bool SimulationLaeuft() const { return m_simulationLaeuft; }
  // Wall-clock duration of the last run [days].
  double Simulationsdauer() const { return m_simulationsdauer; }
  // The temperature visualisation suits every system but the thermosiphon
  // type and those of the identity kinds 1 to 7.
  bool VisualisierungMoeglich() const;
  // The annual results into the economy part of the system's data block
  // (wirtschaftsuebernahme.h); economy defaults first where there are none.
  void UebernehmeWirtschaftlichkeitsdaten();
  void SchreibeErgKuerzel();
  // The annual summary the reports read: cleared, -1 in EHeizstab (a store
  // with an element overwrites it), the simulated span of the last main run
  // in tgesamt [min], then filled by the system; all zero without a system.
  std::unique_ptr<TMainInfo> FuelleMainInfo() const;

  // The hourly quick run: 8760 steps of the systems' kurzrechne, not
  // interruptible. With output the result file gets one row per hour and
  // the run record is set; the results are valid only after a completed
  // run with output. `summe` is cleared, filled by the system and then
  // completed (doubles 1, 2 and 5 in thousands, 8 and 9 ratios).
  void SimuliereStuendlich(bool mitAusgabe, Kurzbilanz& summe);

 private:
  // The window reference the components hold; a calculation error they
  // report stops the run. A field
  // picked for the parameter variation goes to the display; the other
  // requests go to the variant's operations of the same names.
  class TFenster : public TVariantenfenster {
   public:
    explicit TFenster(TVariante& variante) : m_variante(variante) {}
    std::string Variantendatei() const override { return m_variante.Variantenpfad(); }
    void MeldeRechenfehler(const std::string&, const TSimZeit&) override { m_variante.MeldeRechenfehler(); }
    void MeldeKlimadatei(const std::string& name) override { m_variante.MeldeKlimadatei(name); }
    void BeginneAltformatliste() override { m_variante.BeginneAltformatliste(); }
    void MeldeAltformat(const std::string& name) override { m_variante.MeldeAltformat(name); }
    void BeendeAltformatliste() override { m_variante.BeendeAltformatliste(); }
    void UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) override {
      m_variante.m_anzeige->UebernehmeParameterAuswahl(auswahl);
    }
    void ZeichneAnlageNeu() override { m_variante.m_anzeige->ZeichneAnlageNeu(); }

   private:
    TVariante& m_variante;
  };

  // Takes the system and hands it the variant's window, without preparing it.
  void uebernimmAnlage(TAbstractKomp* anlage);
  // The common end of a new variant: the made system (or none) named,
  // told of fuel changes, on the program's heating-value basis, saved and
  // prepared.
  bool richteNeueAnlageEin(TKomponentenPlatz anlage, const std::string& name);

  // One call of the year loop into a new result file; false when it ended
  // with an exception (shown in an information box).
  bool simulation(int32_t start, int32_t ende, int32_t schritt, int32_t intervall, bool vorlauf);
  bool fuehreLaufDurch(const TSimulationsdata& daten);
  void beendeLauf();
  // Once per pass: messages, the date once a day; true when the
  // visualisation wants the scheme repainted.
  bool SimulationsFortschritt(const TSimZeit& zeit);
  void zeigeFehlerliste();
  void setzeLaufsatz(const TLaufsatz& lauf);
  std::string freierVariantenname(const std::string& basis) const;

  Projekt& m_projekt;
  ProjektManager* m_manager;
  TVariantenAnzeige m_ohneAnzeige;
  TVariantenAnzeige* m_anzeige;
  TFenster m_fenster{*this};
  TKomponentenPlatz m_anlage;
  std::string m_variantendatei;
  std::string m_klimatext;
  std::optional<std::vector<std::string>> m_altformatliste;
  bool m_geaendert = false;
  bool m_rechenbereit = false;
  bool m_abbruch = false;  // stop flag of the year loop
  bool m_simulationLaeuft = false;
  double m_simulationsdauer = 0.0;  // [days]
  TPunkt m_zeichnungsgroesse{};
};
