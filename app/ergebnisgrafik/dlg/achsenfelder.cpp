/*
 * Builds the numeric edits of the axis dialogs and hands them limits computed at run time.
 */
#include "app/ergebnisgrafik/dlg/achsenfelder.h"

#include <QString>

#include "foundation/ui/numedit.h"

Tnumedit* Achsenzahlfeld(QWidget* eltern, const char* name, const char* minimum, const char* maximum, int nachkomma,
                         int breite) {
  auto* feld = new Tnumedit(eltern);
  // findChild looks the edit up by this name, so renaming it breaks such lookups.
  feld->setObjectName(QString::fromLatin1(name));
  feld->SetaGesamt(breite);
  feld->SetaMin(minimum);
  feld->SetaMax(maximum);
  feld->SetaNachkomma(nachkomma);
  return feld;
}

void SetzeGrenzenVon(Tnumedit& feld, const TWertgrenzen& grenzen) {
  feld.setMinWert(grenzen.Min);
  feld.setMaxWert(grenzen.Max);
}
