// messdatenimport.h: the hourly columns of a measured-data file, as the
// weather component and the loads take them over.
//
// TMessdatenImport is the reader of one measured-data file. Its
// implementation comes with the measured-data import, which installs a
// factory here; until one is installed no file can be opened, and the
// components run on their own models (the debug log says so). A value of
// MesswertVorhandenBis (importsaetze.h) or more marks an hour without a
// measurement.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/anlagen/importsaetze.h"
#include "plugins/basis/wetterdaten.h"

// One measured value per hour of the year, hour h (from 0) at index h.
using TMessreihe = std::array<double, StundenImJahr>;

class TMessdatenImport {
public:
  virtual ~TMessdatenImport() = default;
  // The column's position in the header line (from 1); 0 or less when the
  // file has no column of that name.
  virtual int32_t getSpalte(const std::string& name) = 0;
  // One series per position, in the order asked for. Errors raise.
  virtual std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) = 0;
};

// Opens the file; errors raise.
using TMessdatenImportFabrik = std::function<std::unique_ptr<TMessdatenImport>(const std::string& datei)>;
// Installs the factory (empty: none) and returns the previous one.
TMessdatenImportFabrik SetzeMessdatenImportFabrik(TMessdatenImportFabrik fabrik);

// A column a component asks for and where its series goes.
struct TMessspalte {
  const char* Name;               // header name, e.g. "T-W auSZen"
  bool Gewuenscht;                // the settings use it
  std::unique_ptr<TMessreihe>* Reihe;  // filled when the file has the column
};

// Frees every series of the list, then opens the file and reads each wanted
// column that the file has into a new series, in the order of the list.
// Nothing is read without an installed reader (logged). A reader answering
// with another number of series or values than asked for raises
// QuelException (FehlerDatenBeschaedigt) and leaves every series freed; the
// reader's own errors pass on the same way.
void LeseMessreihen(const std::string& datei, std::span<const TMessspalte> spalten);

// True when the hour's value is a measurement.
inline bool MesswertGueltig(double wert) { return wert < MesswertVorhandenBis; }
