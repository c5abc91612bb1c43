// evopfade.h: the folders and message names of the outside optimiser's
// interface.
//
// An outside optimiser exchanges its start values and results with the
// program through files in a folder of the program's and through seven
// window messages registered by name. The folders are filled once at
// start-up; no window of this program reacts to the messages, so their names
// stay here as the interface's documentation.
#pragma once

#include <array>
#include <string>

struct TEvoPfade {
  std::string Programmpfad;  // the program folder, with a trailing '/'
  std::string Evodatenpfad;  // Programmpfad + "evodata/", the exchange folder
};

// The process-wide record, empty until SetzeEvoPfade has run.
TEvoPfade& EvoPfade();

// Fills the record from the program folder (with or without its trailing
// '/'); creates nothing on disk, since the program folder is read-only.
void SetzeEvoPfade(const std::string& programmpfad);

// The seven window messages of the interface, in the order the optimiser
// registers them.
inline constexpr std::array<const char*, 7> OptimiererNachrichten = {
    "MSGStartWerteAnfordern", "MsgStartEvo",           "MsgStopEvo",        "MsgGetQualitaet",
    "MsgQualitaetIstErmittelt", "MsgStartwerteErmittelt", "MsgZeigeErgebnisse"};
