// commandline.h: the program's arguments and the run without windows that
// they ask for.
//
// Mode switches (case-sensitive): "-console" first selects the run without
// windows; the next argument may be "-g" (templates from a table), "-s"
// (batch simulation) or "-nodb" (no product-database check at start). A
// batch simulation reads:
//   -f <variant file> | -d <folder of variant files>
//   [-i <step [min]> <recording interval [min]>]   default 6 and 60
//   [-j <workers>]                                 variants of a folder computed at the same time;
//                                                  default the machine's cores, 1 one after the other
//   <result file>                                  one line is appended per variant
// A result file that holds something else, or may not be written, is refused
// before any variant runs. Any other argument where a mode switch may stand,
// or after "-nodb", is an error. Console texts go to Pfade().Konsolenausgabe;
// every error ends the run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/komponenten/abstraktkomp.h"

struct TSimZeit;

// Loads the variant file and simulates its year as a batch run does: the
// variant's folder counts as the open project's, no days before the year,
// steps of `schritt` and rows of `intervall` minutes into a temporary file
// that is removed afterwards, `rueckmeldung` called as the year loop goes.
// Parameters that break a rule of their component are refused before the
// first step (QuelException FehlerFeldwert naming component, field and
// value); values beyond the limits a dialog would question are named in a
// warning and run. A calculation error a component reports ends the year
// after its step (QuelException FehlerRechenfehler naming the component and
// the step's time), as does a year whose results are not finite numbers.
// Returns the simulated system, its results accumulated; empty when the
// system is not ready to run (no climate data, for one). Throws what loading
// or the run throws.
TKomponentenPlatz SimuliereBatchjahr(const std::string& variante, int32_t schritt, int32_t intervall,
                                    const std::function<bool(TSimZeit&)>& rueckmeldung);
// The same with the open project's folder as it is, so that several years
// of one folder may run at the same time on threads of their own.
TKomponentenPlatz RechneBatchjahr(const std::string& variante, int32_t schritt, int32_t intervall,
                                  const std::function<bool(TSimZeit&)>& rueckmeldung);

class TCommandLine {
 public:
  // The arguments without the program's own name; nothing is read yet.
  explicit TCommandLine(std::vector<std::string> argumente);

  int32_t LetzterTag = -1000;  // day of the year the progress line shows last
  int32_t Argumentindex = 0;   // last argument read, 1 = the first
  bool SchablonenLauf = false;
  bool SimulationsLauf = false;
  bool Konsolenmodus = false;
  bool DatenbankPruefen = true;

  // Reads the console switch and one mode switch; anything else is ignored.
  void LiesParameter();
  // The next argument; empty when there are no more (the index still moves).
  std::string NaechsterParameter();
  void ZuruecksetzenParameter();

  // The run the switches ask for: templates, else a batch simulation, else
  // nothing (an argument left unread is an error then). False when an error
  // was reported.
  bool Ausfuehren();
  // "-g <table>": the templates of the table into the templates folder, on
  // a variant without window that starts with the standard system (no
  // canvas, so no icons). False when no table or more than the table is
  // given (said on the console), or when the table is missing, has no
  // header line, or any of its template lines failed (each error in the log).
  bool ErzeugeSchablonen();
  bool Simuliere();
  // Simulates one variant file and appends its line to the result file. The
  // variant's folder counts as the open project's while it runs.
  // False, with the error reported and no line appended, when the variant
  // cannot be loaded, is not ready to run (no climate data, for one), breaks
  // a parameter rule or fails during the run. A folder run stops at the
  // first variant that fails: those before it keep their lines.
  bool SimuliereVariante(const std::string& variante, const std::string& ergebnisdatei, int32_t schritt,
                         int32_t intervall);
  // The variants of a folder on `arbeiter` workers: the same lines in the
  // same order as one variant after the other, and the same end at the
  // first that fails; the console names each variant as its line is
  // written, without progress lines.
  bool SimuliereNebeneinander(const std::vector<std::string>& dateien, const std::string& ergebnisdatei,
                              int32_t schritt, int32_t intervall, int32_t arbeiter);
  // The progress callback of the year loop: one line per new day; always
  // goes on.
  bool Fortschritt(const TSimZeit& zeit);
  void SchreibeKonsole(const std::string& text);
  void UeberschreibeZeile(const std::string& text);
  // Writes the error and, when standard input is a terminal, waits for a
  // line, so that a console window stays open until it is read.
  void MeldeFehler(const std::string& text);

 private:
  bool weitereParameter() const;
  // Names what the year's components left in its error list and appends
  // its line; an empty system (not ready to run) or a failed append is
  // reported. False then.
  bool HaengeVarianteAn(const TKomponentenPlatz& system, const std::string& ergebnisdatei, const std::string& name);

  std::vector<std::string> m_argumente;
};
