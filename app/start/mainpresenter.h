// mainpresenter.h: the start-up of the program: everything it prepares
// before its main window exists.
//
// InitApplication fills the process-wide paths record and sub-folder record
// (Pfade(), UnterOrdner()), binds the message catalogues and the language,
// installs the user's unit table, completes the user's component library
// (benutzerbibliothek.h), checks the installation's folders and the fuels
// database, and binds and initialises the module manager, which loads
// the plug-ins. The presenter lives as long as the program; it owns the
// project manager and the binding of the module manager and the
// common-dialogs library, and frees the plug-ins when it ends.
#pragma once

#include <memory>
#include <string>

#include "app/projekte/projektmanager.h"
#include "app/update/updatepruefungen.h"
#include "foundation/komponenten/modulbindung.h"

class TCommandLine;
struct TPfade;

class MainPresenter {
 public:
  MainPresenter() = default;
  ~MainPresenter();
  MainPresenter(const MainPresenter&) = delete;
  MainPresenter& operator=(const MainPresenter&) = delete;

  // The start-up sequence, once per process. Of the command line it reads
  // the database-check flag and the console switch: a run without windows
  // takes its language from the program INI or else from the user's locale
  // and never asks. Failures are shown and start-up goes on; a failure that
  // the program cannot live with (no fuels database, no module manager)
  // requests the end of the program (BeendenAngefordert) once every step
  // has run.
  void InitApplication(const TCommandLine* kommandozeile);
  // Fills the folder fields of the paths record from the program file's
  // folder and the user's folders, making the user's folders, the
  // temporary folder and the photo-planning folder when missing; a missing
  // "bin/" or "dlls/" folder of the installation is shown.
  void SetzePfade(TPfade& pfade);
  bool BeendenAngefordert() const { return m_beenden; }
  // Whether the program INI did not exist when the start-up began (before
  // the start-up itself wrote to it): the first start of the user.
  bool ProgrammIniNeu() const { return m_programmIniNeu; }
  // Lets the module manager free the plug-ins, then closes both libraries,
  // as the end of the main window does; nothing when nothing is bound.
  void GibModuleFrei();
  // The file of the catalogue's first template of that type name: `pfad`
  // becomes the templates folder + its file name (empty without such a
  // template); true when that file exists inside the templates folder. A
  // catalogue that cannot be read counts as having no template (debug log).
  bool SchablonendateiNachName(const std::string& name, std::string& pfad) const;
  // Asks the update service about the program, the climate-data program and
  // the photo-planning program, in this order. A silent check runs only on
  // the day's first silent start, and then all three; an interactive one
  // says so when all three are up to date.
  void CheckForUpdates(bool still, TUpdateKontext& kontext);

  // Created by the start-up; it reads the projects folder of the paths
  // record, which the main window fills later.
  std::unique_ptr<ProjektManager> ProjektVerwaltung;
  TModulBindung Module;

 private:
  void waehleSprache(bool ohneFenster);
  void richteAnwendungsdatenbankEin();
  void kopiereFavoriten();
  void pruefeProduktdatenbank(const TCommandLine* kommandozeile);
  void bindeModule();

  bool m_beenden = false;
  bool m_programmIniNeu = false;
};

// Whether the path names an existing file or folder; several paths each in
// double quotes all have to exist (blank parts between them are skipped), and
// at least one has to be given.
bool DateienVorhanden(const std::string& pfade);
