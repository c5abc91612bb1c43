/*
 * Builds the two controls as children of the widget passed in, which therefore deletes them. The
 * strip keeps a paint callback and draws the calendar anew on every paint, while the panel is a
 * label whose colour is fixed when it is created.
 */
#include "plugins/buildinglib/dlg/wochentypfelder.h"

#include <QLabel>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/buildinglib/jahresnutzungsbild.h"

TMalflaeche* NeuerJahresstreifen(QWidget& eltern, const char* name, const uint8_t (&kalender)[KalenderTage]) {
  auto* streifen = new TMalflaeche(&eltern);
  streifen->setObjectName(name);
  streifen->setFixedSize(JahresstreifenBreite, JahresstreifenHoehe);
  // Captures the array itself, not a copy, so a changed calendar shows at the next repaint.
  streifen->Zeichne = [&kalender](QPainter& maler) {
    TQtZeichenflaeche flaeche(maler);
    flaeche.SetzeBildschirm(true);
    ZeichneJahresstreifen(flaeche, kalender, JahresstreifenHoehe);
  };
  return streifen;
}

QLabel* NeuesWochentypfeld(QWidget& eltern, const char* name, uint8_t wochentyp, const char* text) {
  auto* feld = new QLabel(*text ? QtText(_(text)) : QString(), &eltern);
  feld->setObjectName(name);
  feld->setAlignment(Qt::AlignCenter);
  // A style sheet, which the form's styling of labels does not replace.
  feld->setStyleSheet("background-color: " + QtFarbe(Wochentypfarbe(wochentyp)).name() + ";");
  return feld;
}
