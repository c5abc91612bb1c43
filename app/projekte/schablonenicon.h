// schablonenicon.h: the icon of a system template, 190 x 80 pixels, made
// from the system's drawing; the template selection lists templates with it.
//
// Pictures come from the installed drawing backend (zeichnen.h); without
// one nothing is drawn.
#pragma once

#include <memory>
#include <string>

#include "foundation/komponenten/zeichnen.h"

class TAbstractKomp;

inline constexpr int32_t IconBreite = 190, IconHoehe = 80;  // [pixels]

// The icon of a drawing: the drawing cut to its content with one uniform row
// or column of margin (a row or column is uniform when all its pixels equal
// its first), scaled into 189 pixels wide when it is at least 2.375 times as
// wide as high, else into 79 pixels high, and centred on white. nullptr
// without a drawing backend.
std::unique_ptr<TBild> ZuschneidenUndSkalieren(TBild& bild);

// The system laid out at the origin with scale 1 and painted on a white
// picture of 1100 x 800, made into its icon. nullptr without a backend.
std::unique_ptr<TBild> ZeichneSchablonenIcon(TAbstractKomp& anlage);

// The icon's file name: the last component of the first line of the
// system's load information, the picture it made; empty when it made none
// (no system icons folder or no drawing backend).
std::string SchablonenIconName(TAbstractKomp& anlage);

enum class TIconErgebnis { Gespeichert, OhneName, Fehlgeschlagen };
// The system's icon saved in the folder (with its trailing delimiter) under
// SchablonenIconName. Nothing is saved without a name or a backend; a file
// that cannot be written is reported through SchreibeLog with its name.
TIconErgebnis SpeichereSchablonenIcon(TAbstractKomp& anlage, const std::string& ordner);
