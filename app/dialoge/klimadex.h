// klimadex.h: the launcher of the maker's climate-data program Klimadex,
// which makes and chooses weather files for any location.
//
// The program is not part of this one: it counts as installed only when
// [KlimadexModul] exepath of the shared settings file names an executable
// file. It is started with the user interface language and the wish for
// interpolation, and when it ends it has written [KlimadexModul]
// LastSelectionOk ("true" when a location was chosen) and SelectedLocation
// (the weather file) into the shared settings file "nub_config.ini" in the
// maker's folder of the user's data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

// The user interface language for Klimadex: the current language code with
// its third to seventh characters removed ("deu" gives "de", "en_us" "en").
std::string KlimadexSprachcode();

class Klimadex {
 public:
  // Zustand -1, the settings file, no arguments; then LeseProgrammpfad.
  Klimadex();

  int32_t Zustand = -1;  // -1 available, 0 not installed
  std::string Meldung;   // pending message for ZeigeMeldung
  std::string Programmdatei;
  std::string Argumente;  // for the next start, split at blanks
  std::string Standort;   // the weather file chosen in the last run
  std::string Einstellungsdatei;

  // The shared settings file: "nub_config.ini" in the maker's folder.
  static std::string EinstellungsDatei();
  // [KlimadexModul] exepath when it names an executable file; otherwise ""
  // with Zustand 0 and the installation message pending.
  std::string LeseProgrammpfad();
  // A non-empty code is stored as [KlimadexModul] lang and added as
  // "/lang=" + code + " ".
  Klimadex& MitSprache(const std::string& code);
  Klimadex& MitInterpolation();
  // Starts the program and waits for it (the window `fenster` disabled
  // meanwhile, the others live); true when a location was chosen whose file
  // exists. Before the start LastSelectionOk is set to "false", so a
  // cancelled or failed run never picks an earlier location. Not installed:
  // true at once with nothing chosen (GetGewaehlterStandort is "").
  bool WaehleKlimadatei(QWidget* fenster = nullptr);
  // The same without waiting: the program is started and the call returns;
  // when it has ended (the caller's event loop runs on), `fertig` gets the
  // chosen weather file, or "" when none was chosen (messages shown as
  // above). False, and `fertig` never called, when the program is not
  // installed or cannot start.
  bool WaehleKlimadateiOhneWarten(std::function<void(const std::string& datei)> fertig);
  // The chosen weather file; "" while a message is pending.
  std::string GetGewaehlterStandort();
  std::string GewaehlterStandort() { return GetGewaehlterStandort(); }
  // The version text of the program's file; "" when it does not exist.
  std::string Version();
  // Shows the pending message as a warning, when there is one.
  void ZeigeMeldung();
  // Starts the program with the argument text split at blanks
  // (StarteUndWarteImFenster) and waits for its end with `fenster`
  // disabled. Its exit code, or -1 when it cannot start or crashed.
  static int StarteUndWarte(const std::string& programm, const std::string& argumente, QWidget* fenster);
  // The same without waiting, for dialogs that go on when the program has
  // ended: `fertig` then gets its exit code (-1 after a crash). False, and
  // `fertig` never called, when it cannot start.
  static bool Starte(const std::string& programm, const std::string& argumente, std::function<void(int)> fertig);
  // One access each to the shared settings file, whose path is found anew.
  std::string LiesEinstellung(const std::string& sektion, const std::string& schluessel);
  void SchreibeEinstellung(const std::string& schluessel, const std::string& wert);

 private:
  // After the program ended with `exitcode`: whether it chose a file that
  // exists; the pending message shown.
  bool werteAus(int exitcode);
};

// Binds the launcher and the climate choice's parameters for the dialogs
// of the plug-ins (foundation/komponenten/klimawahl.h); LoeseKlimawahl
// takes the binding back.
void BindeKlimawahl();
void LoeseKlimawahl();
