// neditzeile.h: a numeric edit with its caption and unit label as one row of
// a grid, the way the parameter dialogs lay out their fields.
#pragma once

#include "foundation/einheiten/formelstring.h"
#include "foundation/ui/neditbasis.h"

class QGridLayout;
class TEinheiten;
class TNEdit;

// What a row shows: the control's name, the caption's msgid, the quantity,
// the limits in base units with '.' (equal limits: none) and the sign rules.
struct TNEditZeile {
  const char* Name;
  const char* Beschriftung;
  TFormelstring Groesse;
  const char* Minimum = "0";
  const char* Maximum = "0";
  TWertebereich Bereich = StandardWertebereich;
};

// Adds caption (translated), edit and unit label in a new row of the grid,
// in columns 0 to 2; the edit takes at most TNEdit::MaxLaenge characters and
// shows its values in the units table (not owned).
TNEdit* NEditZeile(QGridLayout& raster, const TNEditZeile& zeile, const TEinheiten& einheiten);

// The edit's value in base units; false when its text is no number.
bool GueltigerWert(const TNEdit& edit, double& wert);

// Shows or hides the edit together with its caption and unit label.
void ZeigeNEdit(TNEdit& edit, bool sichtbar);
// Enables or disables the edit together with its caption and unit label.
void AktiviereNEdit(TNEdit& edit, bool aktiv);
