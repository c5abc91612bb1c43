// berichtsbildschirme.h: the reports of the screens tool: the example's
// documentation and economy report rendered to PDF beside the pictures, and
// the preview window on the economy report.
#pragma once

#include <string>

class TBildschirmAufnahme;
class TMainForm;

void Berichtsbildschirme(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme);

class TBilanzDlg;
// The balance report of the window's "Drucken" as PDF.
void Bilanzbericht(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme, TBilanzDlg& dialog);

class TVariationform;
// The variation report of the window's "Bericht" as PDF.
void Variationsbericht(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme, TVariationform& form);
class Tvariantenvergleichdlg;
// The comparison report of the window's "Bericht" as PDF.
void Vergleichsbericht(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme, Tvariantenvergleichdlg& dialog);

// The energy-saving regulation report of the example's system, both norm
// calculations and the simulation made, as PDF with its preview.
void EnEVBerichtbildschirm(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme);

// The presentation report of a new variant of the example's project made
// from the shipped template (its file's name without ".var"), run over a
// year in a window of its own, as PDF "<pdf>.pdf" with its preview; the
// window is closed afterwards.
void Praesentationsbericht(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme, const std::string& schablone,
                           const std::string& name, const std::string& pdf);
