#include "plugins/collectorlib/dlg/formulardruck.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"

void DruckeFormular(QWidget& formular) {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (standard.isNull()) {
    MeldungsDialog(_("Kein Standarddrucker vorhanden.\r\n\r\nKlicken Sie zum Installieren und auswaEhlen\r\neines "
                     "Standarddruckers im MenuE Start auf\r\nEinstellungen und dann auf Drucker.\r\nDoppelklicken Sie "
                     "anschlieSZend auf das\r\nSymbol Neuer Drucker."),
                   mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  QPrinter drucker(standard);
  DruckeFormular(formular, drucker);
}

bool DruckeFormular(QWidget& formular, QPrinter& drucker) {
  const QPixmap bild = formular.grab();
  QPainter maler;
  if (!maler.begin(&drucker)) {
    MeldungsDialog(_("Das Formular kann nicht gedruckt werden."), mtWarning, mbOKOnly, 0, mbOK);
    return false;
  }
  const QRect seite = maler.viewport();
  const QSize groesse = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
  maler.setViewport(seite.x(), seite.y(), groesse.width(), groesse.height());
  maler.setWindow(bild.rect());
  maler.drawPixmap(0, 0, bild);
  return true;
}
