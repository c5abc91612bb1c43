/*
 * Builds a database button in one call, the translated hint serving as tooltip and, without a
 * picture, as caption too.
 */
#include "foundation/ui/datenbankknopf.h"

#include <QFile>
#include <QToolButton>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

QToolButton* Datenbankknopf(QWidget& eltern, const char* name, const char* hinweis, const char* bild) {
  auto* k = new QToolButton(&eltern);
  k->setObjectName(name);
  k->setToolTip(QtText(_(hinweis)));
  k->setAutoRaise(true);
  const QString datei = QtText(Pfade().DatenbankIconPfad + bild);
  // An icon of a missing file would leave the button blank.
  if (QFile::exists(datei)) k->setIcon(QIcon(datei));
  else k->setText(QtText(_(hinweis)));
  return k;
}
