// berichtsbildschirme.h: the reports of the screens tool: the example's
// documentation and economy report rendered to PDF beside the pictures, and
// the preview window on the economy report.
#pragma once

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
