// klimawahl.h: the climate choice of the windowed program, as it has bound
// it for the dialogs of the plug-ins.
//
// The launcher of the climate-data program and the weather picker's
// parameters for the climate choice belong to the program's own dialogs. A
// plug-in's dialog library reaches them through this process-wide binding,
// which the windowed program installs at its start, as it binds the common
// load dialog (ladedialog.h). Without a binding (a run without windows, a
// test that binds none) the climate-data program counts as not installed
// and there are no parameters for the picker.
#pragma once

#include <functional>
#include <string>

#include "foundation/einstellungen/dateiladenparams.h"

struct TKlimawahl {
  // Whether the climate-data program is installed.
  bool (*KlimadexInstalliert)() = nullptr;
  // Starts the climate-data program with the user's language and returns
  // at once; when the program has ended, `fertig` gets the weather file
  // chosen ("" for none). False, and `fertig` never called, when it cannot
  // start.
  bool (*StarteKlimadex)(std::function<void(const std::string& datei)> fertig) = nullptr;
  // Fills the weather picker's parameters for the climate choice.
  void (*InitKlimaConfig)(TDateiLadenParams& parameter) = nullptr;
};

// Installs the binding (an empty one: none).
void SetzeKlimawahl(const TKlimawahl& bindung);
const TKlimawahl& Klimawahl();

// The calls through the binding, as it stands; without one false.
bool KlimadexInstalliert();
bool StarteKlimadex(std::function<void(const std::string& datei)> fertig);
bool InitKlimaConfig(TDateiLadenParams& parameter);
