// pictavowriter.h: the job and module library that this program hands the
// roof-planning program Pictavo for one roof area, and Pictavo's start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/collectorlib/pictavomodul.h"
#include "plugins/solarbasis/programmstart.h"

class TIniDatei;
class TPictavoReader;

// The cell grid Pictavo draws on a module: 10 × 1 for thin film or a module
// without dimensions, otherwise a grid near the cell count (72 when none is
// given) that follows the module's proportions; CellsX is the smaller side.
void berechneZellen(TModulParameterObj& modul);
// The module's "Data" entry of the library: kind, dimensions (12 wide, 4
// decimals, '.'), cell grid, profile widths and texture option.
std::string Datentext(const TModulParameterObj& modul);

// Runs the program argumente[0] with the further arguments, waits for its
// end and answers its exit code (-1 when it cannot start).
using TProgrammstarter = std::function<int32_t(const std::vector<std::string>& argumente)>;

class TPictavoWriter {
 public:
  // `hilfeordner`: the folder that holds Pictavo's "PictavoHelp/"; the reader
  // names the roof area and the project and stays the caller's.
  TPictavoWriter(std::string hilfeordner, TPictavoReader* leser);

  // Takes the module over and fills its cell grid.
  void fuegeModulHinzu(std::unique_ptr<TModulParameterObj> modul);
  const std::vector<std::unique_ptr<TModulParameterObj>>& Module() const { return m_module; }

  // Writes the job and the library, runs Pictavo on them through `starter`
  // (the program, "/Job=" + the job file, "/language=" + the reader's
  // language code, "/unit=" + Einheit) and waits for it; true when Pictavo
  // ended with exit code 0. A job that cannot be written throws as
  // schreibeAuftrag does.
  bool starte(const TProgrammstarter& starter = StarteUndWarte);
  // The job file's section [Param], its library section and the library
  // file of the reader's kind. Throws std::runtime_error naming a file that
  // cannot be written, or saying so when the reader has no project folder.
  void schreibeAuftrag();

  // "metric" or "Imp".
  std::string Einheit() const;
  bool Metrisch = true;

 private:
  void schreibeBibliothek(TIniDatei& auftrag);
  void pruefeBibliothek(TIniDatei& auftrag, const char* sektion);

  std::vector<std::unique_ptr<TModulParameterObj>> m_module;
  TPictavoReader* m_leser;
  std::string m_hilfeordner;
};
