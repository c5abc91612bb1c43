// variationskonfiguration.h: saving and loading a parameter variation
// (".PIni", an INI file) and connecting the loaded slots to the variant.
//
// [Variationsparameter] "Tiefe"; sections "0" and "1" with the slot's keys;
// one section per run, numbered (count of slot 1) x i + k + 3, with
// "Nergs", "Dergs" and "KesselErgs". Numbers are written with '.' and read
// with either separator, so a file moves between number formats.
#pragma once

#include <string>
#include <vector>

#include "app/variation/variationsdaten.h"

// The proposed file name: the trimmed, translated parameter texts of the
// slots up to the depth, characters not allowed in file names as "_", and
// ".Pini".
std::string VorgeschlagenerDateiname(const TVariationsmodell& modell);

// Writes depth, both slots and the results of the counts. A file that is a
// link is refused (std::runtime_error) and what it points to left as it was.
void SchreibeKonfiguration(const TVariationsmodell& modell, const std::string& datei);

// Reads the file into the model: depth, both slots (a factor 0 as 1) and
// the results. A depth outside -1..1, or a count of slot 0 outside 0..20 or
// of slot 1 outside 0..10, refuses the file: false with the message in
// `fehler`, the model unchanged. The slots come back unconnected.
bool LiesKonfiguration(TVariationsmodell& modell, const std::string& datei, std::string& fehler);

// An entry of the variant's component menu: its caption, its component and
// whether it is shown.
struct TKomponentenwahl {
  std::string Text;
  TAbstractKomp* Komponente = nullptr;
  bool Sichtbar = true;
};
// The first entry whose caption (or its translation) equals the name, case
// and "&" ignored; with `nurSichtbare` only shown entries count. nullptr
// when none.
const TKomponentenwahl* FindeEintrag(const std::vector<TKomponentenwahl>& menue, const std::string& name,
                                     bool nurSichtbare);

// Connects a loaded slot to the system through the menu: the slot's target
// when the found component's class name is the stored one and its value
// lies inside its parameter block. Returns the message to show (empty for
// none); the slot is reset when its dialog is gone or its value lies
// outside, and left unconnected without a message when the class differs.
std::string VerbindeSlot(TVariationsParameter& slot, TAbstractKomp& anlage,
                         const std::vector<TKomponentenwahl>& menue);
